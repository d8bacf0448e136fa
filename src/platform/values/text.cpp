#include "platform/values/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace nomina {
namespace {

constexpr char32_t kMalformed = 0;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Removes the first character from the text and returns it.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kMalformed;

  const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() < following || !std::ranges::all_of(text.substr(0, following), IsContinuation)) {
    return kMalformed;
  }
  char32_t character = lead & (0x3FU >> following);
  for (const char byte : text.substr(0, following)) character = character << 6 | (byte & 0x3F);
  text.remove_prefix(following);

  constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kSmallest[following] || character > 0x10FFFF || surrogate
             ? kMalformed
             : character;
}

void AppendCharacter(std::string& text, char32_t character) {
  constexpr std::array<char32_t, 4> kLead{0, 0xC0, 0xE0, 0xF0};
  std::size_t following =
      character < 0x80      ? 0
      : character < 0x800   ? 1
      : character < 0x10000 ? 2
                            : 3;
  text += static_cast<char>(kLead[following] | character >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::optional<char> Windows1252Byte(char32_t character) {
  // What the set has at 0x80 to 0x9F; elsewhere it agrees with Unicode.
  constexpr std::u32string_view kUpperControls{U"€\0‚ƒ„…†‡ˆ‰Š‹Œ\0Ž\0\0‘’“”•–—˜™š›œ\0žŸ", 32};
  if (character == kMalformed) return std::nullopt;
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<char>(character);
  }
  const std::size_t place = kUpperControls.find(character);
  if (place == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(0x80 + place);
}

}  // namespace

std::string_view Clip(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view Trim(std::string_view text) {
  return Clip(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::size_t Length(std::string_view text) {
  return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, IsContinuation));
}

std::string Left(std::string_view text, std::size_t count) {
  if (text.size() <= count) return std::string{text};
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return std::string{text.substr(0, text.size() - rest.size())};
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 60;
  return "«" + (Length(text) > kShown ? Left(text, kShown - 1) + "…" : std::string{text}) + "»";
}

std::string Pad(std::string_view text, std::size_t width) {
  std::string padded = Left(text, width);
  return padded.append(width - Length(padded), ' ');
}

std::string ZeroPad(long long number, std::size_t width) {
  std::string digits = std::to_string(number);
  return digits.insert(0, width - std::min(width, digits.size()), '0');
}

std::string Upper(std::string_view text) {
  std::string upper{text};
  unsigned char previous = 0;
  for (char& letter : upper) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool accented = previous == 0xC3 && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
    if (accented || (byte >= 'a' && byte <= 'z')) letter = static_cast<char>(byte - 0x20);
    previous = byte;
  }
  return upper;
}

bool SameText(std::string_view a, std::string_view b) {
  return Clip(a).size() == Clip(b).size() && Upper(Clip(a)) == Upper(Clip(b));
}

double NumberIn(std::string_view text) {
  text = Trim(text);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool whole_text = error == std::errc{} && end == text.data() + text.size();
  return whole_text && std::isfinite(number) ? number : 0;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char letter : text) {
    if (letter == separator) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (&part != &parts.front()) joined += separator;
    joined += part;
  }
  return joined;
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return static_cast<signed char>(byte) > 0; });
}

bool AllDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string WellFormed(std::string_view text) {
  if (IsAscii(text)) return std::string{text};
  std::string result;
  while (!text.empty()) {
    const std::string_view before = text;
    const bool malformed = TakeCharacter(text) == kMalformed;
    result += malformed ? "?" : before.substr(0, before.size() - text.size());
  }
  return result;
}

bool FitsWindows1252(std::string_view text) {
  while (!text.empty()) {
    if (!Windows1252Byte(TakeCharacter(text))) return false;
  }
  return true;
}

std::string ToWindows1252(std::string_view text) {
  std::string bytes;
  while (!text.empty()) bytes += Windows1252Byte(TakeCharacter(text)).value_or('?');
  return bytes;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < 0x10000) {
      units += character == kMalformed ? u'?' : static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  const auto is_half = [&](std::size_t i, char16_t which) {
    return i < units.size() && (units[i] & 0xFC00) == which;
  };
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    if (is_half(i, 0xD800) && is_half(i + 1, 0xDC00)) {
      character = 0x10000 + ((character & 0x3FF) << 10) + (units[++i] & 0x3FF);
    } else if (is_half(i, 0xD800) || is_half(i, 0xDC00)) {
      character = '?';
    }
    AppendCharacter(text, character);
  }
  return text;
}

std::string Hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string digits;
  for (const unsigned char byte : bytes) digits += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return digits;
}

}  // namespace nomina
