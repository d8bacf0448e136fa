#include "platform/values/private_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nomina {

#ifdef _WIN32
// A new file takes what its folder allows, and the folder is what keeps it private here.
bool MakePrivateFile(const std::filesystem::path& file) {
  const HANDLE made = CreateFileW(
      file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (made == INVALID_HANDLE_VALUE) return false;
  CloseHandle(made);
  return true;
}
#else
bool MakePrivateFile(const std::filesystem::path& file) {
  constexpr mode_t kOwnersAlone = S_IRUSR | S_IWUSR;
  const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnersAlone);
  if (made < 0) return false;
  // The umask can only have narrowed it, and its owner must still read and write it.
  struct stat status {};
  const bool given = fstat(made, &status) == 0 &&
                     ((status.st_mode & 0777) == kOwnersAlone || fchmod(made, kOwnersAlone) == 0);
  close(made);
  if (!given) unlink(file.c_str());
  return given;
}
#endif

}  // namespace nomina
