// The results file: lines that a screen writes in place of messages. There is one for the process,
// and it is open only while a line is written. A line that can't be written is its writer's to
// tell, since what it reports would otherwise be told nowhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nomina::RRU {

// The main program puts it in the user's data folder.
inline constexpr const char* kFileName = "RESULTADOS.txt";
inline std::filesystem::path File = kFileName;

// Appends one line, cut at 1,500 characters. False when it couldn't be written.
[[nodiscard]] bool Add(std::string_view line);
// False when the file couldn't be emptied.
bool Reset();
// In bytes; 0 when there is no file.
std::uintmax_t Size();

// Opens the file with its associated program if it is longer than `size`, and otherwise empties it.
void ShowIfGrown(std::uintmax_t size);

// A window's use of the file: emptied when it opens, with the window's heading, and shown when it
// closes if lines were added. Once a line can't be written, this use writes no more, so that the
// file never holds half of it; the lines that weren't written are told in a message when the
// window closes, in place of the file.
class Report {
 public:
  void Start(const std::vector<std::string>& heading);
  void Add(std::string_view line);
  void Close();

 private:
  void Write(std::string_view line, bool is_heading);

  std::uintmax_t heading_size_ = 0;
  bool failed_ = false;
  std::vector<std::string> unwritten_;  // Without the heading, which reports nothing.
};

}  // namespace nomina::RRU
