#pragma once

#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/table.h"

namespace nomina {

// The result of a statement sent as text.
class ResultRows {
 public:
  ResultRows(const Table& carrier, std::vector<Row> rows)
      : carrier_{carrier}, rows_{std::move(rows)} {}

  // Puts the next row into the table's buffer, column by field in order; false after the last.
  bool Next();

 private:
  const Table& carrier_;
  std::vector<Row> rows_;
  std::size_t next_ = 0;
};

// Moves one row between a table and its buffer. Every failure is a DataError.
class FileManager {
 public:
  explicit FileManager(const Table& table) : table_{table} {}

  // Reads the row whose key is in the buffer; false, with the buffer untouched, when there is none.
  bool Fetch(const Key& key) const;
  // Reads again the row that the buffer was read from; false when it is gone.
  bool Refetch() const;
  // As Refetch, and no other user can change the row until the transaction ends.
  bool RefetchLocked() const;

  // Also gives an Identity field its number.
  void Insert() const;
  // Writes the fields that differ from the row as it was read. Like Delete, it is refused when
  // somebody else has changed or deleted the row since.
  void Update() const;
  void Delete() const;

  // Runs a statement written for SQL Server, with this table as the carrier of its result.
  ResultRows Send(std::string_view statement) const;

 private:
  Sql SameRow() const;
  bool LoadFirst(const Sql& query) const;
  void RequireUnchanged() const;

  const Table& table_;
};

inline FileManager Access(const Table& table) { return FileManager{table}; }

// Reads the row that has these values in the key's fields. Leaves the buffer cleared, and answers
// false, when there is none.
bool Find(const Key& key, const Row& values);

}  // namespace nomina
