#include "platform/managers/settings.h"

#include <fstream>

#include "platform/values/path.h"
#include "platform/values/text.h"

namespace nomina {

// Section names are the same in any case.
std::map<std::string, INIClass::Section> INIClass::ReadAll() const {
  std::map<std::string, Section> sections;
  std::string section;
  std::ifstream file{ToPath(file_)};
  for (std::string line; std::getline(file, line);) {
    line = WellFormed(Replace(line, "\r", ""));
    if (const std::size_t equals = line.find('='); equals != std::string::npos) {
      sections[section][line.substr(0, equals)] = line.substr(equals + 1);
    } else if (line.starts_with('[') && line.ends_with(']')) {
      section = Upper(line.substr(1, line.size() - 2));
    }
  }
  return sections;
}

INIClass::Section INIClass::Read(const std::string& section) const {
  return ReadAll()[Upper(section)];
}

bool INIClass::Write(const std::string& section, const Section& entries) const {
  std::map<std::string, Section> sections = ReadAll();
  sections[Upper(section)] = entries;

  const std::filesystem::path draft = ToPath(file_ + ".tmp");
  std::ofstream file{draft};
  for (const auto& [title, content] : sections) {
    if (!content.empty()) file << '[' << title << "]\n";
    for (const auto& [name, value] : content) {
      file << Replace(name + "=" + value, "\n", " ") << '\n';
    }
  }
  file.close();

  std::error_code error;
  if (file) std::filesystem::rename(draft, ToPath(file_), error);
  const bool written = file && !error;
  std::filesystem::remove(draft, error);
  return written;
}

}  // namespace nomina
