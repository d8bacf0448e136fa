/*
 * Rewrites the tokens of a statement so that another engine finds the tables and compares texts as
 * the server does. `CompareTextsAsServer` looks for simple comparisons with a text column and puts
 * a key in the place of each operand; whatever the finder does not recognise whole stays as it
 * was. Sort keys and LIKE keys exist both as SQL expressions and as C++ functions, which share one
 * table of letters so that they agree.
 */
#include "platform/database/translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/database/error.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

// A field with this column's name, unless some table gives the name to another type.
std::optional<Field> ColumnNamed(const std::string& name) {
  // Built at the first call, so a table declared later is not seen.
  static const auto columns = [] {
    std::map<std::string, std::optional<Field>> by_name;
    for (const Table* table : Table::All()) {
      for (const Field& field : table->fields()) {
        auto& known = by_name.try_emplace(field.name(), field).first->second;
        // An emptied entry stays in the map, so that a third table with the name cannot bring it
        // back.
        if (known && known->type() != field.type()) known.reset();
      }
    }
    return by_name;
  }();
  const auto column = columns.find(Upper(name));
  return column == columns.end() ? std::nullopt : column->second;
}

bool IsOfType(const std::optional<Field>& column, FieldType type) {
  return column && column->type() == type;
}

bool IsAnyOf(const Token& token, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return token.Is(word); });
}

// A literal, or a text or date column with its table's name if it has one: the tokens
// [begin, end).
struct Operand {
  std::size_t begin;
  std::size_t end;
  std::optional<Field> column;
  bool number = false;
};

class ComparisonFinder {
 public:
  explicit ComparisonFinder(const std::vector<Token>& tokens) : tokens_{tokens} {}

  // All the operands of the comparison that starts at `at`; none unless each is a plain text.
  // `pattern` tells a LIKE.
  std::vector<Operand> OperandsAt(std::size_t at, bool& pattern) const {
    pattern = false;
    // Elsewhere, as at the B of `A + B = 'x'`, the operand would be the tail of a longer
    // expression.
    if (at > 0 && !IsAnyOf(tokens_[at - 1], {"WHERE", "AND", "OR", "NOT", "ON", "("})) return {};
    const std::optional left = OperandAt(at);
    if (!left) return {};
    std::size_t next = left->end;
    if (Has(next, {"=", "<>", "!=", "<", "<=", ">", ">="})) {
      const std::optional right = OperandAt(next + 1);
      return right ? std::vector{*left, *right} : std::vector<Operand>{};
    }
    if (Has(next, {"NOT"})) ++next;
    if (Has(next, {"LIKE"})) {
      const std::optional right = OperandAt(next + 1);
      pattern = right.has_value();
      return right ? std::vector{*left, *right} : std::vector<Operand>{};
    }
    if (Has(next, {"BETWEEN"})) {
      const std::optional low = OperandAt(next + 1);
      if (!low || !Has(low->end, {"AND"})) return {};
      const std::optional high = OperandAt(low->end + 1);
      return high ? std::vector{*left, *low, *high} : std::vector<Operand>{};
    }
    if (!Has(next, {"IN"}) || !Has(next + 1, {"("})) return {};

    const bool subquery = Has(next + 2, {"SELECT"});
    std::vector operands{*left};
    // For `X IN ('A', 'B')`, tokens 0 to 6, reading starts at 3, goes on at 5 past the comma and
    // ends at the bracket in 6 with three operands. In a subquery only the selected column is
    // taken; its WHERE is met later, as the caller advances.
    next += subquery ? 3 : 2;
    while (const std::optional item = OperandAt(next)) {
      next = item->end + 1;
      operands.push_back(*item);
      if (Has(item->end, {")"}) || (subquery && Has(item->end, {"FROM"}))) return operands;
      if (!Has(item->end, {","})) break;
    }
    // One item that is no plain operand drops the whole list, since folding only some would
    // compare keys with raw texts.
    return {};
  }

 private:
  bool Has(std::size_t at, std::initializer_list<std::string_view> words) const {
    return at < tokens_.size() && IsAnyOf(tokens_[at], words);
  }

  bool IsNumber(std::size_t at) const {
    return at < tokens_.size() && tokens_[at].kind == Token::Kind::Word &&
           std::isdigit(static_cast<unsigned char>(tokens_[at].text.front())) != 0;
  }

  std::optional<Operand> OperandAt(std::size_t at) const {
    const bool signed_number = Has(at, {"-", "+"}) && IsNumber(at + 1);
    const std::size_t first = signed_number ? at + 1 : at;  // Past the sign.
    const std::size_t last = Has(first + 1, {"."}) ? first + 2 : first;
    // With one of these behind it, the token is only part of a longer expression, or a function's
    // name.
    if (last >= tokens_.size() || Has(last + 1, {"+", "||", "(", ".", "COLLATE"})) return {};
    if (tokens_[last].kind == Token::Kind::Literal) return Operand{at, last + 1};
    if (signed_number || IsNumber(last)) {
      return Operand{.begin = at, .end = last + 1, .number = true};
    }
    const std::optional column = ColumnNamed(tokens_[last].Name());
    if (!IsOfType(column, FieldType::Text) && !IsOfType(column, FieldType::Date)) return {};
    return Operand{at, last + 1, column};
  }

