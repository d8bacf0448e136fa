#include "platform/database/translation.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "platform/database/error.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

// A field with this column's name, unless some table gives the name to another type.
std::optional<Field> ColumnNamed(const std::string& name) {
  static const auto columns = [] {
    std::map<std::string, std::optional<Field>> by_name;
    for (const Table* table : Table::All()) {
      for (const Field& field : table->fields()) {
        auto& known = by_name.try_emplace(field.name(), field).first->second;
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
};

class ComparisonFinder {
 public:
  explicit ComparisonFinder(const std::vector<Token>& tokens) : tokens_{tokens} {}

  // All the operands of the comparison that starts at `at`; none unless each is a plain text.
  std::vector<Operand> OperandsAt(std::size_t at) const {
    if (at > 0 && !IsAnyOf(tokens_[at - 1], {"WHERE", "AND", "OR", "NOT", "ON", "("})) return {};
    const std::optional left = OperandAt(at);
    if (!left) return {};
    std::size_t next = left->end;
    if (Has(next, {"=", "<>", "!=", "<", "<=", ">", ">="})) {
      const std::optional right = OperandAt(next + 1);
      return right ? std::vector{*left, *right} : std::vector<Operand>{};
    }
    if (Has(next, {"NOT"})) ++next;
    if (Has(next, {"BETWEEN"})) {
      const std::optional low = OperandAt(next + 1);
      if (!low || !Has(low->end, {"AND"})) return {};
      const std::optional high = OperandAt(low->end + 1);
      return high ? std::vector{*left, *low, *high} : std::vector<Operand>{};
    }
    if (!Has(next, {"IN"}) || !Has(next + 1, {"("})) return {};

    const bool subquery = Has(next + 2, {"SELECT"});
    std::vector operands{*left};
    next += subquery ? 3 : 2;
    while (const std::optional item = OperandAt(next)) {
      next = item->end + 1;
      operands.push_back(*item);
      if (Has(item->end, {subquery ? "FROM" : ")"})) return operands;
      if (!Has(item->end, {","})) break;
    }
    return {};
  }

 private:
  bool Has(std::size_t at, std::initializer_list<std::string_view> words) const {
    return at < tokens_.size() && IsAnyOf(tokens_[at], words);
  }

  std::optional<Operand> OperandAt(std::size_t at) const {
    const std::size_t last = Has(at + 1, {"."}) ? at + 2 : at;
    if (last >= tokens_.size() || Has(last + 1, {"+", "||", "(", ".", "COLLATE"})) return {};
    if (tokens_[last].kind == Token::Kind::Literal) return Operand{at, last + 1};
    const std::optional column = ColumnNamed(tokens_[last].Name());
    if (!IsOfType(column, FieldType::Text) && !IsOfType(column, FieldType::Date)) return {};
    return Operand{at, last + 1, column};
  }

  const std::vector<Token>& tokens_;
};

// Leaves `text` in the place of the tokens, without moving those behind them.
void Overwrite(std::vector<Token>& tokens, std::size_t begin, std::size_t end, std::string text) {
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
    const std::vector<Operand> operands = finder.OperandsAt(at);
    const auto with_column = std::ranges::find_if(
        operands, [](const Operand& each) { return IsOfType(each.column, FieldType::Text); });
    if (with_column == operands.end()) continue;
    for (const Operand& operand : operands) {
      std::string text;
      for (std::size_t i = operand.begin; i < operand.end; ++i) text += tokens[i].text;
      Overwrite(tokens, operand.begin, operand.end, dialect.Comparable(*with_column->column, text));
    }
  }
}

namespace {

// The columns that an INSERT fills, in the order of its values; nothing where it is not known.
std::vector<std::optional<Field>> InsertedColumns(const std::vector<Token>& tokens,
                                                  std::size_t& at) {
  const std::size_t named = at < tokens.size() && tokens[at].Is("INTO") ? at + 1 : at;
  const Table* table = named < tokens.size() ? Table::Named(tokens[named].Name()) : nullptr;
  if (table == nullptr) return {};
  at = named + 1;
  std::vector<std::optional<Field>> columns;
  if (at < tokens.size() && tokens[at].Is("(")) {
    for (++at; at < tokens.size() && !tokens[at].Is(")"); ++at) {
      if (tokens[at].Is(",")) continue;
      const auto field = std::ranges::find_if(table->fields(), [&](const Field& each) {
        return SameText(each.name(), tokens[at].Name());
      });
      columns.push_back(field == table->fields().end() ? std::nullopt : std::optional{*field});
    }
    ++at;
  } else {
    columns.assign(table->fields().begin(), table->fields().end());
  }
  return columns;
}

// Each value of the list that starts at `at` and that is a lone literal, with its place in the
// list.
void ForEachLiteralValue(std::vector<Token>& tokens, std::size_t at,
                         const std::function<void(Token&, std::size_t)>& take) {
  int depth = 0;
  std::size_t place = 0;
  for (std::size_t begin = at;; ++at) {
    const bool end = at >= tokens.size();
    if (end || (depth == 0 && (IsAnyOf(tokens[at], {",", ")", "FROM"})))) {
      if (at == begin + 1 && tokens[begin].kind == Token::Kind::Literal) take(tokens[begin], place);
      if (end || !tokens[at].Is(",")) return;
      ++place;
      begin = at + 1;
    }
    depth += int{tokens[at].Is("(")} - int{tokens[at].Is(")")};
  }
}

}  // namespace

void WriteDatesAs(
    std::vector<Token>& tokens,
    const std::function<std::optional<std::string>(const std::string& literal)>& date_literal) {
  const auto write = [&](Token& literal) {
    const std::optional date = date_literal(literal.text);
    if (!date) throw DataError{DataError::Kind::Rejected, "No es una fecha: " + literal.text + "."};
    literal.text = *date;
  };
  const ComparisonFinder finder{tokens};
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    std::vector<Operand> operands = finder.OperandsAt(at);
    if (std::ranges::none_of(
            operands, [](const Operand& each) { return IsOfType(each.column, FieldType::Date); })) {
      continue;
    }
    for (const Operand& operand : operands) {
      if (tokens[operand.begin].kind == Token::Kind::Literal) write(tokens[operand.begin]);
    }
  }

  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (!tokens[at].Is("INSERT")) continue;
    const std::vector columns = InsertedColumns(tokens, ++at);
    if (at >= tokens.size()) return;
    const bool values = tokens[at].Is("VALUES");
    if (!values && !tokens[at].Is("SELECT")) continue;
    ForEachLiteralValue(tokens, at + (values ? 2 : 1), [&](Token& literal, std::size_t place) {
      if (place >= columns.size() || !IsOfType(columns[place], FieldType::Date)) return;
      literal.text = date_literal(literal.text).value_or(literal.text);
    });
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

}  // namespace

std::string SpanishSortKey(std::string_view operand) {
  static const std::string calls = [] {
    std::string text;
    for (std::size_t i = 0; i < kFoldedLetters.size(); ++i) text += "replace(";
    return text + "upper(rtrim(coalesce(";
  }();
  static const std::string replacements = [] {
    std::string text;
    for (const auto& [letter, folded] : kFoldedLetters) {
      text.append(",'").append(letter).append("','").append(folded).append("')");
    }
    return text;
  }();
  std::string key = calls;
  return key.append(operand).append(",'')))").append(replacements);
}

std::string SqliteSpanishSortKeyOf(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  for (const auto& [letter, folded] : kFoldedLetters) text = Replace(text, letter, folded);
  return text;
}

}  // namespace nomina
