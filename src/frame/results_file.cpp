/*
 * Appends lines to one text file on disk and decides, when a window closes, whether the user gets
 * to see it. A Report's Start empties the file, writes the heading and notes the size; later lines
 * go to the file or, after a failure, into memory; Close then compares sizes or shows the kept
 * lines. Each write opens and closes the file, so a size read in between counts all that was
 * written.
 */
#include "frame/results_file.h"

#include <fstream>
#include <map>
#include <string>

#include "platform/managers/messages.h"
#include "platform/values/path.h"
#include "platform/values/text.h"
#include "platform/window/desktop.h"

namespace nomina {
namespace {

constexpr std::size_t kLineLength = 1500;

void OpenWithAssociatedProgram(const std::string& file) {
  static const std::map<int, std::string> kRefusals{
      {0, "Out of memory or file is corrupt when running program"},
      {2, "File not found"},
      {3, "Path not found"},
      {5, "Sharing violation"},
      {6, "Data segment error"},
      {8, "Not enough memory to run program"},
      {10, "Incorrect Windows version"},
      {11, "Invalid program file.  Non Windows or corrupt .exe file"},
      {12, "Not a Windows program"},
      {13, "MS-DOS 4.0 program"},
      {14, "Unknown program type"},
      {15, "Can not run a real mode program"},
      {16, "This program is already running and can only have one instance running"},
      {19, "This is a compressed program file"},
      {20, "One or more run time libraries are missing or corrupt"},
      {21, "This program requires 32bit extension for Windows"},
      {31, "No program associated with this file"},
  };
  int result = Desktop::kOpened;
  OnDesktop([&](Desktop& desktop) { result = desktop.OpenFile(file); });
  // A result that the table doesn't list passes without a message.
  if (const auto refusal = kRefusals.find(result); refusal != kRefusals.end()) {
    Message(refusal->second + "|" + file);
  }
}

}  // namespace

// A line break becomes one space: "a\r\nb" is written as "a b", which keeps one entry to one line.
bool RRU::Add(std::string_view line) {
  // A server's message may come in several lines.
  const std::string text = Replace(Replace(WellFormed(line), "\r", ""), "\n", " ");
  std::ofstream file{File, std::ios::app};
  file << Clip(Left(text, kLineLength)) << '\n';
  // Closing flushes the buffer, so a full disk shows in fail() here; left to the destructor, that
  // error would be lost.
  file.close();
  return !file.fail();
}

// Opening without `app` truncates the file, and creates it when there is none.
bool RRU::Reset() {
  std::ofstream emptied{File};
  emptied.close();
  return !emptied.fail();
}

std::uintmax_t RRU::Size() {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(File, error);
  return error ? 0 : size;
}

// With a noted size of 40 bytes, a file of 41 is opened and one of 40 is emptied. One of 0 is left
// alone, so that a missing file isn't created.
void RRU::ShowIfGrown(std::uintmax_t size) {
  if (Size() > size) {
    OpenWithAssociatedProgram(ToText(std::filesystem::absolute(File)));
  } else if (Size() > 0) {
    Reset();
  }
}

void RRU::Report::Start(const std::vector<std::string>& heading) {
  // If old content can't be removed, nothing is added after it: the lines go to `unwritten_`
  // instead.
  failed_ = !Reset();
  unwritten_.clear();
  for (const std::string& line : heading) Write(line, true);
  // After a failed Reset this is the size of the old content, so a Close without lines doesn't
  // show it as new.
  heading_size_ = Size();
}

void RRU::Report::Add(std::string_view line) { Write(line, false); }

void RRU::Report::Write(std::string_view line, bool is_heading) {
  if (!failed_ && RRU::Add(line)) return;
  failed_ = true;
  if (!is_heading) unwritten_.emplace_back(line);
}

void RRU::Report::Close() {
  if (unwritten_.empty()) return ShowIfGrown(heading_size_);
  Message("No se pudo escribir en " + ToText(std::filesystem::absolute(File)) + " lo que sigue:|" +
          Join(unwritten_, "|"));
  unwritten_.clear();
}

}  // namespace nomina
