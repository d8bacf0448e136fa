/*
 * Keeps the values of each record's fields and turns them into the types, widths and bytes that
 * the fields declare. A Field is only a layout and an index: its description comes from the
 * layout's slots and its value from the calling thread's RecordBuffer, at the same index. Set,
 * Load and Clear pass what they write through Fit, so Get finds values of the field's own type.
 * Load also keeps the unfitted row, which Stored reads.
 */
#include "platform/database/record.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <deque>
#include <limits>
#include <stdexcept>

#include "platform/values/text.h"

namespace nomina {
namespace {

// Ids run from 0 without gaps and are never given twice, because each thread uses them as
// positions in its deque of buffers.
std::size_t NextLayoutId() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

// Clamps where a cast would wrap: 40000 becomes 32767 in a Short, and -1 becomes 0 in a Byte.
template <class T>
std::int64_t Within(std::int64_t number) {
  return std::clamp<std::int64_t>(
      number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

std::string LittleEndian(std::uint64_t bits, std::size_t size) {
  std::string bytes;
  for (; bytes.size() < size; bits >>= 8) bytes += static_cast<char>(bits & 0xFF);
  return bytes;
}

std::string BytesOf(const Field& field) {
  const Value& value = field.Get();
  switch (field.type()) {
    case FieldType::Text: return ToWindows1252(value.text());
    case FieldType::Binary: return value.text();
    case FieldType::Real: return LittleEndian(std::bit_cast<std::uint64_t>(value.number()), 8);
    // Dates come here too, as their integer. A negative number keeps its two's complement in the
    // low bytes: -2 in a Short is FE FF.
    default: return LittleEndian(static_cast<std::uint64_t>(value.integer()), field.width());
  }
}

}  // namespace

const std::string& Field::name() const { return record_->slots_[index_].name; }
std::string Field::label() const { return record_->prefix() + ":" + name(); }
FieldType Field::type() const { return record_->slots_[index_].type; }
std::size_t Field::width() const { return record_->slots_[index_].width; }
std::size_t Field::offset() const { return record_->slots_[index_].offset; }

const Value& Field::Get() const { return record_->buffer().values[index_]; }
void Field::Set(const Value& value) const { record_->buffer().values[index_] = Fit(value); }

Value Field::Stored() const {
  const Row& stored = record_->buffer().stored;
  return stored.empty() ? Value{} : stored[index_];
}

Value Field::Fit(const Value& value) const {
  switch (type()) {
    case FieldType::Text: {
      // Bytes read as the server writes them: the owner 0x01 of a database is "01".
      std::string text = value.If<Bytes>() ? Hex(value.text()) : WellFormed(value.text());
      // A text never has more characters than bytes, so one whose bytes are within the width needs
      // no cut.
      if (text.size() > width()) text = Left(text, width());
      text.resize(Clip(text).size());
      return text;
    }
    case FieldType::Binary: return Bytes{value.text().substr(0, width())};
    case FieldType::Real: return value.number();
    case FieldType::Date: return value.date();
    case FieldType::Short: return Within<std::int16_t>(value.integer());
    case FieldType::Byte: return Within<std::uint8_t>(value.integer());
    case FieldType::Long:
    case FieldType::Identity: return Within<std::int32_t>(value.integer());
  }
  return {};
}

// Numbers are refused when fitting changes them: 300 becomes 255 in a Byte, and the two differ.
// Dates pass unexamined.
std::string Field::Refusal(const Value& value) const {
  if (type() == FieldType::Text) {
    const std::string text = value.text();
    if (!FitsWindows1252(text)) {
      return Quoted(WellFormed(text)) + " tiene un carácter que no se puede guardar.";
    }
    if (Length(Clip(text)) > width()) {
      return Quoted(text) + " tiene más de " + std::to_string(width()) + " caracteres.";
    }
  } else if (type() != FieldType::Date && Fit(value).number() != value.number()) {
    return Quoted(value.text()) + " no cabe en este campo.";
  }
  return {};
}

RecordLayout::RecordLayout(std::string prefix, std::size_t size)
    : prefix_{std::move(prefix)}, declared_size_{size}, id_{NextLayoutId()} {}

std::size_t RecordLayout::size() const { return std::max(declared_size_, end_); }

// An offset of 0 means right after the previous field. A Text of width 10 declared first takes
// bytes 0 to 10 with its NUL, so the next field starts at 11. An offset below end_ would overlap
// and throws.
Field RecordLayout::Declare(std::string name, FieldType type, std::size_t width, At at) const {
  const std::size_t offset = at.offset == 0 ? end_ : at.offset;
  const std::size_t end = offset + width + (type == FieldType::Text ? 1 : 0);
  if (offset < end_ || (declared_size_ != 0 && end > declared_size_)) {
    throw std::logic_error{prefix_ + ":" + name + " does not fit where it is declared"};
  }
  end_ = end;
  slots_.push_back({std::move(name), type, width, offset});
  return fields_.emplace_back(*this, fields_.size());
}

// In a layout that starts empty this gives every field the index it has in the other, which the
// alias constructor of TypedField relies on.
void RecordLayout::DeclareFieldsOf(const RecordLayout& other) {
  for (const Slot& slot : other.slots_) Declare(slot.name, slot.type, slot.width, {slot.offset});
}

RecordBuffer& RecordLayout::buffer() const {
  thread_local std::deque<RecordBuffer> buffers;  // A deque keeps them in place as it grows.
  if (buffers.size() <= id_) buffers.resize(id_ + 1);
  RecordBuffer& buffer = buffers[id_];
  // Fields may be declared after the thread first used the buffer, so it is topped up with blank
  // values until it matches the layout.
  while (buffer.values.size() < fields_.size()) {
    buffer.values.push_back(fields_[buffer.values.size()].Fit({}));
  }
  return buffer;
}

void RecordLayout::Clear() const {
  RecordBuffer& target = buffer();
  for (const Field& field : fields_) target.values[field.index()] = field.Fit({});
  target.stored.clear();
}

void RecordLayout::Load(Row stored) const {
  stored.resize(fields_.size());
  RecordBuffer& target = buffer();
  for (const Field& field : fields_) {
    target.values[field.index()] = field.Fit(stored[field.index()]);
  }
  target.stored = std::move(stored);
}

std::string RecordLayout::Image() const {
  std::string image(size(), '\0');
  for (const Field& field : fields_) {
    const std::string bytes = BytesOf(field);
    // A Windows-1252 character is one byte, so a fitted text fills at most its width and leaves
    // the NUL in place.
    image.replace(field.offset(), bytes.size(), bytes);
  }
  return image;
}

}  // namespace nomina
