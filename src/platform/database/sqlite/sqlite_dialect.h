#pragma once

#include <filesystem>

#include "platform/database/dialect.h"

namespace nomina {

// The files "*.db" beside the main one stand for the other databases of a server.
class SqliteDialect final : public Dialect {
 public:
  explicit SqliteDialect(std::filesystem::path file) : file_{std::move(file)} {}

  // Lists the other databases by their files; the one at index N is to be attached as `Alias(N)`.
  Sql Translate(std::string_view server_sql) const override;
  static std::string Alias(std::size_t index) { return "other" + std::to_string(index); }

  std::string Comparable(const Field& field, std::string_view operand) const override;
  Sql ComparableValue(const Field& field, const Value& value) const override;
  Sql SelectLocked(const Table& table, const Sql& condition) const override;
  std::string ListTables() const override;

 private:
  Sql TranslateCondition(const Table& table, std::string_view condition) const override;
  std::string ColumnDefinition(const Field& field) const override;
  // What DATABASE..TABLE stands for, with the database among those that `sql` names.
  std::string Reference(const std::string& database, const std::string& table, Sql& sql) const;
  std::vector<std::filesystem::path> DatabaseFiles() const;
  std::string ListDatabases() const;

  std::filesystem::path file_;
};

}  // namespace nomina
