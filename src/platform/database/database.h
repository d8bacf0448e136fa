#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/database/dialect.h"
#include "platform/database/error.h"

namespace nomina {

// What a driver offers. Every failure is a DataError.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual const Dialect& dialect() const = 0;
  // Runs one statement and reads its result to the end, so that no cursor stays open.
  virtual std::vector<Row> Execute(const Sql& statement) = 0;

  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() noexcept = 0;
};

// The database behind every table. The one constructed last is the current one until it is
// destroyed. One connection serves all screens, since only one of them runs at a time and none
// waits for the user inside a transaction.
class Database {
 public:
  explicit Database(std::unique_ptr<Connection> connection);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  static Database& Current();

  const Dialect& dialect() const { return connection_->dialect(); }
  bool in_transaction() const { return depth_ > 0; }

  // A statement in the engine's own dialect.
  std::vector<Row> Execute(const Sql& statement) { return connection_->Execute(statement); }
  // A statement written for SQL Server.
  std::vector<Row> Send(std::string_view server_sql);

  // The declared tables that the database lacks.
  std::vector<const Table*> MissingTables();
  void Create(const Table& table);

 private:
  friend class Transaction;

  std::unique_ptr<Connection> connection_;
  Database* previous_;
  int depth_ = 0;
  bool spoiled_ = false;
};

// All or nothing: what is not committed when the scope ends is undone. One inside another is part
// of the outer one. Show no message while one is open: catch the error outside its scope.
class Transaction {
 public:
  Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& database_;
  bool open_ = true;
};

}  // namespace nomina
