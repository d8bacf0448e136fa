/*
 * Adapts the ServerDialect interface to PostgreSQL by overriding its virtual methods, of which the
 * login query is the one defined inline.
 */
#pragma once

#include "platform/database/odbc/server_dialect.h"

namespace nomina {

// PostgreSQL, whose schemas stand for the other databases of a server.
class PostgresDialect final : public ServerDialect {
 public:
  Sql Translate(std::string_view server_sql) const override;
  std::string Comparable(const Field& field, std::string_view operand) const override;
  Sql SelectLocked(const Table& table, const Sql& condition) const override;

  std::vector<std::string> Prerequisites() const override;
  std::string ListTables() const override;
  std::vector<std::string> SessionSettings(std::chrono::milliseconds patience) const override;
  // session_user keeps the name that signed on even after SET ROLE, which changes current_user.
  std::string SelectLogin() const override { return "SELECT session_user"; }

 private:
  std::string ColumnDefinition(const Field& field) const override;
};

}  // namespace nomina
