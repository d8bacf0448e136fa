/*
 * Draws repeatable choices from a seeded engine and keeps the process in a given folder meanwhile.
 */
#include "support/chance.h"

#include <cstdlib>
#include <vector>

namespace nomina {
namespace {

int Setting(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value == nullptr ? usual : std::stoi(value);
}

}  // namespace

Chance::Chance(std::string_view subject, const std::filesystem::path& folder) {
  // The subject is part of the seed, so each has its own sequence: "EMP" with seed 1 is seeded
  // from "EMP1".
  const std::string text = std::string{subject} + std::to_string(Setting("NOMINA_SEED", 1));
  std::seed_seq seed(text.begin(), text.end());
  engine_.seed(seed);
  // The member's initializer has already kept the former folder, which the destructor goes back
  // to.
  std::filesystem::current_path(folder);
}

Chance::~Chance() { std::filesystem::current_path(folder_before_); }

int Chance::Steps() { return Setting("NOMINA_STEPS", 300); }

std::string Chance::Text() {
  static const std::vector<std::string> plausible{
      "", "1", "7", "01", "12,5", "1000", "000001", "USD", "SALA", "Muñoz", "15.06.2026", "2026"};
  // The explicit length 3 keeps the text with a zero byte whole; without it the text would end at
  // "a".
  static const std::vector<std::string> hostile{
      " ",
      "-1",
      "1e999",
      "nan",
      "99999999999999999999",
      "50.000",
      "31.02.2026",
      "'",
      "''; DROP TABLE EMP; --",
      ") OR (1=1",
      "%_[\\",
      "<b>&amp;",
      "=1+1",
      "a|b\nc",
      "日本😀",
      "\xff\xc3",
      {"a\0b", 3},
      std::string(5000, 'W')};
  return Pick(OneIn(3) ? hostile : plausible);
}

}  // namespace nomina
