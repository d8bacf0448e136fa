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
  bool number = false;
};

class ComparisonFinder {
 public:
  explicit ComparisonFinder(const std::vector<Token>& tokens) : tokens_{tokens} {}

  // All the operands of the comparison that starts at `at`; none unless each is a plain text.
  // `pattern` tells a LIKE.
  std::vector<Operand> OperandsAt(std::size_t at, bool& pattern) const {
    pattern = false;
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
    next += subquery ? 3 : 2;
    while (const std::optional item = OperandAt(next)) {
      next = item->end + 1;
      operands.push_back(*item);
      if (Has(item->end, {")"}) || (subquery && Has(item->end, {"FROM"}))) return operands;
      if (!Has(item->end, {","})) break;
    }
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

namespace {

bool IsTextColumn(const std::vector<Token>& tokens, std::size_t at) {
  const Token& token = tokens[at];
  if (token.kind != Token::Kind::Word && token.kind != Token::Kind::Delimited) return false;
  // A table's name before its column's, or a function's.
  if (at + 1 < tokens.size() && IsAnyOf(tokens[at + 1], {".", "("})) return false;
  return IsOfType(ColumnNamed(token.Name()), FieldType::Text);
}

// The server would make a number of a text column in arithmetic on every row, and fail on a row
// that holds none, or join it to another text with +; SQLite makes 0 of such a text, and
// PostgreSQL has no such operator. Refused everywhere, it shows the same rows, none, on every
// engine.
void RefuseTextsInArithmetic(const std::vector<Token>& tokens) {
  const auto arithmetic = [](const Token& token) {
    return IsAnyOf(token, {"+", "-", "*", "/", "%", "&", "|", "^", "~"});
  };
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (!IsTextColumn(tokens, at)) continue;
    std::size_t first = at;  // Of its name, with its table's.
    while (first >= 2 && tokens[first - 1].Is(".")) first -= 2;
    if ((first > 0 && arithmetic(tokens[first - 1])) ||
        (at + 1 < tokens.size() && arithmetic(tokens[at + 1]))) {
      throw DataError{
          DataError::Kind::BadData, "Un texto no es un número: " + Upper(tokens[at].Name()) + "."};
    }
  }
}

}  // namespace

void CompareTextsAsServer(std::vector<Token>& tokens, const Dialect& dialect) {
  RefuseTextsInArithmetic(tokens);
  const ComparisonFinder finder{tokens};
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    bool pattern = false;
    const std::vector<Operand> operands = finder.OperandsAt(at, pattern);
    const auto with_column = std::ranges::find_if(
        operands, [](const Operand& each) { return IsOfType(each.column, FieldType::Text); });
    if (with_column == operands.end()) continue;
    // The server would make a number of the text on every row, and refuse the condition on a row
    // that holds none; SQLite would compare the number's digits as a text, and PostgreSQL refuses
    // the comparison. Refused everywhere, it shows the same rows, none, on every engine.
    if (std::ranges::any_of(operands, &Operand::number)) {
      throw DataError{
          DataError::Kind::BadData,
          "Un texto se compara solo con otro texto: " + with_column->column->name() + "."};
    }
    for (const Operand& operand : operands) {
      std::string text;
      for (std::size_t i = operand.begin; i < operand.end; ++i) text += tokens[i].text;
      Overwrite(tokens, operand.begin, operand.end,
                pattern ? SpanishPatternKey(text) : dialect.Comparable(*with_column->column, text));
    }
  }
}

