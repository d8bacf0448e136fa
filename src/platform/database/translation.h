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
// comparable form, and those of a LIKE into the pattern key below. They then ignore case, accents
// and trailing blanks as the server's do, and the indexes serve them.
void CompareTextsAsServer(std::vector<Token>& tokens, const Dialect& dialect);

// An expression of standard functions whose bytes order the text the Spanish way, whatever its
// case, accents and trailing blanks. It needs no collation of our own, so any tool can write the
// tables.
std::string SpanishSortKey(std::string_view operand);
// What both sides of a LIKE are compared as: case and accents folded as in that key, but each
// letter stays one, so that _ takes an Ñ, and trailing blanks count, as they do in the server's
// LIKE.
std::string SpanishPatternKey(std::string_view operand);
// What those expressions make of a text in SQLite, whose upper() changes only the letters of
// ASCII.
std::string SqliteSpanishSortKeyOf(std::string text);
std::string SqlitePatternKeyOf(std::string text);

}  // namespace nomina
