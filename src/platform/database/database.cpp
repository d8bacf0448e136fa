/*
 * Keeps track of the current database and of nested transactions. Databases form a stack through
 * `previous_`, and code reaches the top one through Current. Transactions share one depth counter
 * in the Database: only the outermost one begins, commits or rolls back on the connection.
 */
#include "platform/database/database.h"

#include <algorithm>
#include <utility>

#include "platform/values/text.h"

namespace nomina {
namespace {

Database* current = nullptr;

}  // namespace

Database::Database(std::unique_ptr<Connection> connection)
    : connection_{std::move(connection)}, previous_{std::exchange(current, this)} {}

// Restores the database that was current before, so databases must be destroyed in the reverse
// order of their construction.
Database::~Database() { current = previous_; }

Database& Database::Current() {
  if (current == nullptr) throw DataError{DataError::Kind::Unreachable};
  return *current;
}

std::vector<Row> Database::Send(std::string_view server_sql) {
  return Execute(dialect().Translate(Clip(server_sql)));
}

std::vector<const Table*> Database::MissingTables() {
  const std::vector<Row> existing = Execute(dialect().ListTables());
  std::vector<const Table*> tables = Table::All();
  std::erase_if(tables, [&](const Table* table) {
    return std::ranges::any_of(
        existing, [&](const Row& row) { return SameText(row.front().text(), table->name()); });
  });
  return tables;
}

void Database::Create(const Table& table) {
  for (const std::string& statement : dialect().Create(table)) Execute(statement);
}

Transaction::Transaction() : database_{Database::Current()} {
  if (database_.depth_ == 0) {
    database_.connection_->Begin();
    database_.spoiled_ = false;
  }
  ++database_.depth_;
}

Transaction::~Transaction() {
  if (!open_) return;
  // Undoing an inner transaction rolls nothing back yet, but marks the whole, so that the outer
  // Commit throws and its destructor then rolls everything back.
  database_.spoiled_ = true;
  if (--database_.depth_ == 0) database_.connection_->Rollback();
}

void Transaction::Commit() {
  if (database_.spoiled_) {
    throw DataError{DataError::Kind::Rejected, "Una parte de la transacción falló."};
  }
  // If this throws, the depth and `open_` are still unchanged, so the destructor rolls back. At
  // depth 2 nothing is sent, and the outer transaction decides.
  if (database_.depth_ == 1) database_.connection_->Commit();
  --database_.depth_;
  open_ = false;
}

}  // namespace nomina
