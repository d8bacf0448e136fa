#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/values/date.h"

namespace nomina {

struct Bytes {
  bool operator==(const Bytes&) const = default;
  std::string data;
};

// The content of a field, a column or a cell. Any value can be read as any type.
class Value {
 public:
  using Variant = std::variant<std::monostate, std::int64_t, double, std::string, Date, Bytes>;

  Value() = default;  // NULL
  Value(std::integral auto number) : held_{static_cast<std::int64_t>(number)} {}
  Value(double number) : held_{number} {}
  Value(std::string text) : held_{std::move(text)} {}
  Value(std::string_view text) : held_{std::string{text}} {}
  Value(const char* text) : held_{std::string{text}} {}
  Value(Date date) : held_{date} {}
  Value(Bytes bytes) : held_{std::move(bytes)} {}
  // A field stands for what it holds now.
  template <class Holder>
  requires std::same_as<typename Holder::ValueType, Value> Value(const Holder& field)
      : Value{field.Get()} {}

  // A number as its plain digits, a date as its day number.
  std::string text() const;
  double number() const;
  std::int64_t integer() const;
  Date date() const;

  bool null() const { return held_.index() == 0; }
  // NULL, blanks, zero or no date.
  bool blank() const;
  template <class T>
  const T* If() const {
    return std::get_if<T>(&held_);
  }

  bool operator==(const Value&) const = default;

 private:
  Variant held_;
};

using Row = std::vector<Value>;

}  // namespace nomina