  const std::vector<Token>& tokens_;
};

// Leaves `text` in the place of the tokens, without moving those behind them.
void Overwrite(std::vector<Token>& tokens, std::size_t begin, std::size_t end, std::string text) {
  // The emptied tokens keep every index valid, both for the loops walking the vector and for
  // operands already found.
  tokens[begin] = {Token::Kind::Symbol, std::move(text), true};
  for (std::size_t i = begin + 1; i < end; ++i) tokens[i] = {Token::Kind::Symbol};
}

}  // namespace

void ReplaceDatabaseReferences(
    std::vector<Token>& tokens,
    const std::function<std::string(const std::string& database, const Token& table)>& reference) {
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    if (tokens[i].Is("..")) {
      Overwrite(tokens, i - 1, i + 2, reference(tokens[i - 1].Name(), tokens[i + 1]));
    }
  }
}

void CompareTextsAsServer(std::vector<Token>& tokens, const Dialect& dialect) {
  const ComparisonFinder finder{tokens};
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    bool pattern = false;
    const std::vector<Operand> operands = finder.OperandsAt(at, pattern);
    // Literals or dates alone stay as they are. The first text column found is what the dialect
    // gets for all the operands, so that both sides are treated alike.
    const auto with_column = std::ranges::find_if(
        operands, [](const Operand& each) { return IsOfType(each.column, FieldType::Text); });
    // The engine itself refuses a text beside a number.
    if (with_column == operands.end() || std::ranges::any_of(operands, &Operand::number)) continue;
    for (const Operand& operand : operands) {
      std::string text;
      for (std::size_t i = operand.begin; i < operand.end; ++i) text += tokens[i].text;
      Overwrite(tokens, operand.begin, operand.end,
                pattern ? SpanishPatternKey(text) : dialect.Comparable(*with_column->column, text));
    }
  }
}

namespace {

// Ñ is a letter of its own, after every N.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kFoldedLetters{{
    {"á", "A"},
    {"é", "E"},
    {"í", "I"},
    {"ó", "O"},
    {"ú", "U"},
    {"ü", "U"},
    {"ñ", "N~"},
    {"Á", "A"},
    {"É", "E"},
    {"Í", "I"},
    {"Ó", "O"},
    {"Ú", "U"},
    {"Ü", "U"},
    {"Ñ", "N~"},
}};

// Upper case, and the accented letters folded by nested replace() calls, as the server's
// accent-blind collation compares them. The text must stay as it is: the indexes hold it.
std::string Folded(std::string_view inner, bool keep_enye) {
  std::string key;
  // The first pair ends up innermost. SQLite's upper() changes only ASCII, hence both cases in the
  // table: 'peña' becomes 'PEñA' and then 'PEN~A'.
  for (std::size_t i = 0; i < kFoldedLetters.size(); ++i) key += "replace(";
  key.append("upper(").append(inner).append(")");
  for (const auto& [letter, folded] : kFoldedLetters) {
    // In ASCII '~' comes after every letter, so 'AN~O' sorts after 'ANZ' and still before 'AO'.
    const std::string_view kept = keep_enye && folded == "N~" ? "Ñ" : folded;
    key.append(",'").append(letter).append("','").append(kept).append("')");
  }
  return key;
}

}  // namespace

// NULL gets the key of an empty text. Trailing spaces go because the server ignores them in an
// equality.
std::string SpanishSortKey(std::string_view operand) {
  return Folded("rtrim(coalesce(" + std::string{operand} + ",''))", false);
}

// Ñ stays one character, as `_` in a pattern matches exactly one and 'N~' would need two. Trailing
// spaces stay, as they can count in a LIKE.
std::string SpanishPatternKey(std::string_view operand) {
  return Folded("coalesce(" + std::string{operand} + ",'')", true);
}

namespace {

// Must give for a value what `Folded` gives in SQL, or keys from the two would not meet. Only
// ASCII is raised by hand, as SQLite's upper() does; the table handles the rest.
std::string SqliteFolded(std::string text, bool keep_enye) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  for (const auto& [letter, folded] : kFoldedLetters) {
    text = Replace(text, letter, keep_enye && folded == "N~" ? "Ñ" : folded);
  }
  return text;
}

}  // namespace

std::string SqliteSpanishSortKeyOf(std::string text) {
  // 'ANA  ' has its last letter at index 2 and is cut from 3. With nothing but spaces the search
  // gives npos, and npos + 1 wraps to 0, which empties the text.
  text.erase(text.find_last_not_of(' ') + 1);
  return SqliteFolded(std::move(text), false);
}

std::string SqlitePatternKeyOf(std::string text) { return SqliteFolded(std::move(text), true); }

}  // namespace nomina
