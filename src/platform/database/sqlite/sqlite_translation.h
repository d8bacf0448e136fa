// SQL Server's statements and conditions as SQLite must get them to mean the same. Each expression
// is given its type from the tables' columns, the literals and the functions, and where two types
// meet that the server would not compare as they stand, or the reader knows no name, function or
// construct, DataError is thrown: SQLite's own reading would take any value for true, compare a
// text with a number and texts byte for byte, and so admit rows that the server hides.
#pragma once

#include <functional>
#include <string>

#include "platform/database/sql_tree.h"
#include "platform/database/table.h"

namespace nomina {

// What a DATABASE..TABLE stands for in SQLite.
using DatabaseReference =
    std::function<std::string(const std::string& database, const std::string& table)>;

std::string SqliteStatement(SqlStatement statement, const DatabaseReference& reference);
// A condition on `table`'s rows; it must be a test.
std::string SqliteCondition(SqlExpression condition, const Table& table,
                            const DatabaseReference& reference);

// A date literal as SQLite keeps it, 'yyyy-mm-dd'; nothing for a text that the server takes for no
// date.
std::optional<std::string> IsoDateLiteral(const std::string& literal);

}  // namespace nomina
