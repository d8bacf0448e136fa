#include "platform/values/held.h"

#include <fstream>
#include <optional>
#include <thread>
#include <utility>

#include "platform/values/path.h"
#include "platform/values/text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace nomina {
namespace {

namespace fs = std::filesystem;

enum class Hold { kTaken, kBusy, kRefused };

#ifdef _WIN32
const HeldHandle kNone = INVALID_HANDLE_VALUE;

void Release(HeldHandle handle) { CloseHandle(handle); }

// The hold lies far beyond the file's end, where it keeps no writer of this process from its bytes.
Hold TryToHold(HeldHandle file) {
  OVERLAPPED far_away{};
  far_away.OffsetHigh = 0x40000000;
  if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &far_away)) {
    return Hold::kTaken;
  }
  return GetLastError() == ERROR_LOCK_VIOLATION ? Hold::kBusy : Hold::kRefused;
}

// Here a new file, a draft too, takes the permissions that its folder passes on, which are what
// keeps it private or shared; those that a replaced file was given apart from its folder's are not
// carried over.
struct Likeness {};

std::optional<Likeness> LikenessOf(const fs::path& /*file*/) { return Likeness{}; }

void MakeAlike(HeldHandle /*draft*/, const Likeness& /*likeness*/) {}

// Opens the draft, a new one or one that is there, and holds it; kNone when another holds it.
HeldHandle HoldDraft(const fs::path& path, bool is_new, const Likeness& /*likeness*/ = {}) {
  const HANDLE file = CreateFileW(
      path.c_str(), GENERIC_READ | GENERIC_WRITE,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      is_new ? CREATE_NEW : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return kNone;
  if (TryToHold(file) != Hold::kTaken) {
    CloseHandle(file);
    return kNone;
  }
  return file;
}

// Holding a file needs only reading it.
HeldHandle OpenLock(const fs::path& path) {
  return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}
#else
const HeldHandle kNone = -1;

void Release(HeldHandle handle) { close(handle); }

Hold TryToHold(HeldHandle file) {
  if (flock(file, LOCK_EX | LOCK_NB) == 0) return Hold::kTaken;
  return errno == EWOULDBLOCK || errno == EINTR ? Hold::kBusy : Hold::kRefused;
}

// The mode and group that a draft takes from the file that it is to replace; a new file's draft
// takes what the umask leaves, as any new file does.
struct Likeness {
  mode_t mode = 0666;
  std::optional<gid_t> group;
};

// Nothing when the file is there but can't be looked at.
std::optional<Likeness> LikenessOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Likeness{};
    return std::nullopt;
  }
  return Likeness{.mode = status.st_mode & 0777, .group = status.st_gid};
}

// A group that isn't the file's own gets no more than anyone else: a list shared with one group is
// never handed to another.
mode_t WithoutTheGroup(mode_t mode) {
  return (mode & ~mode_t{S_IRWXG}) | (mode & S_IRWXG & ((mode & S_IRWXO) << 3U));
}

// Gives the draft, still empty, its file's group where this user may (a member of it may), and
// then its mode. Where the group can't be given, the draft keeps the writer's group with no more
// access than others have. The umask narrowed the mode that the draft was made with, which is what
// is put right here.
void MakeAlike(HeldHandle draft, const Likeness& likeness) {
  if (!likeness.group) return;
  struct stat made {};
  mode_t mode = likeness.mode;
  if (fstat(draft, &made) != 0 || (made.st_gid != *likeness.group &&
                                   fchown(draft, static_cast<uid_t>(-1), *likeness.group) != 0)) {
    mode = WithoutTheGroup(mode);
  }
  // What can't be set leaves the draft as narrow as it was made.
  if ((made.st_mode & 0777) != mode) fchmod(draft, mode);
}

// Opens the draft, a new one or one that is there, and holds it; kNone when another holds it. A new
// one is made as narrow as its file, whatever group it is born in, before anything is in it.
HeldHandle HoldDraft(const fs::path& path, bool is_new, const Likeness& likeness = {}) {
  int file = -1;
  if (is_new) {
    file =
        open(path.c_str(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, WithoutTheGroup(likeness.mode));
  } else {
    // A draft whose file its owner may not write can still be held, and cleared away.
    for (const int access : {O_RDWR, O_RDONLY}) {
      if (file = open(path.c_str(), access | O_CLOEXEC); file >= 0) break;
    }
  }
  if (file < 0) return kNone;
  // Between its making and its holding, another writer may have taken it for left over.
  struct stat held {};
  struct stat named {};
  if (TryToHold(file) != Hold::kTaken || fstat(file, &held) != 0 ||
      stat(path.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
      held.st_ino != named.st_ino) {
    close(file);
    return kNone;
  }
  return file;
}

// A lock that another member of a group sharing the folder made may be theirs alone to write, and
// holding it needs only reading it here. A file system that shares holds between desks may want it
// open for writing, so that comes first.
HeldHandle OpenLock(const fs::path& path) {
  for (const int access : {O_RDWR, O_RDONLY}) {
    if (const int file = open(path.c_str(), access | O_CREAT | O_CLOEXEC, 0666); file >= 0) {
      return file;
    }
  }
  return kNone;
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
    if (dot == std::string_view::npos || number.empty() || !AllDigits(number)) {
      return false;
    }
    name = rest.substr(0, dot);
    drafted = true;
  }
  return drafted && name == wanted;
}

}  // namespace

std::optional<HeldDraft> HeldDraft::Make(const fs::path& beside) {
  const std::optional<Likeness> likeness = LikenessOf(beside);
  if (!likeness) return std::nullopt;
  // A name drawn twice is as good as never drawn, but a draft just made may be lost to another
  // writer's clearing up, and is made again.
  constexpr int kTries = 3;
  for (int i = 0; i < kTries; ++i) {
    fs::path path = DraftBeside(beside);
    if (const HeldHandle handle = HoldDraft(path, true, *likeness); handle != kNone) {
      MakeAlike(handle, *likeness);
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
    if (const HeldHandle handle = HoldDraft(each->path(), false); handle != kNone) {
      const HeldDraft left_over{each->path(), handle};  // Removed as it goes.
    }
  }
}

bool MayReplace(const fs::path& file) {
  std::error_code error;
  return !fs::exists(file, error) ||
         (fs::is_regular_file(file, error) && std::ofstream{file, std::ios::app});
}

HeldDraft::HeldDraft(HeldDraft&& other) noexcept
    : path_{std::exchange(other.path_, {})}, handle_{std::exchange(other.handle_, kNone)} {}

HeldDraft::~HeldDraft() {
  if (handle_ == kNone) return;
  std::error_code gone_already;
  fs::remove(path_, gone_already);
  Release(handle_);
}

std::optional<HeldLock> HeldLock::Take(const fs::path& path, std::chrono::milliseconds longest) {
  const HeldHandle file = OpenLock(path);
  if (file == kNone) return std::nullopt;
  HeldLock lock{file};  // Closed on the way out unless it is taken.
  const auto until = std::chrono::steady_clock::now() + longest;
  for (;;) {
    const Hold hold = TryToHold(file);
    if (hold == Hold::kTaken) return lock;
    if (hold == Hold::kRefused || std::chrono::steady_clock::now() >= until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds{2});
  }
}

HeldLock::HeldLock(HeldLock&& other) noexcept : handle_{std::exchange(other.handle_, kNone)} {}

HeldLock::~HeldLock() {
  if (handle_ != kNone) Release(handle_);
}

}  // namespace nomina
