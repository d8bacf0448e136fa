#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/values/value.h"

namespace nomina {

// How a value is shown and typed:
//   "@s20"     text of 20 positions
//   "@n-10.2"  a number of 10 positions, 2 of them decimals, that may be negative: 12.345,60
//   "@d6."     a date: 31.12.2026
//   ""         the value as it stands
class Picture {
 public:
  enum class Kind { Plain, Text, Number, Date };

  // What the user typed: its value (NULL for nothing), or in Spanish why it is refused.
  struct Reading {
    Value value;
    std::string refusal;
  };

  Picture() = default;
  // Throws std::logic_error on a notation that it doesn't know.
  Picture(std::string notation);
  Picture(const char* notation) : Picture{std::string{notation}} {}

  const std::string& notation() const { return notation_; }
  Kind kind() const { return kind_; }
  std::size_t width() const { return width_; }
  std::size_t decimals() const { return decimals_; }

  // Text is cut to the width. A number never is: one that is too wide overflows it.
  std::string Format(const Value& value) const;
  // Takes a comma or a point for decimals, and refuses a number that could mean two amounts.
  Reading Read(std::string_view typed) const;

 private:
  std::string FormatNumber(double number) const;
  Reading ReadNumber(std::string_view typed) const;

  std::string notation_;
  Kind kind_ = Kind::Plain;
  std::size_t width_ = 0;
  std::size_t decimals_ = 0;
  bool signed_ = false;
};

}  // namespace nomina
