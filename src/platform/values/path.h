// Paths as UTF-8 text, whatever the system's own encoding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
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

// A name beside `file` for a draft that takes its place in one step. Each writer draws its own, so
// that two writing at once never write into each other's.
inline std::filesystem::path DraftBeside(std::filesystem::path file) {
  std::random_device dice;
  const auto drawn = (std::uint64_t{dice()} << 32U) | dice();
  return file += "." + std::to_string(drawn) + ".tmp";
}

}  // namespace nomina
