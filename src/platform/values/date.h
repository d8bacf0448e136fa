#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nomina {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// A day number: day 1 is the first of January of `kFirstYear`, and 0 is no date.
struct Date {
  static constexpr int kFirstYear = 1800;
  static constexpr int kLastYear = 9999;

  // Nothing when the calendar has no such day.
  static std::optional<Date> From(CalendarDate date);
  // No date when the number lies outside the calendar.
  static Date FromDayNumber(std::int64_t number);
  // Reads "2026-12-31" or "20261231", with or without a time behind it; anything else is no date.
  static Date FromIso(std::string_view text);
  // By the workstation's clock.
  static Date Today();

  bool blank() const { return day_number == 0; }
  CalendarDate calendar() const;
  // "2026-12-31"; empty for no date.
  std::string Iso() const;

  auto operator<=>(const Date&) const = default;

  std::int32_t day_number = 0;
};

// "14:05:09", by the workstation's clock.
std::string TimeOfDay();

}  // namespace nomina
