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
// and trailing blanks as the server's do, and the indexes serve them. A text compared with a number
// is refused as a value that the database can't use.
void CompareTextsAsServer(std::vector<Token>& tokens, const Dialect& dialect);

// Makes each cast of a text column to an integer fail, as the server's does, on a row whose text
// is no number, for an engine that would make it 0. It throws DataError for the value where it
// can't tell: a cast to another number, or of anything but a plain column.
void CastTextsAsServer(std::vector<Token>& tokens);

// A date literal as the engine must get it; nothing for a text that the server takes for no date.
using DateLiteral = std::function<std::optional<std::string>(const std::string& literal)>;

// Makes each date mean what the server reads in it, for an engine that keeps dates as text. A
// literal that meets a date column, or any expression that stays a date (a COALESCE, a CASE, a
// CAST to a date, a subquery's value), in a comparison, IN, BETWEEN, an INSERT's values or an
// UPDATE's SET, is rewritten by `date_literal`, and a cast of a date to a date is dropped. Where
// `date_literal` finds no date, or a date meets anything else (a number, a text, LIKE,
// arithmetic, a function), it throws DataError for the value, as the server refuses it: compared
// as text, the date would admit other rows.
void WriteDatesAs(std::vector<Token>& tokens, const DateLiteral& date_literal);

// An expression of standard functions whose bytes order the text the Spanish way, whatever its
// case, accents and trailing blanks. It needs no collation of our own, so any tool can write the
// tables.
std::string SpanishSortKey(std::string_view operand);
// What both sides of a LIKE are compared as: case and accents folded as in that key, but each
// letter stays one, so that _ takes an Ñ, and trailing blanks count, as they do in the server's
// LIKE.
std::string SpanishPatternKey(std::string_view operand);
// What that expression makes of a text in SQLite, whose upper() changes only the letters of ASCII.
std::string SqliteSpanishSortKeyOf(std::string text);

}  // namespace nomina
