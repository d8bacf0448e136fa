// A list written to a file a row at a time, so that any number of rows takes the same memory.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/held.h"
#include "platform/values/picture.h"

namespace nomina {

// In Spanish, why a document can't be written.
class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DocumentColumn {
  bool numeric() const { return picture.kind() == Picture::Kind::Number; }
  // A number or date by the picture; a text whole, with blanks for its control characters.
  std::string Text(const Value& value) const;

  std::string heading;
  Picture picture;
  std::size_t width = 0;  // Of its usual content, in characters.
};

struct DocumentLayout {
  std::string title;
  std::vector<DocumentColumn> columns;
  std::string separator = ";";  // Between the cells of a plain text.
};

// Whether a spreadsheet that reads the text as it would a typed one runs it as a formula: it starts
// with "=", "+", "-" or "@" and goes on with more than a number. A lone sign or relation is a
// value.
bool RunsAsFormula(std::string_view text);

// What each format implements. Whatever a cell holds, it never becomes markup or a formula.
class DocumentWriter {
 public:
  virtual ~DocumentWriter() = default;
  virtual void Write(const Row& row) = 0;
  virtual void Finish() = 0;
};

struct DocumentFormat {
  static std::span<const DocumentFormat> All();

  std::string_view name;
  std::string_view extension;
  std::string_view description;
  std::unique_ptr<DocumentWriter> (*open)(const std::filesystem::path&, const DocumentLayout&);
};

// Grows beside its file and takes the file's place only when it is committed, so a failure or a
// cancellation leaves what was there. Every failure is a DocumentError.
class Document {
 public:
  Document(const DocumentFormat& format, std::filesystem::path file, DocumentLayout layout);

  void Write(const Row& row) { writer_->Write(row); }
  void Commit();

 private:
  std::filesystem::path file_;
  DocumentLayout layout_;
  HeldDraft draft_;
  std::unique_ptr<DocumentWriter> writer_;
};

}  // namespace nomina
