#include "platform/values/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/values/text.h"

namespace nomina {

std::string Value::text() const {
  if (const auto* text = If<std::string>()) return *text;
  if (const auto* bytes = If<Bytes>()) return bytes->data;
  if (const auto* real = If<double>()) {
    std::array<char, 400> digits;  // The longest double has 326 characters without an exponent.
    const auto written = std::to_chars(
        digits.data(), digits.data() + digits.size(), *real, std::chars_format::fixed);
    return {digits.data(), written.ptr};
  }
  return null() ? "" : std::to_string(integer());
}

double Value::number() const {
  if (const auto* real = If<double>()) return std::isfinite(*real) ? *real : 0;
  if (const auto* whole = If<std::int64_t>()) return static_cast<double>(*whole);
  if (const auto* date = If<Date>()) return date->day_number;
  if (const auto* text = If<std::string>()) return NumberIn(*text);
  return 0;
}

std::int64_t Value::integer() const {
  if (const auto* whole = If<std::int64_t>()) return *whole;
  constexpr double kLimit = 9e18;
  return static_cast<std::int64_t>(std::clamp(number(), -kLimit, kLimit));
}

Date Value::date() const {
  if (const auto* text = If<std::string>()) return Date::FromIso(*text);
  return Date::FromDayNumber(integer());
}

bool Value::blank() const {
  if (const auto* text = If<std::string>()) return Clip(*text).empty();
  if (const auto* bytes = If<Bytes>()) return bytes->data.empty();
  return number() == 0;
}

}  // namespace nomina