namespace {

constexpr std::string_view kDateTypes[] = {"DATE", "DATETIME", "SMALLDATETIME", "DATETIME2"};

// The digits that a text may have to fit each integer type on every engine.
std::optional<int> IntegerDigits(const Token& type) {
  if (type.Is("SMALLINT")) return 4;
  if (type.Is("INT") || type.Is("INTEGER")) return 9;
  if (type.Is("BIGINT")) return 18;
  return std::nullopt;
}

bool IsTextType(const Token& type) {
  return IsAnyOf(type, {"CHAR", "VARCHAR", "NCHAR", "NVARCHAR", "TEXT", "NTEXT"});
}

// The index of the token at `at`'s depth that is one of `words`, from `at` on; none past a
// parenthesis that closes that depth.
std::optional<std::size_t> AtSameDepth(const std::vector<Token>& tokens, std::size_t at,
                                       std::initializer_list<std::string_view> words) {
  for (int depth = 0; at < tokens.size(); ++at) {
    if (depth == 0 && IsAnyOf(tokens[at], words)) return at;
    depth += int{tokens[at].Is("(")} - int{tokens[at].Is(")")};
    if (depth < 0) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void CastTextsAsServer(std::vector<Token>& tokens) {
  for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
    if (!tokens[at].Is("CAST") || !tokens[at + 1].Is("(")) continue;
    const std::optional as = AtSameDepth(tokens, at + 2, {"AS"});
    if (!as || *as + 1 >= tokens.size()) continue;
    const std::optional close = AtSameDepth(tokens, *as + 1, {")"});
    if (!close) continue;
    const Token& type = tokens[*as + 1];
    if (IsTextType(type) ||
        std::ranges::any_of(kDateTypes, [&](auto each) { return type.Is(each); })) {
      continue;  // A text stays one; a date is the dates' own affair.
    }
    bool holds_text = false;
    for (std::size_t i = at + 2; i < *as; ++i) holds_text = holds_text || IsTextColumn(tokens, i);
    if (!holds_text) continue;
    // A plain column, perhaps with its table's name, made an integer without parameters.
    bool plain = (*as - at - 2) % 2 == 1 && IsTextColumn(tokens, *as - 1);
    for (std::size_t i = at + 3; plain && i < *as; i += 2) plain = tokens[i].Is(".");
    const std::optional digits = IntegerDigits(type);
    if (!plain || !digits || *close != *as + 2) {
      throw DataError{DataError::Kind::BadData,
                      "Un texto se convierte en número solo si es una "
                      "columna y el número, entero."};
    }
    std::string value;
    for (std::size_t i = at + 2; i < *as; ++i) value += tokens[i].text;
    // Only a row whose text is all digits, and few enough for the type, gives its number; any
    // other fails the statement by an overflow, as the server fails it where SQLite made it 0.
    tokens[at].text =
        "CASE WHEN " + value + " IS NULL OR (" + value + " <> '' AND " + value +
        " NOT GLOB '*[^0-9]*' AND length(" + value + ") <= " + std::to_string(*digits) +
        ") THEN CAST";
    tokens[*close].text = ") ELSE abs(-9223372036854775807 - 1) END";
  }
}

namespace {

// What an expression holds, as far as dates go, and whether it is a text column or a number.
struct Reading {
  enum class Sort { Date, Literal, Null, Text, Number, Other };
  Sort sort = Sort::Other;
  // The tokens of a lone literal, perhaps in parentheses, or of those that stand for one another
  // in the SELECTs of a UNION.
  std::vector<std::size_t> literals;

  bool Is(Sort other) const { return sort == other; }
};
using Sort = Reading::Sort;

// Reads a statement or condition as far as it needs to know what each date meets. It is lenient
// about everything else, which the engine judges, but it lets no date reach a place whose meaning
// it can't tell: there SQLite would compare the ISO text where the server compares dates. Nor does
// it let a text column meet a number, which SQLite would compare as texts or add as 0, where the
// server makes a number of the text on every row and fails on one that holds none.
class DateReader {
 public:
  DateReader(std::vector<Token>& tokens, const DateLiteral& date_literal)
      : tokens_{tokens}, date_literal_{date_literal}, dropped_(tokens.size()) {}

  void Read() {
    Clauses(false);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      if (dropped_[i]) continue;
      if (kept != i) tokens_[kept] = std::move(tokens_[i]);
      ++kept;
    }
    tokens_.resize(kept);
  }

 private:
  // As the server refuses a value that it can't convert, so that a list under the condition shows
  // no rows, as it does for a condition that the server refuses.
  [[noreturn]] static void Refuse(const std::string& reason) {
    throw DataError{DataError::Kind::BadData, reason};
  }

  bool Has(std::initializer_list<std::string_view> words, std::size_t ahead = 0) const {
    return at_ + ahead < tokens_.size() && IsAnyOf(tokens_[at_ + ahead], words);
  }
  bool Skip(std::initializer_list<std::string_view> words) {
    if (!Has(words)) return false;
    ++at_;
    return true;
  }
  bool AtName(std::size_t ahead = 0) const {
    if (at_ + ahead >= tokens_.size()) return false;
    const Token& token = tokens_[at_ + ahead];
    return token.kind == Token::Kind::Delimited ||
           (token.kind == Token::Kind::Word && token.text.front() > '9');
  }
  bool AtSubquery() const { return Has({"("}) && Has({"SELECT"}, 1); }

  // A statement, or a condition alone, up to the parenthesis that closes it if it is `nested`.
  // Answers what the items of its first SELECT hold.
  std::vector<Reading> Clauses(bool nested) {
    std::vector<Reading> first_items;
    std::vector<Reading> items;
    bool selected = false;  // Whether a SELECT's items are known.
    bool listing = false;   // Within the items of a SELECT.
    bool condition = true;
    // The items of a later SELECT of a UNION stand for those of the first.
    const auto end_items = [&] {
      if (!listing) return;
      listing = false;
      if (!std::exchange(selected, true)) {
        first_items = items;
        return;
      }
      for (std::size_t i = 0; i < items.size() && i < first_items.size(); ++i) {
        Reading& first = first_items[i];
        if (first.Is(Sort::Literal) && items[i].Is(Sort::Literal)) {
          first.literals.insert(
              first.literals.end(), items[i].literals.begin(), items[i].literals.end());
          continue;
        }
        Meet(first, items[i]);
        if (first.Is(Sort::Literal) || first.Is(Sort::Null)) first = items[i];
      }
    };
    while (at_ < tokens_.size()) {
      if (Has({")"})) {
        if (nested) break;
        ++at_;
        continue;
      }
      if (Has({"INSERT"})) {
        Insert(nested);
        continue;
      }
      if (Has({"FROM", "WHERE", "ON", "HAVING", "ORDER", "GROUP", "SET", "UPDATE", "DELETE",
               "UNION", "EXCEPT", "INTERSECT", "SELECT"})) {
        end_items();
        condition = Has({"WHERE", "ON", "HAVING"});
        listing = Has({"SELECT"});
        items.clear();
      }
      if (Skip({"TOP"})) {
        Primary();
        continue;
      }
      if (AtClauseWord() || Has({",", "*"})) {
        ++at_;
        continue;
      }
      if (AtSubquery()) {
        ++at_;
        Clauses(true);
        Skip({")"});
        continue;
      }
      const std::size_t begin = at_;
      const Reading item = Expression();
      if (condition) Condition(item);
      if (listing) {
        items.push_back(item);
        if (Skip({"AS"}) || (AtName() && !AtClauseWord())) ++at_;  // Its alias.
      }
      if (at_ == begin) ++at_;
    }
    end_items();
    return first_items;
  }

  bool AtClauseWord() const {
    static constexpr std::string_view kWords[] = {
        "SELECT", "DISTINCT", "ALL",   "FROM",   "WHERE",  "GROUP",     "BY",     "HAVING",
        "ORDER",  "ASC",      "DESC",  "UNION",  "EXCEPT", "INTERSECT", "UPDATE", "SET",
        "DELETE", "INTO",     "JOIN",  "INNER",  "OUTER",  "CROSS",     "FULL",   "ON",
        "AS",     "WITH",     "APPLY", "VALUES", "LEFT",   "RIGHT"};
    if (at_ >= tokens_.size() || tokens_[at_].kind != Token::Kind::Word) return false;
    // LEFT(…) and RIGHT(…) are functions.
    if (Has({"LEFT", "RIGHT"}) && Has({"("}, 1)) return false;
    return std::ranges::any_of(
        kWords, [&](std::string_view word) { return tokens_[at_].Is(word); });
  }

  // The columns of an INSERT take its values in order: a date column takes a date.
  void Insert(bool nested) {
    ++at_;
    Skip({"INTO"});
    const Table* table = nullptr;
    while (AtName()) {
      table = Table::Named(tokens_[at_++].Name());
      if (!Skip({".", ".."})) break;
    }
    std::vector<std::optional<Field>> columns;
    if (Has({"("}) && !AtSubquery()) {
      for (++at_; at_ < tokens_.size() && !Skip({")"}); ++at_) {
        if (Has({","}) || table == nullptr) continue;
        const auto field = std::ranges::find_if(table->fields(), [&](const Field& each) {
          return SameText(each.name(), tokens_[at_].Name());
        });
        columns.push_back(field == table->fields().end() ? std::nullopt : std::optional{*field});
      }
    } else if (table != nullptr) {
      columns.assign(table->fields().begin(), table->fields().end());
    }
    const auto fill = [&](const std::vector<Reading>& values) {
      for (std::size_t i = 0; i < values.size() && i < columns.size(); ++i) {
        Fill(columns[i], values[i]);
      }
    };
    if (!Skip({"VALUES"})) {
      fill(Clauses(nested));
      return;
    }
    do {
      if (!Skip({"("})) return;
      std::vector<Reading> values{Expression()};
      while (Skip({","})) values.push_back(Expression());
      Skip({")"});
      fill(values);
    } while (Skip({","}));
  }

  void Fill(const std::optional<Field>& column, const Reading& value) {
    if (!column) return;
    if (IsOfType(column, FieldType::Date)) {
      Meet({Sort::Date}, value);
    } else if (value.Is(Sort::Date)) {
      Refuse("Una fecha no cabe en " + column->name() + ".");
    }
  }

  // A condition's operand must be a condition.
  static void Condition(const Reading& reading) {
    if (reading.Is(Sort::Date)) Refuse("Una fecha no es una condición.");
  }

  // Two things that are compared, or of which one stands for the other.
  void Meet(const Reading& one, const Reading& other) {
    if ((one.Is(Sort::Text) && other.Is(Sort::Number)) ||
        (one.Is(Sort::Number) && other.Is(Sort::Text))) {
      Refuse("Un texto se compara solo con otro texto.");
    }
    if (one.Is(Sort::Date) == other.Is(Sort::Date)) return;
    const Reading& rest = one.Is(Sort::Date) ? other : one;
    if (rest.Is(Sort::Literal)) {
      for (const std::size_t at : rest.literals) {
        Token& literal = tokens_[at];
        const std::optional date = date_literal_(literal.text);
        if (!date) Refuse("No es una fecha: " + literal.text + ".");
        literal.text = *date;
      }
    } else if (!rest.Is(Sort::Null)) {
      Refuse("Una fecha se compara solo con otra fecha.");
    }
  }

  // What some values become together, as COALESCE or CASE joins them: a date, if any is.
  Reading Unite(const std::vector<Reading>& values) {
    const bool dates = std::ranges::any_of(values, [](auto& each) { return each.Is(Sort::Date); });
    if (!dates) return {};
    for (const Reading& value : values) Meet({Sort::Date}, value);
    return {Sort::Date};
  }

  Reading Expression() {
    Reading reading = Conjunction();
    while (Skip({"OR"})) {
      Condition(reading);
      Condition(Conjunction());
      reading = {};
    }
    return reading;
  }

  Reading Conjunction() {
    Reading reading = Negation();
    while (Skip({"AND"})) {
      Condition(reading);
      Condition(Negation());
      reading = {};
    }
    return reading;
  }

  Reading Negation() {
    if (!Skip({"NOT"})) return Predicate();
    Condition(Negation());
    return {};
  }

  Reading Predicate() {
    Reading left = Arithmetic();
    if (Skip({"=", "<>", "!=", "<", "<=", ">", ">="})) {
      Meet(left, Arithmetic());
      return {};
    }
    if (Has({"IS"})) {
      at_ += Has({"NOT"}, 1) ? 3 : 2;
      return {};
    }
    if (Has({"NOT"}) && Has({"BETWEEN", "IN", "LIKE"}, 1)) ++at_;
    if (Skip({"BETWEEN"})) {
      Meet(left, Arithmetic());
      Skip({"AND"});
      Meet(left, Arithmetic());
      return {};
    }
    if (Skip({"LIKE"})) {
      const Reading pattern = Arithmetic();
      if (left.Is(Sort::Date) || pattern.Is(Sort::Date)) Refuse("Una fecha no es un texto.");
      if (Skip({"ESCAPE"})) Arithmetic();
      return {};
    }
    if (Has({"IN"}) && Has({"("}, 1)) {
      ++at_;
      if (AtSubquery()) {
        Meet(left, Subquery());
        return {};
      }
      for (const Reading& item : List()) Meet(left, item);
      return {};
    }
    return left;
  }

  // Numbers, and texts joined by ||: no date is either, and a text column no number.
  Reading Arithmetic() {
    Reading reading = Unary();
    while (Has({"+", "-", "*", "/", "%", "||", "&", "|", "^"})) {
      const bool joins = Has({"||"});
      ++at_;
      const Reading right = Unary();
      if (reading.Is(Sort::Date) || right.Is(Sort::Date)) Refuse("Una fecha no es un número.");
      if (!joins && (reading.Is(Sort::Text) || right.Is(Sort::Text))) {
        Refuse("Un texto no es un número.");
      }
      reading = joins ? Reading{} : Reading{Sort::Number};
    }
    return reading;
  }

  Reading Unary() {
    if (Skip({"-", "+", "~"})) {
      const Reading value = Unary();
      if (value.Is(Sort::Date)) Refuse("Una fecha no es un número.");
      if (value.Is(Sort::Text)) Refuse("Un texto no es un número.");
      return {Sort::Number};
    }
    Reading reading = Primary();
    if (Skip({"COLLATE"})) {
      ++at_;
      if (reading.Is(Sort::Date)) Refuse("Una fecha no es un texto.");
      reading = {};
    }
    return reading;
  }

  // The items, separated by commas, between the parenthesis at hand and the one that closes it.
  // Where anything else stands between them, what it is can't be told: none is a date.
  std::vector<Reading> List() {
    ++at_;
    std::vector<Reading> items;
    bool told = true;
    while (at_ < tokens_.size() && !Has({")"})) {
      const std::size_t begin = at_;
      items.push_back(Expression());
      if (Skip({","}) || Has({")"})) continue;
      told = false;
      if (at_ == begin) ++at_;
    }
    Skip({")"});
    if (told) return items;
    if (std::ranges::any_of(items, [](auto& each) { return each.Is(Sort::Date); })) {
      Refuse("Una fecha está donde no se sabe qué encuentra.");
    }
    return {{}, {}};
  }

  // The single value of a subquery's SELECT, from its opening parenthesis to its closing one.
  Reading Subquery() {
    ++at_;
    const std::vector<Reading> items = Clauses(true);
    Skip({")"});
    // The server makes a text of a literal there, before it meets anything.
    return items.size() == 1 && !items.front().Is(Sort::Literal) ? items.front() : Reading{};
  }

  Reading Primary() {
    if (at_ >= tokens_.size()) return {};
    const Token& token = tokens_[at_];
    if (token.kind == Token::Kind::Literal) return {Sort::Literal, {at_++}};
    if (AtSubquery()) return Subquery();
    if (Has({"("})) {
      const std::vector<Reading> items = List();
      if (items.size() == 1) return items.front();
      // Compared as a row, each would meet another that is not told apart here.
      if (std::ranges::any_of(items, [](auto& each) { return each.Is(Sort::Date); })) {
        Refuse("Una fecha está donde no se sabe qué encuentra.");
      }
      return {};
    }
    if (Skip({"NULL"})) return {Sort::Null};
    if (Skip({"CASE"})) return Case();
    if (Skip({"EXISTS"})) {
      Subquery();
      return {};
    }
    if (Has({"ANY", "SOME", "ALL"}) && Has({"("}, 1)) {
      ++at_;
      return Subquery();
    }
    if (token.kind == Token::Kind::Word && token.text.front() <= '9') {  // A number.
      ++at_;
      if (Has({"."}) && at_ + 1 < tokens_.size() && !AtName(1)) at_ += 2;
      return {Sort::Number};
    }
    if (!AtName() || (IsReservedWord(token.text) && !Has({"("}, 1) &&
                      !Has({"CURRENT_DATE", "CURRENT_TIMESTAMP", "CURRENT_TIME"}))) {
      return {};  // Not an operand, but what follows one.
    }
    std::size_t name = at_++;
    while (Has({".", ".."}) && (AtName(1) || Has({"*"}, 1))) {
      at_ += 2;
      name = at_ - 1;
    }
    if (Has({"("})) return Call(name);
    const std::optional column = ColumnNamed(tokens_[name].Name());
    if (IsOfType(column, FieldType::Date)) return {Sort::Date};
    return IsOfType(column, FieldType::Text) ? Reading{Sort::Text} : Reading{};
  }

  // A date passes only through the functions that keep it a date.
  Reading Call(std::size_t name) {
    const Token& function = tokens_[name];
    if (function.Is("CAST")) {
      ++at_;
      return Cast(name);
    }
    if (Has({"*"}, 1) && Has({")"}, 2)) {
      at_ += 3;
      return function.Is("COUNT") ? Reading{Sort::Number} : Reading{};
    }
    if (Has({"DISTINCT", "ALL"}, 1)) ++at_;  // The list then starts behind it.
    const std::vector<Reading> arguments = List();
    if (IsAnyOf(function, {"COALESCE", "ISNULL", "NULLIF"})) return Unite(arguments);
    if (IsAnyOf(function, {"MAX", "MIN"}) && arguments.size() == 1) return arguments.front();
    // date(…), where the server knows it, is a cast to a date.
    if (function.Is("DATE") && arguments.size() == 1) return AsDate(name, at_ - 1, arguments[0]);
    if (function.Is("COUNT")) return {Sort::Number};
    if (std::ranges::any_of(arguments, [](auto& each) { return each.Is(Sort::Date); })) {
      Refuse("Una fecha no es argumento de " + function.text + ".");
    }
    return {};
  }

  // A date made a date is itself: SQLite would make it a number. Any other cast of a date, or a
  // text made a date, it can't tell.
  Reading Cast(std::size_t name) {
    const Reading value = Expression();
    const std::size_t as = at_;
    // Anything between the value and its type would be skipped unread.
    if (!Skip({"AS"})) Refuse("Falta AS en una conversión.");
    const bool to_date =
        at_ < tokens_.size() &&
        std::ranges::any_of(kDateTypes, [&](auto type) { return tokens_[at_].Is(type); });
    const bool to_text = at_ < tokens_.size() && IsTextType(tokens_[at_]);
    for (int depth = 0; at_ < tokens_.size() && (depth > 0 || !Has({")"})); ++at_) {
      depth += int{Has({"("})} - int{Has({")"})};
    }
    Skip({")"});
    if (!to_date) {
      if (value.Is(Sort::Date)) Refuse("Una fecha solo se convierte en fecha.");
      // A text made a text is one, as a column is; made anything else, a number.
      return to_text ? Reading{Sort::Text} : Reading{Sort::Number};
    }
    return AsDate(name, as, value);
  }

  // The value made a date: the call from `name` to its parenthesis and from `rest` to its end
  // give way to the value's own parentheses.
  Reading AsDate(std::size_t name, std::size_t rest, const Reading& value) {
    if (value.Is(Sort::Null)) return value;
    Meet({Sort::Date}, value);
    dropped_[name] = true;
    for (std::size_t i = rest; i + 1 < at_; ++i) dropped_[i] = true;
    return {Sort::Date};
  }

  Reading Case() {
    std::optional<Reading> subject;
    if (!Has({"WHEN"})) subject = Expression();
    std::vector<Reading> results;
    while (Skip({"WHEN"})) {
      const Reading when = Expression();
      if (subject) {
        Meet(*subject, when);
      } else {
        Condition(when);
      }
      Skip({"THEN"});
      results.push_back(Expression());
    }
    if (Skip({"ELSE"})) results.push_back(Expression());
    Skip({"END"});
    return Unite(results);
  }

  std::vector<Token>& tokens_;
  const DateLiteral& date_literal_;
  std::vector<bool> dropped_;
  std::size_t at_ = 0;
};

}  // namespace

void WriteDatesAs(std::vector<Token>& tokens, const DateLiteral& date_literal) {
  DateReader{tokens, date_literal}.Read();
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

namespace {

// Upper case, and the accented letters folded by nested replace() calls, as the server's
// accent-blind collation compares them. The text must stay as it is: the indexes hold it.
std::string Folded(std::string_view inner, bool keep_enye) {
  std::string key;
  for (std::size_t i = 0; i < kFoldedLetters.size(); ++i) key += "replace(";
  key.append("upper(").append(inner).append(")");
  for (const auto& [letter, folded] : kFoldedLetters) {
    const std::string_view kept = keep_enye && folded == "N~" ? "Ñ" : folded;
    key.append(",'").append(letter).append("','").append(kept).append("')");
  }
  return key;
}

}  // namespace

std::string SpanishSortKey(std::string_view operand) {
  return Folded("rtrim(coalesce(" + std::string{operand} + ",''))", false);
}

std::string SpanishPatternKey(std::string_view operand) {
  return Folded("coalesce(" + std::string{operand} + ",'')", true);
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
