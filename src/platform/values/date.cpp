/*
 * Converts between calendar dates, ISO text and a count of days, leaning on chrono for month
 * lengths and leap years. Text and the clock's date both pass through From, which refuses
 * impossible dates, and its callers here turn that refusal into day 0, the blank date.
 */
#include "platform/values/date.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/values/text.h"

namespace nomina {
namespace {

namespace chrono = std::chrono;

// Day 0 falls on 1799-12-31, so that 1800-01-01 is day 1.
constexpr chrono::sys_days kEpoch = chrono::year{Date::kFirstYear - 1} / 12 / 31;
constexpr chrono::sys_days kLastDay = chrono::year{Date::kLastYear} / 12 / 31;

std::tm LocalTime() {
  static std::mutex mutex;  // std::localtime answers in a shared buffer.
  const std::scoped_lock lock{mutex};
  const std::time_t now = std::time(nullptr);
  // The copy is made before the lock is released.
  return *std::localtime(&now);
}

}  // namespace

std::optional<Date> Date::From(CalendarDate date) {
  if (date.year < kFirstYear || date.year > kLastYear || date.month > 12 || date.day > 31) {
    return std::nullopt;
  }
  // Chrono's month and day hold small numbers only, hence the bounds above; ok() then catches the
  // likes of 30 February.
  const chrono::year_month_day day = chrono::year{date.year} / date.month / date.day;
  if (!day.ok()) return std::nullopt;
  return Date{static_cast<std::int32_t>((chrono::sys_days{day} - kEpoch).count())};
}

Date Date::FromDayNumber(std::int64_t number) {
  // Checked at 64 bits, before narrowing could wrap it.
  const bool in_calendar = number > 0 && number <= (kLastDay - kEpoch).count();
  return {in_calendar ? static_cast<std::int32_t>(number) : 0};
}

Date Date::FromIso(std::string_view text) {
  int digits = 0;
  int number = 0;
  for (const char letter : text.substr(0, text.find_first_of(" T"))) {
    if (letter == '-') continue;
    // Eight digits at most keep the number from overflowing.
    if (letter < '0' || letter > '9' || ++digits > 8) return {};
    number = number * 10 + (letter - '0');
  }
  // 20261231 splits into 2026, 12 and 31; with fewer digits the year falls below kFirstYear and is
  // refused.
  return From({number / 10000, number / 100 % 100, number % 100}).value_or(Date{});
}

Date Date::Today() {
  const std::tm now = LocalTime();
  return From({now.tm_year + 1900, now.tm_mon + 1, now.tm_mday}).value_or(Date{});
}

CalendarDate Date::calendar() const {
  if (blank()) return {};
  const chrono::year_month_day day{kEpoch + chrono::days{day_number}};
  return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day()))};
}

std::string Date::Iso() const {
  if (blank()) return {};
  const auto [year, month, day] = calendar();
  return ZeroPad(year, 4) + "-" + ZeroPad(month, 2) + "-" + ZeroPad(day, 2);
}

std::string TimeOfDay() {
  const std::tm now = LocalTime();
  return ZeroPad(now.tm_hour, 2) + ":" + ZeroPad(now.tm_min, 2) + ":" + ZeroPad(now.tm_sec, 2);
}

}  // namespace nomina
