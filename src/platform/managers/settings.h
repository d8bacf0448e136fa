#pragma once

#include <map>
#include <optional>
#include <string>

namespace nomina {

// A settings file of "[section]" and "name=value" lines; section names are the same in any case.
// A damaged line counts as not set, and so does a file that isn't there. A change rewrites only the
// lines of its entry, so that comments, other lines and the sections' own spelling stay as they
// were.
class INIClass {
 public:
  using Section = std::map<std::string, std::string>;

  explicit INIClass(std::string file) : file_{std::move(file)} {}

  // Nothing when the file is there but can't be read whole: that is no empty section, and a caller
  // that shows one must say so.
  std::optional<Section> Read(const std::string& section) const;
  // False, with the file as it was, when it can't be written, or is there and can't be read whole.
  [[nodiscard]] bool Write(const std::string& section, const std::string& name,
                           const std::string& value) const;
  [[nodiscard]] bool Remove(const std::string& section, const std::string& name) const;

  const std::string& file() const { return file_; }

 private:
  [[nodiscard]] bool Change(const std::string& section, const std::string& name,
                            const std::optional<std::string>& value) const;

  std::string file_;
};

}  // namespace nomina
