// Paths as UTF-8 text, whatever the system's own encoding.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nomina {

inline std::string ToText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

inline std::filesystem::path ToPath(std::string_view text) {
  return std::u8string{text.begin(), text.end()};
}

}  // namespace nomina
