/*
 * Runs tables of pictures through Format and Read. Read gives back a value together with a
 * refusal, whose text is empty when the input was taken.
 */
#include "platform/values/picture.h"

#include <gtest/gtest.h>

#include <optional>

namespace nomina {
namespace {

TEST(Picture, ShowsValuesTheSpanishWayAndNeverAsWrongDigits) {
  // Grouping points are left out when they don't fit: 1000000,1 with thirteen decimals takes 21
  // places, or 23 with points, and the picture has 22. A number too wide even so is shown whole,
  // as 12345 under @n2.
  const struct {
    const char* picture;
    Value value;
    const char* shown;
  } cases[] = {
      {"@n14.2", 1300000.5, "1.300.000,50"},
      {"@n-10.2", -2.675, "-2,68"},
      {"@n6.2", -0.001, "0,00"},
      {"@n4", "2026", "2026"},
      {"@n4", "", ""},
      {"@n2", 12345, "12345"},
      {"@n-22.13", 1000000.1, "1000000,1000000000000"},
      {"@n-22.10", 4163.0123456789, "4.163,0123456789"},
      {"@s3", "Muñoz", "Muñ"},
      {"@d6.", *Date::From({2024, 2, 29}), "29.02.2024"},
      {"@d6.", Date{}, ""},
  };
  for (const auto& each : cases) EXPECT_EQ(Picture{each.picture}.Format(each.value), each.shown);
}

TEST(Picture, ReadsANumberRightOrRefusesIt) {
  constexpr std::nullopt_t kRefused = std::nullopt;
  // A lone point before three digits groups under two decimals, so 50.000 is fifty thousand; under
  // three it could be either and is refused, while 0.125 can't be a group and is read. The width
  // counts the decimals too: 1000 under @n6.2 would need seven places.
  const struct {
    const char* picture;
    const char* typed;
    std::optional<double> read;
  } cases[] = {
      {"@n14.2", "2,5", 2.5},
      {"@n14.2", "2.5", 2.5},
      {"@n14.2", ",5", 0.5},
      {"@n14.2", "50.000", 50000},
      {"@n14.2", "50,000", kRefused},
      {"@n13.3", "50.000", kRefused},
      {"@n13.3", "50,000", 50},
      {"@n13.3", "0.125", 0.125},
      {"@n14.2", "1.300.000,5", 1300000.5},
      {"@n14.2", "1,300,000.5", 1300000.5},
      {"@n11", "1.300.000", 1300000},
      {"@n14.2", "1.30.000", kRefused},
      {"@n14.2", "1.300.00", kRefused},
      {"@n11", "2,5", kRefused},
      {"@n6.2", "1,2345", kRefused},
      {"@n6.2", "1000", kRefused},
      {"@n6.2", "-1", kRefused},
      {"@n-6.2", "-1", -1},
      {"@n6.2", "1e2", kRefused},
      {"@n6.2", "-", kRefused},
      {"@n-22.10", "1234567,1234567891", kRefused},
  };
  for (const auto& each : cases) {
    const auto [value, refusal] = Picture{each.picture}.Read(each.typed);
    EXPECT_EQ(refusal.empty() ? std::optional{value.number()} : kRefused, each.read)
        << each.typed << " under " << each.picture;
  }
}

TEST(Picture, ReadsOnlyRealDates) {
  const Picture picture{"@d6."};
  for (const char* typed : {"5.3.2026", "05/03/2026", "05032026"}) {
    EXPECT_EQ(picture.Read(typed).value.date().Iso(), "2026-03-05") << typed;
  }
  // A year of two digits is refused rather than completed.
  for (const char* typed : {"29.02.2026", "31.04.2026", "0.1.2026", "1.13.2026", "5.3.26", "hoy"}) {
    EXPECT_NE(picture.Read(typed).refusal, "") << typed;
  }
}

}  // namespace
}  // namespace nomina
