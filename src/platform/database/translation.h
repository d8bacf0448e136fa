// What a dialect needs to make SQL Server's statements mean the same on another engine. Literals
// are passed on as they stand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/dialect.h"

namespace nomina {

// Replaces each DATABASE..TABLE by what `reference` makes of the two names.
void ReplaceDatabaseReferences(
    std::vector<Token>& tokens,
    const std::function<std::string(const std::string& database, const Token& table)>& reference);

// Puts both sides of each comparison of a text column, IN and BETWEEN included, into the dialect's
// comparable form. They then ignore case and trailing blanks as the server's do, and the indexes
// serve them.
void CompareTextsAsServer(std::vector<Token>& tokens, const Dialect& dialect);

// Rewrites, by `date_literal`, each literal that is compared with a date column or that an INSERT
// puts into one: the server reads a date in it, whatever the engine would. Where `date_literal`
// finds none, a comparison is refused with DataError, as the server refuses it, and an INSERT
// keeps the literal for the engine to judge.
void WriteDatesAs(
    std::vector<Token>& tokens,
    const std::function<std::optional<std::string>(const std::string& literal)>& date_literal);

// An expression of standard functions whose bytes order the text the Spanish way, whatever its
// case, accents and trailing blanks. It needs no collation of our own, so any tool can write the
// tables.
std::string SpanishSortKey(std::string_view operand);
// What that expression makes of a text in SQLite, whose upper() changes only the letters of ASCII.
std::string SqliteSpanishSortKeyOf(std::string text);

}  // namespace nomina
