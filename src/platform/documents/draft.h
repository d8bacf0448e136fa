// A draft that its writer holds for as long as the writer lives. A writer ended half-way, by a
// power cut or a kill, leaves its draft behind; the next writer of the same file tells it from that
// of a writer still at work, on this desk or another, by whether it is held.
#pragma once

#include <filesystem>
#include <optional>

namespace nomina {

class HeldDraft {
 public:
#ifdef _WIN32
  using Handle = void*;
#else
  using Handle = int;
#endif

  // A new draft beside the file, held. Nothing when none can be made there.
  static std::optional<HeldDraft> Make(const std::filesystem::path& beside);
  // Removes the drafts beside the file that no writer holds any longer.
  static void RemoveLeftOvers(const std::filesystem::path& beside);

  HeldDraft(HeldDraft&& other) noexcept;
  HeldDraft& operator=(HeldDraft&&) = delete;
  // Removes the draft, unless it has taken its file's place, and lets it go.
  ~HeldDraft();

  const std::filesystem::path& path() const { return path_; }

 private:
  HeldDraft(std::filesystem::path path, Handle handle) : path_{std::move(path)}, handle_{handle} {}

  std::filesystem::path path_;
  Handle handle_;
};

}  // namespace nomina
