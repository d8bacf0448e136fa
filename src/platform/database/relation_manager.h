#pragma once

#include "platform/database/table.h"

namespace nomina {

// Writes the row in a table's buffer and keeps its related rows consistent, all in one transaction.
// Every failure is a DataError and changes nothing.
class RelationManager {
 public:
  explicit RelationManager(const Table& table) : table_{table} {}

  // A changed code carries the row's children, and theirs, along.
  void Update() const;
  // Refused while the row has children, unless their relation says that they go with it.
  void Delete() const;

 private:
  const Table& table_;
};

inline RelationManager Relate(const Table& table) { return RelationManager{table}; }

}  // namespace nomina
