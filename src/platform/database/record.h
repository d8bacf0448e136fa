// Record buffers and their fields. A layout is declared once, as constants; its content exists once
// for each thread, so a field's name always means the calling thread's value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/values/value.h"

namespace nomina {

enum class FieldType { Text, Real, Long, Short, Byte, Date, Identity, Binary };

// The first byte of a field in the record image, where unused bytes lie before it.
struct At {
  std::size_t offset = 0;
};

class RecordLayout;

// Names one field of one record. Cheap to copy.
class Field {
 public:
  using ValueType = Value;

  Field(const RecordLayout& record, std::size_t index) : record_{&record}, index_{index} {}

  const RecordLayout& record() const { return *record_; }
  std::size_t index() const { return index_; }
  // "MOTIVO", which is also the name of its column.
  const std::string& name() const;
  // "TMT:MOTIVO"
  std::string label() const;
  FieldType type() const;
  // The characters of a text; the bytes of anything else.
  std::size_t width() const;
  std::size_t offset() const;

  const Value& Get() const;
  void Set(const Value& value) const;
  bool blank() const { return Get().blank(); }
  // What the database held when the row was read, even if the field can't hold it.
  Value Stored() const;

  // The value as the field would hold it: of its type, cut to its width, without trailing blanks.
  Value Fit(const Value& value) const;
  // In Spanish, why the field can't hold the value exactly; empty when it can.
  std::string Refusal(const Value& value) const;

  bool Is(const Field& other) const { return record_ == other.record_ && index_ == other.index_; }

 private:
  const RecordLayout* record_;
  std::size_t index_;
};

struct RecordBuffer {
  Row values;
  Row stored;  // The row as the database gave or took it; empty for one that it has not seen.
};

// A group of fields. Declare it and its fields at namespace scope, in record order.
class RecordLayout {
 public:
  // `size` is that of the image, where unused bytes follow the last field.
  explicit RecordLayout(std::string prefix, std::size_t size = 0);
  RecordLayout(const RecordLayout&) = delete;
  RecordLayout& operator=(const RecordLayout&) = delete;

  const std::string& prefix() const { return prefix_; }
  const std::vector<Field>& fields() const { return fields_; }
  std::size_t size() const;

  RecordBuffer& buffer() const;
  void Clear() const;
  // Takes a row from the database by position; fields beyond its end are cleared.
  void Load(Row stored) const;
  // The buffer's bytes: texts in Windows-1252 ended by NUL, numbers little-endian, the rest zero.
  std::string Image() const;

  Field Declare(std::string name, FieldType type, std::size_t width, At at) const;

 protected:
  void DeclareFieldsOf(const RecordLayout& other);

 private:
  friend class Field;
  struct Slot {
    std::string name;
    FieldType type;
    std::size_t width;
    std::size_t offset;
  };

  std::string prefix_;
  std::size_t declared_size_;
  std::size_t id_;
  // Filled in while the constants that follow the layout are constructed, and fixed from then on.
  mutable std::vector<Slot> slots_;
  mutable std::vector<Field> fields_;
  mutable std::size_t end_ = 0;
};

// A screen's own variables: fields that no table stores.
using Variables = RecordLayout;

// A field that reads and assigns like a variable of type T; `FIELD()` is its value.
template <class T, FieldType kType>
class TypedField : public Field {
 public:
  static constexpr bool kSized = kType == FieldType::Text || kType == FieldType::Binary;

  TypedField(const RecordLayout& record, std::string name, std::size_t width,
             At at = {}) requires kSized
      : Field{record.Declare(std::move(name), kType, width, at)} {}
  TypedField(const RecordLayout& record, std::string name, At at = {}) requires(!kSized)
      : Field{record.Declare(std::move(name), kType, sizeof(T), at)} {}
  // The same field in an alias of its table.
  TypedField(const RecordLayout& alias, const TypedField& original)
      : Field{alias, original.index()} {}
  TypedField(const TypedField&) = default;

  T operator()() const {
    if constexpr (std::integral<T>) {
      return static_cast<T>(Get().integer());
    } else {
      return *Get().template If<T>();
    }
  }
  operator T() const { return (*this)(); }

  // Assignment writes to the buffer; it never makes this name another field.
  // NOLINTBEGIN(misc-unconventional-assign-operator)
  void operator=(const Value& value) const { Set(value); }
  void operator=(const TypedField& other) const { Set(other.Get()); }
  // NOLINTEND(misc-unconventional-assign-operator)

  // Exact, unlike the database's comparison: see SameText.
  bool operator==(std::string_view text) const requires(kType == FieldType::Text) {
    return (*this)() == text;
  }
};

using Text = TypedField<std::string, FieldType::Text>;
using Real = TypedField<double, FieldType::Real>;
using Long = TypedField<std::int32_t, FieldType::Long>;
using Short = TypedField<std::int16_t, FieldType::Short>;
using Byte = TypedField<std::uint8_t, FieldType::Byte>;
using DateField = TypedField<Date, FieldType::Date>;
using Identity = TypedField<std::int32_t, FieldType::Identity>;  // Numbered by the database.
using Binary = TypedField<Bytes, FieldType::Binary>;

// Puts a buffer back as it was, for work that borrows it.
class SavedBuffer {
 public:
  explicit SavedBuffer(const RecordLayout& record) : record_{record}, saved_{record.buffer()} {}
  SavedBuffer(const SavedBuffer&) = delete;
  SavedBuffer& operator=(const SavedBuffer&) = delete;
  ~SavedBuffer() {
    if (!released_) record_.buffer() = std::move(saved_);
  }

  // Leaves the buffer as it is after all.
  void Release() { released_ = true; }

 private:
  const RecordLayout& record_;
  RecordBuffer saved_;
  bool released_ = false;
};

}  // namespace nomina
