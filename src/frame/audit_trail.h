#pragma once

#include <cstddef>
#include <string>

#include "platform/database/table.h"
#include "platform/managers/request.h"

namespace nomina {

// The before and after images of one row of an audited table.
class AuditTrail {
 public:
  static constexpr std::size_t kImageSize = 1500;

  // Takes the table's buffer as the before image; for an insert, blanks.
  AuditTrail(const Table& table, Request request);

  // Writes the pair with the buffer as the after image, if the row was deleted or differs. Both
  // records are kept or neither.
  void Write() const;
  // The same under another table text and user, with images cut or filled to `size` bytes.
  void Write(const std::string& prefix, const std::string& user, std::size_t size) const;

 private:
  const Table& table_;
  Request request_;
  std::string log_setting_;  // Blank when the table is not audited.
  std::string before_;
};

}  // namespace nomina
