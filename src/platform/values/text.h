// Text is UTF-8 everywhere but in a record image. Lengths and widths count characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nomina {

// Without trailing blanks.
std::string_view Clip(std::string_view text);
// Without leading or trailing blanks.
std::string_view Trim(std::string_view text);

std::size_t Length(std::string_view text);
// The first `count` characters.
std::string Left(std::string_view text, std::size_t count);
// Between « and », and cut with an ellipsis to what a message shows of it on one line.
std::string Quoted(std::string_view text);
// Exactly `width` characters: cut, or filled with blanks.
std::string Pad(std::string_view text, std::size_t width);
// A number with leading zeros up to `width` digits.
std::string ZeroPad(long long number, std::size_t width);

// Upper case, accented letters included.
std::string Upper(std::string_view text);
// Equal but for case and trailing blanks.
bool SameText(std::string_view a, std::string_view b);

// The number that the text spells with a decimal point, or 0 when it is no number.
double NumberIn(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

bool IsAscii(std::string_view text);
// Whether every byte is one of 0 to 9; so is an empty text.
bool AllDigits(std::string_view text);
// The text with a question mark for each NUL and each byte that isn't UTF-8.
std::string WellFormed(std::string_view text);
// Whether Windows-1252, the character set of a record image, has every character of the text.
bool FitsWindows1252(std::string_view text);
// One byte a character; a question mark for one that the set lacks.
std::string ToWindows1252(std::string_view text);
// Both put a question mark for what is malformed.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
// Two digits for each byte.
std::string Hex(std::string_view bytes);

}  // namespace nomina
