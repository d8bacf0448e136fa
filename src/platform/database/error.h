#pragma once

#include <stdexcept>
#include <string>

namespace nomina {

// Every failure of the data layer. It is thrown, so that a failed read can't pass for a missing
// row; a window reports what its screen doesn't catch. `what()` is the Spanish text for the user.
class DataError : public std::runtime_error {
 public:
  enum class Kind {
    DuplicateKey = 1,
    ChangedByOther,
    DeletedByOther,
    HasChildren,
    BadValue,
    Rejected,  // The statement or condition itself is wrong.
    Locked,
    ReadOnly,
    Full,
    Damaged,
    Unreachable,
    // The statement is sound, but a value that it meets won't do: a text that is no number, a
    // division by zero, a date out of range.
    BadData,
    Failed,  // Anything else: a timeout, a want of memory or of rights.
  };

  // `detail` ends the kind's own text; `server_text` is the database's word for what happened.
  explicit DataError(Kind kind, std::string server_text = {}, const std::string& detail = {});

  Kind kind() const { return kind_; }
  int code() const { return static_cast<int>(kind_); }
  std::string text() const { return what(); }
  const std::string& server_text() const { return server_text_; }

 private:
  Kind kind_;
  std::string server_text_;
};

}  // namespace nomina
