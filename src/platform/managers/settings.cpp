#include "platform/managers/settings.h"

#include <fstream>
#include <utility>
#include <vector>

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

// As they stand, without their ends.
std::vector<std::string> LinesOf(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in{ToPath(file), std::ios::binary};
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

INIClass::Section INIClass::Read(const std::string& section) const {
  const std::string wanted = Upper(section);
  Section entries;
  std::string current;
  for (const std::string& text : LinesOf(file_)) {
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
  const std::vector<std::string> lines = LinesOf(file_);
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

  const std::filesystem::path draft = DraftBeside(ToPath(file_));
  std::ofstream file{draft, std::ios::binary};
  for (const std::string& line : kept) file << line << '\n';
  file.close();

  std::error_code error;
  if (file) std::filesystem::rename(draft, ToPath(file_), error);
  const bool written = file && !error;
  std::filesystem::remove(draft, error);
  return written;
}

}  // namespace nomina
