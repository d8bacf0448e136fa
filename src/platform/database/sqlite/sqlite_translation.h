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

// What each connection registers to fold a text that no index holds, as `SqliteSpanishSortKeyOf`
// and `SqlitePatternKeyOf` do, and NULL as NULL: the expressions of standard functions would,
// nested in one another, go past the depth that SQLite's parser takes. No table or index uses them,
// so that any tool still reads and writes the files.
inline constexpr const char* kSortKeyFunction = "spanish_key";
inline constexpr const char* kPatternKeyFunction = "spanish_pattern_key";

// A date literal as SQLite keeps it, 'yyyy-mm-dd'; nothing for a text that the server takes for no
// date.
std::optional<std::string> IsoDateLiteral(const std::string& literal);

}  // namespace nomina
