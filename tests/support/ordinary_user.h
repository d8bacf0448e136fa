// Root reads, writes and gives away any file whatever its permissions. While one of these lives,
// the calling thread has none of those powers, so that a test run as root meets permissions as any
// other user does; for any other user it changes nothing.
#pragma once

#include <array>
#include <cstdint>

namespace nomina {

class AsAnOrdinaryUser {
 public:
  AsAnOrdinaryUser();
  AsAnOrdinaryUser(const AsAnOrdinaryUser&) = delete;
  AsAnOrdinaryUser& operator=(const AsAnOrdinaryUser&) = delete;
  ~AsAnOrdinaryUser();

 private:
  std::array<std::uint32_t, 2> effective_{};  // As it was, in the two words of the system's sets.
};

}  // namespace nomina
