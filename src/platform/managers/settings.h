#pragma once

#include <map>
#include <string>

namespace nomina {

// A settings file of "[section]" and "name=value" lines. What can't be read counts as not set.
class INIClass {
 public:
  using Section = std::map<std::string, std::string>;

  explicit INIClass(std::string file) : file_{std::move(file)} {}

  Section Read(const std::string& section) const;
  // Replaces the section. False, with the file as it was, when it can't be written.
  [[nodiscard]] bool Write(const std::string& section, const Section& entries) const;

 private:
  std::map<std::string, Section> ReadAll() const;

  std::string file_;
};

}  // namespace nomina
