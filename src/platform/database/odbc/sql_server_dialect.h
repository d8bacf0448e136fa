#pragma once

#include "platform/database/odbc/server_dialect.h"

namespace nomina {

// SQL Server 2012 and later. It indexes columns, never expressions, so the columns themselves bear
// the Spanish collation and those of a key admit no NULL.
class SqlServerDialect final : public ServerDialect {
 public:
  Sql Translate(std::string_view server_sql) const override;
  std::string Comparable(const Field& field, std::string_view operand) const override;
  std::string Placeholder(const Field& field) const override;

  Sql SelectFirst(std::size_t count, const Sql& rest) const override;
  Sql SelectAt(std::size_t above, const Sql& rest) const override;
  Sql SelectLocked(const Table& table, const Sql& condition) const override;
  Sql InsertNumbered(const Sql& into, const Sql& values, const Field& identity) const override;

  std::string ListTables() const override;
  std::vector<std::string> SessionSettings(std::chrono::milliseconds patience) const override;
  std::string SelectLogin() const override { return "SELECT SUSER_SNAME()"; }

 private:
  std::string ColumnDefinition(const Field& field) const override;
  std::string IdentifyingIndex() const override { return "UNIQUE CLUSTERED INDEX"; }
  std::string IndexColumn(const Field& field) const override { return field.name(); }
};

}  // namespace nomina
