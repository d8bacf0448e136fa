// Files that a writer holds through the operating system for as long as it lives. A writer ended
// half-way, by a power cut or a kill, lets go of them with its last breath, so that the next writer
// of the same file, on this desk or another that shares the folder (where its file system keeps
// such holds across desks), tells what it left from what a writer still at work holds, and never
// needs to guess by age.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

namespace nomina {

#ifdef _WIN32
using HeldHandle = void*;
#else
using HeldHandle = int;
#endif

// A draft that its writer holds. A writer that was ended leaves its draft behind, and the next one
// clears it away.
class HeldDraft {
 public:
  // A new draft beside the file, held, and as private as the file from its making: with the file's
  // mode and, where this user may give it, the file's group; where they may not, the writer's group
  // gets no more than others. A new file's draft takes what the umask leaves. Nothing when none can
  // be made there.
  static std::optional<HeldDraft> Make(const std::filesystem::path& beside);
  // Removes the drafts beside the file that no writer holds any longer.
  static void RemoveLeftOvers(const std::filesystem::path& beside);

  HeldDraft(HeldDraft&& other) noexcept;
  HeldDraft& operator=(HeldDraft&&) = delete;
  // Removes the draft, unless it has taken its file's place, and lets it go.
  ~HeldDraft();

  const std::filesystem::path& path() const { return path_; }

 private:
  HeldDraft(std::filesystem::path path, HeldHandle handle)
      : path_{std::move(path)}, handle_{handle} {}

  std::filesystem::path path_;
  HeldHandle handle_;
};

// Whether a draft may take the file's place: there is none yet, or it is a file that this user may
// write. Renaming the draft would replace even one that they may not.
bool MayReplace(const std::filesystem::path& file);

// Holds off every other writer that takes the same lock, in this process or another. The lock is a
// file, made where it isn't yet, which stays when it is let go: removing it could let two writers
// hold two files of one name at once.
class HeldLock {
 public:
  // Waits at most `longest` for the lock. Nothing when another writer holds it all that while, or
  // when it can't be made or opened.
  static std::optional<HeldLock> Take(const std::filesystem::path& path,
                                      std::chrono::milliseconds longest);

  HeldLock(HeldLock&& other) noexcept;
  HeldLock& operator=(HeldLock&&) = delete;
  ~HeldLock();

 private:
  explicit HeldLock(HeldHandle handle) : handle_{handle} {}

  HeldHandle handle_;
};

}  // namespace nomina
