#include "platform/documents/draft.h"

#include <algorithm>
#include <utility>

#include "platform/values/path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nomina {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
const HeldDraft::Handle kNone = INVALID_HANDLE_VALUE;

void Release(HeldDraft::Handle handle) { CloseHandle(handle); }

// Opens the draft, a new one or one that is there, and holds it; kNone when another holds it. The
// lock lies far beyond the draft's end, where it keeps no writer of this process from its bytes.
HeldDraft::Handle Hold(const fs::path& path, bool is_new) {
  const HANDLE file = CreateFileW(
      path.c_str(), GENERIC_READ | GENERIC_WRITE,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      is_new ? CREATE_NEW : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return kNone;
  OVERLAPPED far_away{};
  far_away.OffsetHigh = 0x40000000;
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &far_away)) {
    CloseHandle(file);
    return kNone;
  }
  return file;
}
#else
const HeldDraft::Handle kNone = -1;

void Release(HeldDraft::Handle handle) { close(handle); }

// Opens the draft, a new one or one that is there, and holds it; kNone when another holds it.
HeldDraft::Handle Hold(const fs::path& path, bool is_new) {
  const int file = open(path.c_str(), O_RDWR | O_CLOEXEC | (is_new ? O_CREAT | O_EXCL : 0), 0666);
  if (file < 0) return kNone;
  // Between its making and its holding, another writer may have taken it for left over.
  struct stat held {};
  struct stat named {};
  if (flock(file, LOCK_EX | LOCK_NB) != 0 || fstat(file, &held) != 0 ||
      stat(path.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
      held.st_ino != named.st_ino) {
    close(file);
    return kNone;
  }
  return file;
}
#endif

// Named as DraftBeside names them: the file's name, a number and ".tmp". A draft of a draft, such
// as the rows that a writer keeps aside, is one of the file's too.
bool IsDraftOf(const fs::path& draft, const fs::path& file) {
  const std::string wanted = ToText(file.filename());
  const std::string whole = ToText(draft.filename());
  std::string_view name = whole;
  constexpr std::string_view kEnd = ".tmp";
  bool drafted = false;
  while (name.size() > wanted.size() && name.ends_with(kEnd)) {
    const std::string_view rest = name.substr(0, name.size() - kEnd.size());
    const std::size_t dot = rest.rfind('.');
    const std::string_view number = rest.substr(dot + 1);
    if (dot == std::string_view::npos || number.empty() ||
        !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    name = rest.substr(0, dot);
    drafted = true;
  }
  return drafted && name == wanted;
}

}  // namespace

std::optional<HeldDraft> HeldDraft::Make(const fs::path& beside) {
  // A name drawn twice is as good as never drawn, but a draft just made may be lost to another
  // writer's clearing up, and is made again.
  constexpr int kTries = 3;
  for (int i = 0; i < kTries; ++i) {
    fs::path path = DraftBeside(beside);
    if (const Handle handle = Hold(path, true); handle != kNone) {
      return HeldDraft{std::move(path), handle};
    }
  }
  return std::nullopt;
}

void HeldDraft::RemoveLeftOvers(const fs::path& beside) {
  std::error_code error;
  const fs::path folder = beside.has_parent_path() ? beside.parent_path() : fs::path{"."};
  for (fs::directory_iterator each{folder, error}, end; !error && each != end;
       each.increment(error)) {
    if (!IsDraftOf(each->path(), beside)) continue;
    if (const Handle handle = Hold(each->path(), false); handle != kNone) {
      const HeldDraft left_over{each->path(), handle};  // Removed as it goes.
    }
  }
}

HeldDraft::HeldDraft(HeldDraft&& other) noexcept
    : path_{std::exchange(other.path_, {})}, handle_{std::exchange(other.handle_, kNone)} {}

HeldDraft::~HeldDraft() {
  if (handle_ == kNone) return;
  std::error_code gone_already;
  fs::remove(path_, gone_already);
  Release(handle_);
}

}  // namespace nomina
