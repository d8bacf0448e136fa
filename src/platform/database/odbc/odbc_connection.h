#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/database/database.h"
#include "platform/database/odbc/data_source.h"
#include "platform/database/odbc/server_dialect.h"
#include "platform/database/odbc/session.h"

namespace nomina {

// What kind of failure the driver's word for it tells.
DataError::Kind KindOf(const odbc::Failure& failure);

// The server answered, and did not accept the login or its password.
struct LoginRefused : DataError {
  explicit LoginRefused(std::string server_text);
};

// A SQL Server or a PostgreSQL server. When the connection is lost, the next use signs on again.
// Only a query outside a transaction is ever sent a second time.
class OdbcConnection final : public Connection {
 public:
  // `patience` is how long a statement waits for another user's lock.
  explicit OdbcConnection(DataSource source,
                          std::chrono::milliseconds patience = std::chrono::seconds{5});

  // Whom the server authenticated.
  std::string Login();

  const Dialect& dialect() const override { return *dialect_; }
  std::vector<Row> Execute(const Sql& statement) override;
  void Begin() override;
  void Commit() override;
  void Rollback() noexcept override;

 private:
  void SignOn();
  std::vector<Row> Query(const Sql& query);
  void RequireSession();
  std::vector<Row> ExecuteInTransaction(const Sql& statement);
  DataError ErrorOf(const odbc::Failure& failure, const std::string& if_lost);

  DataSource source_;
  std::chrono::milliseconds patience_;
  const ServerDialect* dialect_ = nullptr;
  std::optional<odbc::Session> session_;  // None from its loss until the next use.
  bool in_transaction_ = false;
  std::optional<DataError> doom_;  // Why the open transaction can only be rolled back.
};

}  // namespace nomina
