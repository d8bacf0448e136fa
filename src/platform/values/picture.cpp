#include "platform/values/picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/values/text.h"

namespace nomina {
namespace {

constexpr std::size_t kNone = std::string::npos;
constexpr std::size_t kExactDigits = 15;  // What a double gives back as it was typed.

std::string Grouped(std::string digits) {
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ".");
  return digits;
}

// The digits of "1234567" or "1.234.567"; nothing when the groups are not thousands.
std::optional<std::string> Ungrouped(std::string_view whole) {
  const std::size_t mark = whole.find_first_of(".,");
  if (mark == kNone) return AllDigits(whole) ? std::optional{std::string{whole}} : std::nullopt;
  const std::string_view separator = whole.substr(mark, 1);
  std::string digits = Replace(whole, separator, "");
  if (!AllDigits(digits) || digits.starts_with('0')) return std::nullopt;
  if (Grouped(digits) != Replace(whole, separator, ".")) return std::nullopt;
  return digits;
}

Picture::Reading Refuse(std::string_view typed, std::string_view reason) {
  return {.refusal = Quoted(typed) + " " + std::string{reason}};
}

std::string FormatDate(Date date) {
  if (date.blank()) return {};
  const auto [year, month, day] = date.calendar();
  return ZeroPad(day, 2) + "." + ZeroPad(month, 2) + "." + ZeroPad(year, 4);
}

// Day, month and four-digit year, with any usual separator or as eight digits.
Picture::Reading ReadDate(std::string_view typed) {
  std::string dotted = Replace(Replace(typed, "/", "."), "-", ".");
  if (dotted.size() == 8 && AllDigits(dotted)) dotted.insert(4, ".").insert(2, ".");
  const std::vector<std::string> parts = Split(dotted, '.');
  if (parts.size() == 3 && std::ranges::all_of(parts, AllDigits) && parts[0].size() <= 2 &&
      parts[1].size() <= 2 && parts[2].size() == 4) {
    const auto part = [&](std::size_t i) { return static_cast<int>(NumberIn(parts[i])); };
    if (const std::optional date = Date::From({part(2), part(1), part(0)})) return {*date};
  }
  return Refuse(typed, "no es una fecha válida. Escríbala como día.mes.año: 31.12.2026.");
}

}  // namespace

Picture::Picture(std::string notation) : notation_{std::move(notation)} {
  if (notation_.empty()) return;
  if (notation_ == "@d6.") {
    kind_ = Kind::Date;
    width_ = 10;
    return;
  }
  if (notation_.starts_with("@s") || notation_.starts_with("@n")) {
    kind_ = notation_[1] == 's' ? Kind::Text : Kind::Number;
    signed_ = notation_.starts_with("@n-");
    const std::vector<std::string> sizes = Split(notation_.substr(signed_ ? 3 : 2), '.');
    width_ = static_cast<std::size_t>(NumberIn(sizes.front()));
    if (sizes.size() > 1) decimals_ = static_cast<std::size_t>(NumberIn(sizes[1]));
  }
  if (width_ == 0) throw std::logic_error{"Unknown picture " + notation_};
}

std::string Picture::Format(const Value& value) const {
  switch (kind_) {
    case Kind::Plain: return value.text();
    case Kind::Text: return Left(value.text(), width_);
    case Kind::Date: return FormatDate(value.date());
    case Kind::Number: break;
  }
  const bool is_text = value.null() || value.If<std::string>() != nullptr;
  return is_text && value.number() == 0 ? value.text() : FormatNumber(value.number());
}

std::string Picture::FormatNumber(double number) const {
  // The shortest digits that give the number back, so that many decimals show no binary noise.
  std::vector<std::string> parts = Split(Value{std::abs(number)}.text(), '.');
  if (parts.size() == 2 && parts[1].size() > decimals_) {
    // Half goes away from zero, as a clerk would round it.
    const double nudged = std::nextafter(std::abs(number), HUGE_VAL);
    std::array<char, 64> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), nudged,
                                       std::chars_format::fixed, static_cast<int>(decimals_));
    parts = Split({digits.data(), written.ptr}, '.');
  }
  parts.resize(2);
  const bool zero = (parts[0] + parts[1]).find_first_not_of('0') == kNone;
  const std::string sign = number < 0 && !zero ? "-" : "";
  parts[1].resize(decimals_, '0');
  const std::string fraction = decimals_ > 0 ? "," + parts[1] : "";

  const std::string grouped = sign + Grouped(parts[0]) + fraction;
  return grouped.size() <= width_ ? grouped : sign + parts[0] + fraction;
}

Picture::Reading Picture::Read(std::string_view typed) const {
  if (Trim(typed).empty()) return {};
  if (kind_ == Kind::Number) return ReadNumber(Trim(typed));
  if (kind_ == Kind::Date) return ReadDate(Trim(typed));
  return {Clip(typed)};
}

Picture::Reading Picture::ReadNumber(std::string_view typed) const {
  const bool negative = typed.starts_with('-');
  std::string_view whole = typed.substr(negative || typed.starts_with('+') ? 1 : 0);
  std::string_view fraction;

  if (const std::size_t mark = whole.find_last_of(".,"); mark != kNone) {
    const bool could_be_thousands = Ungrouped(whole).has_value();
    const bool only_mark = whole.find_first_of(".,") == mark;
    // "50.000" and "50,000" are read as this picture would show them, and only where it can.
    const bool shows_three_decimals = decimals_ >= 3;
    if (could_be_thousands && only_mark && (whole[mark] == '.') == shows_three_decimals) {
      return Refuse(typed,
                    "puede leerse de dos maneras. Escríbalo sin separador de miles y con coma "
                    "para los decimales.");
    }
    if (!could_be_thousands || (only_mark && shows_three_decimals)) {
      if (!only_mark && whole.find(whole[mark]) != mark) return Refuse(typed, "no es un número.");
      fraction = whole.substr(mark + 1);
      whole = whole.substr(0, mark);
    }
  }

  std::optional<std::string> digits = Ungrouped(whole);
  if (!digits || !AllDigits(fraction) || (digits->empty() && fraction.empty())) {
    return Refuse(typed, "no es un número.");
  }
  digits->erase(0, digits->find_first_not_of('0'));
  fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);

  if (negative && !signed_) return Refuse(typed, "no se admite: el valor no puede ser negativo.");
  if (fraction.size() > decimals_) {
    return Refuse(
        typed, decimals_ == 0 ? "no se admite: el valor no lleva decimales."
                              : "tiene más de " + std::to_string(decimals_) + " decimales.");
  }
  const std::size_t positions =
      (negative ? 1 : 0) + digits->size() + (decimals_ > 0 ? decimals_ + 1 : 0);
  if (positions > width_ || digits->size() + fraction.size() > kExactDigits) {
    return Refuse(typed, "tiene más cifras de las que caben en este campo.");
  }
  const double number = NumberIn("0" + *digits + "." + std::string{fraction} + "0");
  return {negative && number != 0 ? -number : number};
}

}  // namespace nomina
