/*
 * Clears four file capabilities from the thread's effective set on construction and puts the
 * former set back on destruction.
 */
#include "support/ordinary_user.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace nomina {
namespace {

// Of this thread alone: capabilities are kept for each thread.
struct Sets {
  // Process 0 means the calling thread. Version 3 of the call fills two 32-bit words, hence two
  // elements of data.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> data{};
};

Sets Current() {
  Sets sets;
  if (syscall(SYS_capget, &sets.header, sets.data.data()) != 0) {
    throw std::runtime_error{"capget"};
  }
  return sets;
}

// Changes the effective set alone. The permitted set stays as read, which is what lets the
// destructor raise the powers again.
bool SetEffective(const std::array<std::uint32_t, 2>& effective) {
  Sets sets = Current();
  for (std::size_t i = 0; i < sets.data.size(); ++i) sets.data[i].effective = effective[i];
  return syscall(SYS_capset, &sets.header, sets.data.data()) == 0;
}

}  // namespace

AsAnOrdinaryUser::AsAnOrdinaryUser() {
  const Sets sets = Current();
  for (std::size_t i = 0; i < sets.data.size(); ++i) effective_[i] = sets.data[i].effective;
  std::array<std::uint32_t, 2> without = effective_;
  for (const int power : {CAP_CHOWN, CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    // All four numbers are below 32, so their bits are in the first word.
    without[0] &= ~(1U << static_cast<unsigned>(power));
  }
  if (!SetEffective(without)) throw std::runtime_error{"capset"};
}

AsAnOrdinaryUser::~AsAnOrdinaryUser() { SetEffective(effective_); }

}  // namespace nomina
