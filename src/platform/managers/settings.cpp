#include "platform/managers/settings.h"

#include <chrono>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/values/held.h"
#include "platform/values/path.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

// What a line says. A comment, a blank or a damaged line says neither.
struct Line {
  std::optional<std::string> section;  // Upper-cased.
  std::optional<std::pair<std::string, std::string>> entry;
};

Line Parse(const std::string& text) {
  const std::string line = WellFormed(Replace(text, "\r", ""));
  if (const std::size_t equals = line.find('='); equals != std::string::npos) {
    return {.entry = std::pair{line.substr(0, equals), line.substr(equals + 1)}};
  }
  if (line.starts_with('[') && line.ends_with(']')) {
    return {.section = Upper(line.substr(1, line.size() - 2))};
  }
  return {};
}

// As they stand, without their ends; none when there is no file. Nothing when the file is there but
// can't be read whole, which a save must not take for an empty one.
std::optional<std::vector<std::string>> LinesOf(const std::string& file) {
  const std::filesystem::path path = ToPath(file);
  std::ifstream in{path, std::ios::binary};
  if (!in) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return std::vector<std::string>{};
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  if (in.bad()) return std::nullopt;
  return lines;
}

// Holds off every other writer of the file between reading it and replacing it, in this process or
// another, on this desk or another that shares the folder. A writer that can't have it in this long
// gives up, and the save says it failed.
constexpr std::chrono::seconds kLongestWait{12};

// Earlier writers locked with an empty folder of the same name, and one that a writer left behind
// when it died would keep every save off for good. A folder with anything in it is no lock, and
// stays.
void RemoveFolderLock(const std::filesystem::path& lock) {
  std::error_code error;
  if (std::filesystem::is_directory(lock, error)) std::filesystem::remove(lock, error);
}

}  // namespace

std::optional<INIClass::Section> INIClass::Read(const std::string& section) const {
  const std::optional<std::vector<std::string>> lines = LinesOf(file_);
  if (!lines) return std::nullopt;
  const std::string wanted = Upper(section);
  Section entries;
  std::string current;
  for (const std::string& text : *lines) {
    const Line line = Parse(text);
    if (line.section) current = *line.section;
    if (line.entry && current == wanted) entries[line.entry->first] = line.entry->second;
  }
  return entries;
}

bool INIClass::Write(const std::string& section, const std::string& name,
                     const std::string& value) const {
  return Change(section, name, value);
}

bool INIClass::Remove(const std::string& section, const std::string& name) const {
  return Change(section, name, std::nullopt);
}

// The entry's lines go, and its new one takes the place of the last of them: the one that was read.
// A new entry follows the last entry of its section, and a new section ends the file.
bool INIClass::Change(const std::string& section, const std::string& name,
                      const std::optional<std::string>& value) const {
  const std::filesystem::path target = ToPath(file_);
  const std::filesystem::path lock_path = std::filesystem::path{target} += ".lock";
  RemoveFolderLock(lock_path);
  const std::optional<HeldLock> lock = HeldLock::Take(lock_path, kLongestWait);
  if (!lock) return false;
  // What a writer that was ended half-way left behind; a writer at work holds its own.
  HeldDraft::RemoveLeftOvers(target);

  // A file that this user may not write is refused rather than replaced, and one that can't be read
  // whole would lose what it holds.
  if (!MayReplace(target)) return false;
  const std::optional<std::vector<std::string>> read = LinesOf(file_);
  if (!read) return false;
  const std::vector<std::string>& lines = *read;
  const std::string wanted = Upper(section);
  std::vector<std::string> kept;
  std::optional<std::size_t> entry_place;
  std::optional<std::size_t> section_end;
  if (wanted.empty()) section_end = 0;  // The entries before the first section's name.
  std::string current;
  for (const std::string& text : lines) {
    const Line line = Parse(text);
    if (line.section) current = *line.section;
    if (current == wanted && line.entry && line.entry->first == name) {
      entry_place = kept.size();
      continue;
    }
    kept.push_back(text);
    if (current == wanted && (line.section || line.entry)) section_end = kept.size();
  }
  if (!value && !entry_place) return true;

  if (value) {
    // A file written on another system may end its lines so.
    const std::string end = !lines.empty() && lines.front().ends_with('\r') ? "\r" : "";
    std::string added = Replace(name + "=" + *value, "\n", " ") + end;
    if (const std::optional place = entry_place ? entry_place : section_end) {
      kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(*place), std::move(added));
    } else {
      kept.push_back('[' + section + ']' + end);
      kept.push_back(std::move(added));
    }
  }

  const std::optional<HeldDraft> draft = HeldDraft::Make(target);
  if (!draft) return false;
  std::ofstream file{draft->path(), std::ios::binary | std::ios::trunc};
  for (const std::string& line : kept) file << line << '\n';
  file.close();

  // The draft was made with the file's permissions and group, which may share it with a group.
  std::error_code error;
  if (file) std::filesystem::rename(draft->path(), target, error);
  return file && !error;
}

}  // namespace nomina
