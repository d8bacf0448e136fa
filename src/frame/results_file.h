// The results file: lines that a screen writes in place of messages. There is one for the process,
// and it is open only while a line is written. No failure to write it is reported.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace nomina::RRU {

// The main program puts it in the user's data folder.
inline constexpr const char* kFileName = "RESULTADOS.txt";
inline std::filesystem::path File = kFileName;

// Appends one line, cut at 1,500 characters.
void Add(std::string_view line);
void Reset();
// In bytes; 0 when there is no file.
std::uintmax_t Size();

// Opens the file with its associated program if it is longer than `size`, and otherwise empties it.
void ShowIfGrown(std::uintmax_t size);

}  // namespace nomina::RRU
