#include "platform/database/sqlite/sqlite_translation.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "platform/database/error.h"
#include "platform/database/translation.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

using Kind = SqlExpression::Kind;
using Type = SqlType;

[[noreturn]] void Refuse(const std::string& reason) {
  throw DataError{DataError::Kind::BadData, reason};
}
[[noreturn]] void Unknown(const std::string& reason) {
  throw DataError{DataError::Kind::Rejected, reason};
}

bool IsText(Type type) { return type == Type::Text || type == Type::Literal; }

std::string Unquoted(const std::string& name) {
  if (name.empty() || (name.front() != '[' && name.front() != '"')) return name;
  return Token{Token::Kind::Delimited, name}.Name();
}

std::string LiteralValue(const std::string& literal) {
  return Replace(literal.substr(1, literal.size() - 2), "''", "'");
}

Type TypeOf(const Field& field) {
  switch (field.type()) {
    case FieldType::Text: return Type::Text;
    case FieldType::Date: return Type::Date;
    case FieldType::Binary: return Type::Binary;
    default: return Type::Number;
  }
}

struct Column {
  std::string name;
  Type type;
};

struct Source {
  std::string name;  // Its alias, or its table's
  std::vector<Column> columns;
};

struct Scope {
  std::vector<Source> sources;
  const Scope* outer = nullptr;
};

std::vector<Column> ColumnsOf(const Table& table) {
  std::vector<Column> columns;
  for (const Field& field : table.fields()) columns.push_back({field.name(), TypeOf(field)});
  return columns;
}

// Where the values meet as one: compared, joined by CASE or COALESCE, or put in one column. A text
// meets no number, as the server would make a number of the text on every row and fail on one that
// holds none, where SQLite compares them as texts; and no date meets anything but a date, or a
// literal that the server reads as one, since SQLite keeps dates as ISO texts.
Type Unite(const std::vector<SqlExpression*>& values);

// Whether a CASE's operand is one of its results, rather than its subject or a WHEN.
bool IsResult(const SqlExpression& case_, std::size_t at) {
  if (case_.has_else && at + 1 == case_.operands.size()) return true;
  const std::size_t pairs = case_.has_subject ? 1 : 0;
  return at >= pairs && (at - pairs) % 2 == 1;
}

// A literal, or what holds only literals, read as a date.
void MakeDate(SqlExpression& value) {
  if (value.type != Type::Literal) return;
  value.type = Type::Date;
  if (value.kind == Kind::Literal) {
    const std::optional date = IsoDateLiteral(value.text);
    if (!date) Refuse("No es una fecha: " + value.text + ".");
    value.text = *date;
    return;
  }
  for (std::size_t i = 0; i < value.operands.size(); ++i) {
    // Of a CASE, only the results stand for it.
    if (value.kind != Kind::Case || IsResult(value, i)) MakeDate(value.operands[i]);
  }
}

Type Unite(const std::vector<SqlExpression*>& values) {
  const auto any = [&](Type type) {
    return std::ranges::any_of(
        values, [&](const SqlExpression* each) { return each->type == type; });
  };
  const auto all = [&](auto admits) {
    return std::ranges::all_of(values, [&](const SqlExpression* each) {
      return each->type == Type::Null || admits(each->type);
    });
  };
  if (any(Type::Test)) Refuse("Una condición no es un valor.");
  if (std::ranges::all_of(values, [](auto* each) { return each->type == Type::Null; })) {
    return Type::Null;
  }
  if (any(Type::Date)) {
    if (!all([](Type type) { return type == Type::Date || type == Type::Literal; })) {
      Refuse("Una fecha se compara solo con otra fecha.");
    }
    for (SqlExpression* value : values) MakeDate(*value);
    return Type::Date;
  }
  if (any(Type::Number)) {
    if (!all([](Type type) { return type == Type::Number; })) {
      Refuse("Un texto no es un número.");
    }
    return Type::Number;
  }
  if (any(Type::Binary)) {
    if (!all([](Type type) { return type == Type::Binary; })) Refuse("Un binario no es un texto.");
    return Type::Binary;
  }
  return any(Type::Text) ? Type::Text : Type::Literal;
}

Type Meet(SqlExpression& one, SqlExpression& other) { return Unite({&one, &other}); }

// A value that stands for a column's, for it to meet.
SqlExpression Stand(Type type) {
  SqlExpression value{.kind = Kind::Null};
  value.type = type;
  return value;
}

// Where a value must be of a type: an operand of arithmetic, or a function's argument.
void Takes(SqlExpression& value, Type type) {
  SqlExpression taker = Stand(type);
  Meet(taker, value);
}

void ExpectTest(const SqlExpression& value) {
  if (value.type != Type::Test)
    Refuse("Una condición es una comparación o una combinación de ellas.");
}

// A whole number that is no less than `least`, as a function's argument must be written here.
bool IsCount(const SqlExpression& value, long least) {
  if (value.kind != Kind::Number ||
      value.text.find_first_not_of("0123456789") != std::string::npos || value.text.size() > 9) {
    return false;
  }
  return std::stol(value.text) >= least;
}

constexpr std::string_view kDateTypes[] = {"DATE", "DATETIME", "SMALLDATETIME", "DATETIME2"};
constexpr std::string_view kTextTypes[] = {"VARCHAR", "NVARCHAR"};

// The digits that a text may have to fit each integer type on every engine.
std::optional<int> IntegerDigits(const std::string& type) {
  if (type == "TINYINT") return 2;
  if (type == "SMALLINT") return 4;
  if (type == "INT" || type == "INTEGER") return 9;
  if (type == "BIGINT") return 18;
  return std::nullopt;
}

bool IsOneOf(const std::string& word, std::span<const std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

// "hh:mm", "hh:mm:ss" or "hh:mm:ss.fff", each part within its range.
bool IsTimeOfDay(std::string_view text) {
  const auto part = [&](std::size_t at, int most) {
    const std::string_view digits = text.substr(at, 2);
    return digits.size() == 2 && AllDigits(digits) && std::stoi(std::string{digits}) <= most;
  };
  if (!part(0, 23) || text.substr(2, 1) != ":" || !part(3, 59)) return false;
  if (text.size() == 5) return true;
  if (text[5] != ':' || !part(6, 59)) return false;
  if (text.size() == 8) return true;
  return text[8] == '.' && text.size() > 9 && text.size() <= 16 && AllDigits(text.substr(9));
}

// Whether every number that the value can be is an integer written as one: the type of a CASE or
// COALESCE of them is then an integer, on the server as on every row here.
bool OnlyIntegers(const SqlExpression& value) {
  using Kind = SqlExpression::Kind;
  switch (value.kind) {
    case Kind::Null: return true;
    case Kind::Number: return value.text.find_first_of(".eE") == std::string::npos;
    case Kind::Sign: return OnlyIntegers(value.operands.front());
    case Kind::Case: {
      const std::vector<SqlExpression>& operands = value.operands;
      const std::size_t end = operands.size() - (value.has_else ? 1 : 0);
      for (std::size_t at = value.has_subject ? 2 : 1; at < end; at += 2) {
        if (!OnlyIntegers(operands[at])) return false;
      }
      return !value.has_else || OnlyIntegers(operands.back());
    }
    case Kind::Call:
      if (value.text != "COALESCE" && value.text != "ISNULL") return false;
      return std::ranges::all_of(value.operands, OnlyIntegers);
    default: return false;
  }
}

// A number that each row takes from one of several, as a CASE or COALESCE gives it, but for one
// of integers alone. The server gives it the type of the widest of them, so that a division of it
// by 10 keeps its fraction on every row, where SQLite divides an integer that a row took as one.
bool ChosenPerRow(const SqlExpression& value) {
  using Kind = SqlExpression::Kind;
  if (value.kind == Kind::Case ||
      (value.kind == Kind::Call && (value.text == "COALESCE" || value.text == "ISNULL"))) {
    return !OnlyIntegers(value);
  }
  if (value.kind == Kind::Sign || value.kind == Kind::Arithmetic) {
    return std::ranges::any_of(value.operands, ChosenPerRow);
  }
  return false;
}

class Typist {
 public:
  void Statement(SqlStatement& statement) {
    constexpr auto Insert = SqlStatement::Kind::Insert;
    if (statement.kind == SqlStatement::Kind::Select) {
      Select(*statement.select, nullptr);
      return;
    }
    const Table* table = Table::Named(Unquoted(statement.table.table));
    if (table == nullptr || SameText(statement.table.database, "MASTER")) {
      Unknown("No se conoce la tabla " + statement.table.table + ".");
    }
    Scope scope{{{table->name(), ColumnsOf(*table)}}};
    std::vector<Type> columns;
    if (statement.columns.empty()) {
      for (const Column& column : scope.sources.front().columns) columns.push_back(column.type);
    }
    for (const std::string& name : statement.columns) columns.push_back(ColumnType(scope, {name}));
    const auto fill = [&](std::vector<SqlExpression*> values) {
      if (values.size() != columns.size()) Unknown("No son tantos valores como columnas.");
      for (std::size_t i = 0; i < values.size(); ++i) {
        SqlExpression column = Stand(columns[i]);
        Meet(column, *values[i]);
      }
    };
    if (statement.kind == Insert && statement.select) {
      for (const std::vector<SqlExpression*>& core : Select(*statement.select, nullptr)) fill(core);
    }
    for (std::vector<SqlExpression>& row : statement.values) {
      std::vector<SqlExpression*> values;
      for (SqlExpression& value : row) {
        Value(value, statement.kind == Insert ? Scope{} : scope);
        values.push_back(&value);
      }
      fill(values);
    }
    if (statement.where) Condition(*statement.where, scope);
  }

  void Condition(SqlExpression& condition, const Scope& scope) {
    Value(condition, scope);
    ExpectTest(condition);
  }

  // The values of each of its SELECTs' columns, which have met those of the others.
  std::vector<std::vector<SqlExpression*>> Select(SqlSelect& select, const Scope* outer) {
    std::vector<std::vector<SqlExpression*>> cores;
    std::vector<Scope> scopes;
    for (SqlSelectCore& core : select.cores) {
      scopes.push_back(CoreScope(core, outer));
      cores.push_back(Items(core, scopes.back()));
      if (cores.size() > 1 && cores.back().size() != cores.front().size()) {
        Unknown("Las consultas unidas no tienen tantas columnas unas como otras.");
      }
    }
    for (std::size_t column = 0; column < cores.front().size(); ++column) {
      std::vector<SqlExpression*> values;
      for (const auto& core : cores) values.push_back(core[column]);
      if (values.size() > 1) Unite(values);
    }
    if (select.cores.size() > 1 &&
        std::ranges::any_of(select.cores, [](auto& core) { return core.top.has_value(); })) {
      Unknown("No se admite TOP en consultas unidas.");
    }
    for (SqlOrder& order : select.order_by) {
      // By the name of a column of the result, or an expression of the only SELECT.
      if (order.value.kind == Kind::Column && order.value.names.size() == 1) {
        const auto named = std::ranges::find_if(select.cores.front().items, [&](SqlItem& item) {
          return item.value && SameText(Unquoted(item.alias), Unquoted(order.value.names.front()));
        });
        if (named != select.cores.front().items.end()) {
          order.value.type = named->value->type;
          continue;
        }
      }
      if (select.cores.size() > 1) Unknown("Una consulta unida se ordena por sus columnas.");
      Value(order.value, scopes.front());
      if (order.value.type == Type::Test) Refuse("Una condición no es un valor.");
    }
    return cores;
  }

  // Its columns, as a derived table's.
  std::vector<Column> Columns(SqlSelect& select) {
    const std::vector<std::vector<SqlExpression*>> cores = Select(select, nullptr);
    std::vector<Column> columns;
    const SqlSelectCore& first = select.cores.front();
    std::size_t at = 0;
    for (const SqlItem& item : first.items) {
      if (!item.value) {
        for (const Column& column : StarColumns(first, item)) columns.push_back(column);
        at = columns.size();
        continue;
      }
      std::string name = Unquoted(item.alias);
      if (name.empty() && item.value->kind == Kind::Column)
        name = Unquoted(item.value->names.back());
      const Type type = cores.front()[at++]->type;
      columns.push_back({name, type == Type::Literal ? Type::Text : type});
    }
    return columns;
  }

 private:
  std::vector<Column> StarColumns(const SqlSelectCore& core, const SqlItem& star) {
    std::vector<Column> columns;
    const Scope& scope = star_scopes_.at(&core);
    for (const Source& source : scope.sources) {
      if (!star.star_of.empty() && !SameText(source.name, Unquoted(star.star_of))) continue;
      columns.insert(columns.end(), source.columns.begin(), source.columns.end());
    }
    if (columns.empty()) Unknown("No se conoce la tabla " + star.star_of + ".");
    return columns;
  }

  Source SourceOf(SqlSource& source) {
    if (source.derived) return {Unquoted(source.alias), Columns(*source.derived)};
    const std::string name = Unquoted(source.table);
    Source known{Unquoted(source.alias.empty() ? source.table : source.alias)};
    if (SameText(source.database, "MASTER") && SameText(name, "SYSDATABASES")) {
      known.columns = {{"name", Type::Text}, {"dbid", Type::Number}, {"sid", Type::Text}};
      return known;
    }
    const Table* table = Table::Named(name);
    if (table == nullptr) Unknown("No se conoce la tabla " + source.table + ".");
    known.columns = ColumnsOf(*table);
    return known;
  }

  Scope CoreScope(SqlSelectCore& core, const Scope* outer) {
    Scope scope{.outer = outer};
    for (SqlSource& source : core.from) {
      scope.sources.push_back(SourceOf(source));
      if (source.on) Condition(*source.on, scope);
    }
    if (core.where) Condition(*core.where, scope);
    for (SqlExpression& group : core.group_by) Value(group, scope);
    if (core.having) Condition(*core.having, scope);
    if (core.top) Value(*core.top, scope);
    return scope;
  }

  std::vector<SqlExpression*> Items(SqlSelectCore& core, const Scope& scope) {
    star_scopes_[&core] = scope;
    std::vector<SqlExpression*> values;
    for (SqlItem& item : core.items) {
      if (!item.value) {
        for (const Column& column : StarColumns(core, item)) {
          stars_.push_back(Stand(column.type));
          values.push_back(&stars_.back());
        }
        continue;
      }
      Value(*item.value, scope);
      if (item.value->type == Type::Test) Refuse("Una condición no es un valor.");
      values.push_back(&*item.value);
    }
    return values;
  }

  Type ColumnType(const Scope& scope, const std::vector<std::string>& names) {
    const std::string column = Unquoted(names.back());
    for (const Scope* at = &scope; at != nullptr; at = at->outer) {
      std::optional<Type> found;
      for (const Source& source : at->sources) {
        if (names.size() == 2 && !SameText(source.name, Unquoted(names.front()))) continue;
        for (const Column& each : source.columns) {
          if (!SameText(each.name, column)) continue;
          if (found) Unknown("La columna " + column + " es de más de una tabla.");
          found = each.type;
        }
      }
      if (found) return *found;
    }
    Unknown("No se conoce la columna " + Join(names, ".") + ".");
  }

  void Values(std::vector<SqlExpression>& values, const Scope& scope, std::size_t from = 0) {
    for (std::size_t i = from; i < values.size(); ++i) Value(values[i], scope);
  }

  std::vector<SqlExpression*> Pointers(std::vector<SqlExpression>& values, std::size_t from = 0,
                                       std::size_t step = 1) {
    std::vector<SqlExpression*> pointers;
    for (std::size_t i = from; i < values.size(); i += step) pointers.push_back(&values[i]);
    return pointers;
  }

  // The type of a sub-select's one column. The server makes a text of a literal there, before it
  // meets anything.
  Type OneColumn(SqlSelect& select, const Scope& scope) {
    const auto cores = Select(select, &scope);
    if (cores.front().size() != 1 || !select.cores.front().items.front().value) {
      Unknown("Una consulta aquí da una sola columna.");
    }
    const Type type = cores.front().front()->type;
    return type == Type::Literal ? Type::Text : type;
  }

  void Value(SqlExpression& value, const Scope& scope) {
    std::vector<SqlExpression>& operands = value.operands;
    switch (value.kind) {
      case Kind::Literal: value.type = Type::Literal; return;
      case Kind::Number: value.type = Type::Number; return;
      case Kind::Null: value.type = Type::Null; return;
      case Kind::Star: Unknown("No se entiende *.");
      case Kind::Column: value.type = ColumnType(scope, value.names); return;
      case Kind::Sign:
        Value(operands.front(), scope);
        Takes(operands.front(), Type::Number);
        value.type = Type::Number;
        return;
      case Kind::Arithmetic: {
        Values(operands, scope);
        // Texts are joined only by ||; the server would add a text to a number as a number.
        const auto joined = [](const std::string& each) { return each == "||"; };
        const bool joins = std::ranges::all_of(value.operators, joined);
        if (!joins && std::ranges::any_of(value.operators, joined)) {
          Unknown("No se admite || entre otros operadores.");
        }
        for (SqlExpression& operand : operands) Takes(operand, joins ? Type::Text : Type::Number);
        for (std::size_t i = 0; i < value.operators.size(); ++i) {
          const bool divides = value.operators[i] == "/" || value.operators[i] == "%";
          if (divides && (ChosenPerRow(operands[i]) || ChosenPerRow(operands[i + 1]))) {
            Unknown("Una división de un número que cada fila elige entre otros no se lee aquí.");
          }
        }
        value.type = joins ? Type::Text : Type::Number;
        return;
      }
      case Kind::Comparison:
      case Kind::IsDistinct:
        Values(operands, scope);
        Meet(operands[0], operands[1]);
        value.type = Type::Test;
        return;
      case Kind::And:
      case Kind::Or:
      case Kind::Not:
        for (SqlExpression& operand : operands) Condition(operand, scope);
        value.type = Type::Test;
        return;
      case Kind::IsNull:
        Value(operands.front(), scope);
        if (operands.front().type == Type::Test) Refuse("Una condición no es un valor.");
        value.type = Type::Test;
        return;
      case Kind::Between:
      case Kind::InList:
        Values(operands, scope);
        Unite(Pointers(operands));
        value.type = Type::Test;
        return;
      case Kind::InSelect: {
        Value(operands.front(), scope);
        SqlExpression column = Stand(OneColumn(*value.select, scope));
        Meet(operands.front(), column);
        value.type = Type::Test;
        return;
      }
      case Kind::Like:
        Values(operands, scope);
        for (SqlExpression& operand : operands) Takes(operand, Type::Text);
        if (operands.size() == 3 &&
            (operands[2].kind != Kind::Literal || LiteralValue(operands[2].text).size() != 1)) {
          Unknown("ESCAPE lleva un carácter.");
        }
        value.type = Type::Test;
        return;
      case Kind::Exists:
        Select(*value.select, &scope);
        value.type = Type::Test;
        return;
      case Kind::Subquery: value.type = OneColumn(*value.select, scope); return;
      case Kind::Case: {
        Values(operands, scope);
        // The subject meets each WHEN's value; without one, each WHEN is a test.
        std::vector<SqlExpression*> compared;
        std::vector<SqlExpression*> results;
        for (std::size_t i = 0; i < operands.size(); ++i) {
          if (IsResult(value, i)) {
            results.push_back(&operands[i]);
          } else if (value.has_subject) {
            compared.push_back(&operands[i]);
          } else {
            ExpectTest(operands[i]);
          }
        }
        if (value.has_subject) Unite(compared);
        value.type = Unite(results);
        return;
      }
      case Kind::Cast: Cast(value, scope); return;
      case Kind::Call: Call(value, scope); return;
    }
  }

  void Cast(SqlExpression& value, const Scope& scope) {
    SqlExpression& operand = value.operands.front();
    Value(operand, scope);
    const std::string& type = value.text;
    if (operand.type == Type::Test) Refuse("Una condición no es un valor.");
    if (IsOneOf(type, kDateTypes)) {
      SqlExpression date = Stand(Type::Date);
      Meet(date, operand);
      value.type = operand.type == Type::Null ? Type::Null : Type::Date;
      return;
    }
    if (operand.type == Type::Date) Refuse("Una fecha solo se convierte en fecha.");
    if (IsOneOf(type, kTextTypes)) {
      Takes(operand, Type::Text);
      if (value.sizes.size() > 1) Unknown("No se entiende el tipo " + type + ".");
      value.type = Type::Text;
      return;
    }
    const std::optional digits = IntegerDigits(type);
    const bool floating = type == "FLOAT" || type == "REAL";
    if ((!digits && !floating) || !value.sizes.empty()) {
      Unknown("No se convierte en " + type + " aquí.");
    }
    if (IsText(operand.type)) {
      if (!digits || operand.kind != Kind::Column) {
        Refuse("Un texto se convierte en número solo si es una columna y el número, entero.");
      }
    }
    value.type = Type::Number;
  }

  void Call(SqlExpression& value, const Scope& scope) {
    std::vector<SqlExpression>& arguments = value.operands;
    const std::string& name = value.text;
    const auto count = [&](std::size_t least, std::size_t most) {
      if (arguments.size() < least || arguments.size() > most) {
        Unknown(name + " no lleva tantos argumentos.");
      }
    };
    if (name == "COUNT") {
      count(1, 1);
      if (arguments.front().kind != Kind::Star) Value(arguments.front(), scope);
      value.type = Type::Number;
      return;
    }
    if (value.distinct) Unknown("No se admite DISTINCT en " + name + ".");
    Values(arguments, scope);
    for (const SqlExpression& argument : arguments) {
      if (argument.type == Type::Test) Refuse("Una condición no es un valor.");
    }
    const auto text_of = [&](std::size_t arguments_count) {
      count(arguments_count, arguments_count);
      Takes(arguments.front(), Type::Text);
      value.type = Type::Text;
    };
    if (name == "UPPER" || name == "LOWER" || name == "LTRIM" || name == "RTRIM" ||
        name == "TRIM") {
      text_of(1);
    } else if (name == "LEN") {
      text_of(1);
      value.type = Type::Number;
    } else if (name == "SUBSTRING") {
      // SQLite counts a negative start from the end, and a negative length backwards.
      text_of(3);
      if (!IsCount(arguments[1], 0) || !IsCount(arguments[2], 0)) {
        Unknown("SUBSTRING lleva aquí un comienzo y un largo escritos.");
      }
    } else if (name == "LEFT" || name == "RIGHT") {
      text_of(2);
      if (!IsCount(arguments[1], 0)) Unknown(name + " lleva aquí un largo escrito.");
    } else if (name == "ROUND") {
      // To a number of decimals, which SQLite can't take below 0.
      count(2, 2);
      Takes(arguments.front(), Type::Number);
      if (!IsCount(arguments[1], 0)) Unknown("ROUND lleva aquí decimales escritos.");
      value.type = Type::Number;
    } else if (name == "ABS" || name == "SUM" || name == "FLOOR" || name == "CEILING") {
      count(1, 1);
      Takes(arguments.front(), Type::Number);
      value.type = Type::Number;
    } else if (name == "COALESCE" || name == "ISNULL" || name == "NULLIF") {
      count(2, name == "COALESCE" ? 1000 : 2);
      value.type = Unite(Pointers(arguments));
    } else if (name == "MAX" || name == "MIN") {
      // The greatest text is the collation's, which SQLite's is not.
      count(1, 1);
      if (IsText(arguments.front().type)) Unknown(name + " de un texto no se admite aquí.");
      value.type = arguments.front().type == Type::Literal ? Type::Text : arguments.front().type;
    } else if (name == "DATE") {
      // As a cast to a date, where the server knows it.
      count(1, 1);
      SqlExpression date = Stand(Type::Date);
      Meet(date, arguments.front());
      value.type = arguments.front().type == Type::Null ? Type::Null : Type::Date;
    } else {
      Unknown("No se conoce la función " + name + ".");
    }
  }

  std::map<const SqlSelectCore*, Scope> star_scopes_;
  std::list<SqlExpression> stars_;
};

constexpr std::string_view kOnlyValue = "only_value";
// What the sort key orders as the server's collation does: blanks, digits, letters, and the mark
// that puts Ñ after N.
constexpr const char* kOrderedAlike = " 0-9A-Z~";
// Fails the statement, as SQLite fails no conversion or division.
constexpr const char* kOverflow = "abs(-9223372036854775807 - 1)";

// Prints the typed tree as SQLite's SQL.
class Printer {
 public:
  // `filtering` for a condition, whose rows are those for which it holds.
  explicit Printer(const DatabaseReference& reference, bool filtering = false)
      : reference_{reference}, filtering_{filtering} {}

  std::string Statement(const SqlStatement& statement) {
    std::string sql;
    switch (statement.kind) {
      case SqlStatement::Kind::Select: return Select(*statement.select);
      case SqlStatement::Kind::Insert:
        sql = "INSERT INTO " + Written(statement.table);
        if (!statement.columns.empty()) sql += " (" + Join(statement.columns, ", ") + ")";
        if (statement.select) return sql + " " + Select(*statement.select);
        sql += " VALUES ";
        for (std::size_t i = 0; i < statement.values.size(); ++i) {
          sql += (i == 0 ? "(" : ", (") + List(statement.values[i]) + ")";
        }
        return sql;
      case SqlStatement::Kind::Update:
        sql = "UPDATE " + Written(statement.table) + " SET ";
        for (std::size_t i = 0; i < statement.columns.size(); ++i) {
          sql += (i == 0 ? "" : ", ") + statement.columns[i] + " = " +
                 Value(statement.values.front()[i]);
        }
        break;
      case SqlStatement::Kind::Delete: sql = "DELETE FROM " + Written(statement.table); break;
    }
    if (statement.where) sql += " WHERE " + Value(*statement.where);
    return sql;
  }

  // With the first column of each SELECT in the form in which texts compare, for an IN, or named
  // `kOnlyValue`.
  std::string Select(const SqlSelect& select, bool comparable = false, bool named = false) {
    std::string sql;
    for (std::size_t i = 0; i < select.cores.size(); ++i) {
      if (i > 0) sql += " " + select.set_operators[i - 1] + " ";
      sql += Core(select.cores[i], comparable, named && i == 0);
    }
    for (std::size_t i = 0; i < select.order_by.size(); ++i) {
      const SqlOrder& order = select.order_by[i];
      // As the server's collation orders texts; a union is ordered only by its columns' names.
      const bool texts = IsText(order.value.type) && select.cores.size() == 1;
      sql += (i == 0 ? " ORDER BY " : ", ") + (texts ? Key(order.value) : Value(order.value)) +
             (order.descending ? " DESC" : "");
    }
    if (const std::optional<SqlExpression>& top = select.cores.front().top) {
      sql += " LIMIT " + Value(*top);
    }
    return sql;
  }

  std::string Value(const SqlExpression& value) {
    const std::vector<SqlExpression>& operands = value.operands;
    switch (value.kind) {
      case Kind::Literal:
      case Kind::Number: return value.text;
      case Kind::Null: return "NULL";
      case Kind::Star: return "*";
      case Kind::Column: return Join(value.names, ".");
      case Kind::Sign: return value.text + "(" + Value(operands.front()) + ")";
      case Kind::Arithmetic: {
        std::string sql = "(" + Value(operands.front());
        for (std::size_t i = 0; i < value.operators.size(); ++i) {
          const std::string& op = value.operators[i];
          const SqlExpression& right = operands[i + 1];
          // SQLite makes NULL of a division by zero, where the server fails the statement, as
          // the overflow of the absolute value of the lowest integer fails it here.
          const bool divides = (op == "/" || op == "%") && !IsCount(right, 1);
          sql += " " + op + " " +
                 (divides ? "(CASE WHEN " + Value(right) + " = 0 THEN " + kOverflow + " ELSE " +
                                Value(right) + " END)"
                          : Value(right));
        }
        return sql + ")";
      }
      case Kind::Comparison: {
        const bool texts = IsText(operands[0].type) && IsText(operands[1].type);
        if (!texts) return Value(operands[0]) + " " + value.text + " " + Value(operands[1]);
        if (value.text != "=" && value.text != "<>") {
          return Guarded(
              Ordered(operands[0]) + " " + value.text + " " + Ordered(operands[1]), operands);
        }
        return Guarded(Key(operands[0]) + " " + value.text + " " + Key(operands[1]), operands);
      }
      case Kind::IsDistinct: {
        std::string sql;
        if (IsText(operands[0].type) && IsText(operands[1].type)) {
          sql = "((" + Value(operands[0]) + ") IS NULL) <> ((" + Value(operands[1]) +
                ") IS NULL) OR " + Key(operands[0]) + " <> " + Key(operands[1]);
        } else {
          sql = Value(operands[0]) + " IS NOT " + Value(operands[1]);
        }
        return (value.negated ? "NOT (" : "(") + sql + ")";
      }
      case Kind::And:
      case Kind::Or: {
        std::vector<std::string> parts;
        for (const SqlExpression& operand : operands) parts.push_back(Value(operand));
        return "(" + Join(parts, value.kind == Kind::And ? " AND " : " OR ") + ")";
      }
      case Kind::Not: {
        ++negations_;
        std::string sql = "NOT (" + Value(operands.front()) + ")";
        --negations_;
        return sql;
      }
      case Kind::IsNull:
        return "(" + Value(operands.front()) + (value.negated ? ") IS NOT NULL" : ") IS NULL");
      case Kind::Between: {
        const bool texts = IsText(operands[0].type);
        const auto side = [&](const SqlExpression& each) {
          return texts ? Ordered(each) : Value(each);
        };
        const std::string sql =
            side(operands[0]) + (value.negated ? " NOT BETWEEN " : " BETWEEN ") +
            side(operands[1]) + " AND " + side(operands[2]);
        return texts ? Guarded(sql, operands) : sql;
      }
      case Kind::InList: {
        const bool texts = IsText(operands[0].type);
        std::vector<std::string> items;
        for (std::size_t i = 1; i < operands.size(); ++i) {
          items.push_back(texts ? Key(operands[i]) : Value(operands[i]));
        }
        const std::string sql = (texts ? Key(operands[0]) : Value(operands[0])) +
                                (value.negated ? " NOT IN (" : " IN (") + Join(items, ", ") + ")";
        return texts ? Guarded(sql, operands) : sql;
      }
      case Kind::InSelect: {
        const bool texts = IsText(operands[0].type);
        const std::string select = Select(*value.select, texts);
        std::string sql = (texts ? Key(operands[0]) : Value(operands[0])) +
                          (value.negated ? " NOT IN (" : " IN (") + select + ")";
        if (!texts || operands[0].kind != Kind::Column) return sql;
        return NullInSelect(sql, Value(operands[0]), select, value.negated);
      }
      case Kind::Like: return Like(value);
      case Kind::Exists: return "EXISTS (" + Select(*value.select) + ")";
      case Kind::Subquery: {
        // The server fails the statement where a sub-select that stands for a value gives more
        // than one row; SQLite would take the first. Counted, a second row here overflows the
        // absolute value of the lowest integer, which fails the statement as the server's does.
        return "(SELECT CASE WHEN count(*) > 1 THEN " + std::string{kOverflow} + " ELSE min(" +
               std::string{kOnlyValue} + ") END FROM (" + Select(*value.select, false, true) + "))";
      }
      case Kind::Case: return Case(value);
      case Kind::Cast: return Cast(value);
      case Kind::Call: return Call(value);
    }
    return {};
  }

 private:
  std::string Written(const SqlSource& table) {
    return table.database.empty() ? table.table : reference_(Unquoted(table.database), table.table);
  }

  std::string Core(const SqlSelectCore& core, bool comparable, bool named) {
    const int negations = std::exchange(negations_, 0);
    const bool filtering = std::exchange(filtering_, false);
    std::string sql = core.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (std::size_t i = 0; i < core.items.size(); ++i) {
      const SqlItem& item = core.items[i];
      if (i > 0) sql += ", ";
      if (!item.value) {
        sql += item.star_of.empty() ? "*" : item.star_of + ".*";
        continue;
      }
      sql += comparable && i == 0 ? Key(*item.value, false) : Value(*item.value);
      if (named && i == 0) {
        sql += " AS " + std::string{kOnlyValue};
      } else if (!item.alias.empty()) {
        sql += " AS " + item.alias;
      }
    }
    for (const SqlSource& source : core.from) {
      sql += source.join.empty() ? " FROM " : source.join == "," ? ", " : " " + source.join + " ";
      if (source.derived) {
        sql += "(" + Select(*source.derived) + ")";
      } else {
        sql += Written(source);
      }
      if (!source.alias.empty()) sql += " AS " + source.alias;
      if (source.on) sql += " ON " + Value(*source.on);
    }
    if (core.where) sql += " WHERE " + Value(*core.where);
    if (!core.group_by.empty()) sql += " GROUP BY " + List(core.group_by);
    if (core.having) sql += " HAVING " + Value(*core.having);
    negations_ = negations;
    filtering_ = filtering;
    return sql;
  }

  std::string List(const std::vector<SqlExpression>& values, std::size_t from = 0) {
    std::vector<std::string> printed;
    for (std::size_t i = from; i < values.size(); ++i) printed.push_back(Value(values[i]));
    return Join(printed, ", ");
  }

  // A comparison of texts whose columns, in the indexes' form, make a blank of NULL: NULL where
  // a column is, as on the server, wherever it could be told from false, which is under a NOT.
  std::string Guarded(const std::string& comparison, const std::vector<SqlExpression>& operands) {
    std::vector<std::string> tests;
    for (const SqlExpression& operand : operands) {
      if (operand.kind != Kind::Column) continue;
      tests.push_back(Value(operand) + (negations_ % 2 == 0 ? " IS NOT NULL" : " IS NULL"));
    }
    if (tests.empty()) return comparison;
    return "(" + comparison + (negations_ % 2 == 0 ? " AND " : " OR ") +
           Join(tests, negations_ % 2 == 0 ? " AND " : " OR ") + ")";
  }

  // The same for a column in a sub-select's rows, where NULL is unknown only beside a row: in an
  // empty set it is not, so that NOT IN holds for it, and IN fails.
  std::string NullInSelect(const std::string& in, const std::string& column,
                           const std::string& select, bool negated) const {
    if (negations_ % 2 == 0) {
      return negated
                 ? "(" + in + " AND (" + column + " IS NOT NULL OR NOT EXISTS (" + select + ")))"
                 : "(" + in + " AND " + column + " IS NOT NULL)";
    }
    return negated ? "(" + in + " OR " + column + " IS NULL)"
                   : "(" + in + " OR (" + column + " IS NULL AND EXISTS (" + select + ")))";
  }

  // A text in the form in which it is ordered as by the server's collation, which puts signs
  // before digits and letters where the form's bytes put some after them: a written text of
  // anything but letters, digits and blanks is refused. A row's such text fails the statement,
  // but in the condition's own test, where it is only unknown and its row left out: an unknown
  // changes no outcome that the row's true one would make, or leaves it unknown, so nothing is
  // admitted that the server hides, while one O'Neil leaves every other row to be ordered. Inside
  // a CASE or a sub-select, whose outcome an ELSE or a NOT EXISTS can turn round, it can't be left
  // unknown.
  std::string Ordered(const SqlExpression& text) {
    std::string key = Key(text);
    if (text.kind == Kind::Literal) {
      const std::string folded = LiteralValue(key);
      const auto alike = [](char each) {
        return each == ' ' || each == '~' || (each >= '0' && each <= '9') ||
               (each >= 'A' && each <= 'Z');
      };
      if (!std::ranges::all_of(folded, alike)) {
        Unknown("Un texto con signos no se ordena aquí como en el servidor: " + text.text + ".");
      }
      return key;
    }
    if (text.type == Type::Null) return key;
    return "(CASE WHEN " + key + " GLOB '*[^" + kOrderedAlike + "]*' THEN " +
           (filtering_ ? "NULL" : kOverflow) + " ELSE " + key + " END)";
  }

  // A text in the form in which it compares as the server's collation compares it. A literal is
  // folded here, once; a column keeps the very expression that its indexes hold, so that they
  // serve the comparison; anything else is folded by the function of our own.
  std::string Key(const SqlExpression& text, bool indexed = true) {
    if (text.type == Type::Null) return Value(text);
    if (text.kind == Kind::Literal) {
      return QuoteLiteral(SqliteSpanishSortKeyOf(LiteralValue(text.text)));
    }
    if (indexed && text.kind == Kind::Column) return SpanishSortKey(Value(text));
    return std::string{kSortKeyFunction} + "(" + Value(text) + ")";
  }

  // The text that a LIKE matches: the server ignores its trailing blanks, though not the
  // pattern's.
  std::string Matched(const SqlExpression& text) {
    if (text.kind == Kind::Literal) {
      std::string value = LiteralValue(text.text);
      value.erase(value.find_last_not_of(' ') + 1);
      return QuoteLiteral(SqlitePatternKeyOf(value));
    }
    return std::string{kPatternKeyFunction} + "(rtrim(" + Value(text) + ", ' '))";
  }

  // What both sides of a LIKE are compared as.
  std::string PatternKey(const SqlExpression& text) {
    if (text.kind == Kind::Literal)
      return QuoteLiteral(SqlitePatternKeyOf(LiteralValue(text.text)));
    return std::string{kPatternKeyFunction} + "(" + Value(text) + ")";
  }

  // Whether a written part of the pattern needs an escape: for a letter in brackets, or for the
  // escape itself.
  static bool Escapes(const SqlExpression& pattern) {
    if (pattern.kind == Kind::Arithmetic) return std::ranges::any_of(pattern.operands, Escapes);
    return pattern.kind == Kind::Literal &&
           LiteralValue(pattern.text).find_first_of("[!") != std::string::npos;
  }

  // The server's pattern says a letter in brackets as itself, and that is all of its classes
  // that SQLite's can say: with an escape before it. A row's text that holds a bracket, which the
  // server would read as a class, or the escape, makes the pattern unknown, and so the row is
  // neither taken nor left, in the condition's own test; elsewhere it fails the statement, as a
  // text with signs does where it is ordered.
  std::string Pattern(const SqlExpression& pattern, bool escaped) {
    if (pattern.kind == Kind::Arithmetic) {
      std::vector<std::string> parts;
      for (const SqlExpression& part : pattern.operands) parts.push_back(Pattern(part, escaped));
      return "(" + Join(parts, " || ") + ")";
    }
    if (pattern.kind != Kind::Literal) {
      const std::string key = PatternKey(pattern);
      return "(CASE WHEN instr(" + key + ", '[') > 0" +
             (escaped ? " OR instr(" + key + ", '!') > 0" : "") + " THEN " +
             (filtering_ ? "NULL" : kOverflow) + " ELSE " + key + " END)";
    }
    const std::string text = SqlitePatternKeyOf(LiteralValue(pattern.text));
    std::string translated;
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (text[at] == '!') {
        translated += "!!";
      } else if (text[at] != '[') {
        translated += text[at];
      } else if (at + 2 < text.size() && text[at + 2] == ']' &&
                 (text[at + 1] == '_' || text[at + 1] == '%' || text[at + 1] == '[')) {
        translated += std::string{"!"} + text[at + 1];
        at += 2;
      } else {
        Unknown("LIKE no admite aquí la clase " + text.substr(at) + ".");
      }
    }
    return QuoteLiteral(translated);
  }

  std::string Like(const SqlExpression& like) {
    const std::vector<SqlExpression>& operands = like.operands;
    const std::string op = like.negated ? " NOT LIKE " : " LIKE ";
    if (operands.size() == 3) {
      if (operands[1].kind != Kind::Literal ||
          LiteralValue(operands[1].text).find('[') != std::string::npos) {
        Unknown("LIKE con ESCAPE lleva aquí un patrón escrito, sin corchetes.");
      }
      return Matched(operands[0]) + op + PatternKey(operands[1]) + " ESCAPE " +
             QuoteLiteral(SqlitePatternKeyOf(LiteralValue(operands[2].text)));
    }
    const bool escaped = Escapes(operands[1]);
    return Matched(operands[0]) + op + Pattern(operands[1], escaped) +
           (escaped ? " ESCAPE '!'" : "");
  }

  std::string Case(const SqlExpression& value) {
    const int negations = std::exchange(negations_, 0);
    const bool filtering = std::exchange(filtering_, false);
    const std::vector<SqlExpression>& operands = value.operands;
    std::string sql = "CASE";
    const bool texts = value.has_subject && IsText(operands.front().type);
    const auto compared = [&](const SqlExpression& each) {
      return texts ? Key(each, false) : Value(each);
    };
    std::size_t at = 0;
    if (value.has_subject) sql += " " + compared(operands[at++]);
    const std::size_t end = operands.size() - (value.has_else ? 1 : 0);
    for (; at < end; at += 2) {
      sql += " WHEN " + (value.has_subject ? compared(operands[at]) : Value(operands[at])) +
             " THEN " + Value(operands[at + 1]);
    }
    if (value.has_else) sql += " ELSE " + Value(operands.back());
    negations_ = negations;
    filtering_ = filtering;
    return sql + " END";
  }

  std::string Cast(const SqlExpression& value) {
    const SqlExpression& operand = value.operands.front();
    std::string inner = Value(operand);
    if (IsOneOf(value.text, kDateTypes)) return inner;  // A date is kept as its ISO text.
    if (IsOneOf(value.text, kTextTypes)) {
      // The server cuts the text to the length; without one, to 30.
      if (!value.sizes.empty() && value.sizes.front() == "MAX") return inner;
      return "substr(" + inner + ", 1, " + (value.sizes.empty() ? "30" : value.sizes.front()) + ")";
    }
    if (value.text == "FLOAT" || value.text == "REAL") return "CAST(" + inner + " AS REAL)";
    if (!IsText(operand.type)) return "CAST(" + inner + " AS INTEGER)";
    // SQLite makes 0 of a text that is no number, where the server fails the statement. Only a row
    // whose text is all digits, and few enough for the type, gives its number here; on any other,
    // the absolute value of the lowest integer overflows, which fails the statement as the
    // server's conversion does.
    const std::string digits = std::to_string(*IntegerDigits(value.text));
    return "CASE WHEN " + inner + " IS NULL OR (" + inner + " <> '' AND " + inner +
           " NOT GLOB '*[^0-9]*' AND length(" + inner + ") <= " + digits + ") THEN CAST(" + inner +
           " AS INTEGER) ELSE " + kOverflow + " END";
  }

  std::string Call(const SqlExpression& value) {
    const std::vector<SqlExpression>& arguments = value.operands;
    const std::string& name = value.text;
    const auto argument = [&](std::size_t at) { return Value(arguments[at]); };
    if (name == "LEN") return "length(rtrim(" + argument(0) + "))";
    if (name == "SUBSTRING") return "substr(" + List(arguments) + ")";
    if (name == "LEFT") return "substr(" + argument(0) + ", 1, " + argument(1) + ")";
    if (name == "RIGHT") {
      return "substr(" + argument(0) + ", -" + argument(1) + ", " + argument(1) + ")";
    }
    if (name == "ISNULL") return "coalesce(" + List(arguments) + ")";
    if (name == "NULLIF" && IsText(value.type)) {
      // Equal as the server's collation has it.
      return "CASE WHEN " + Key(arguments[0], false) + " = " + Key(arguments[1], false) +
             " THEN NULL ELSE " + argument(0) + " END";
    }
    if (name == "DATE") return argument(0);
    if (name == "COUNT" && value.operands.front().kind == Kind::Star) return "count(*)";
    // Texts are told apart as the server's collation tells them.
    if (value.distinct) {
      return "count(DISTINCT " +
             (IsText(arguments.front().type) ? Key(arguments.front(), false) : argument(0)) + ")";
    }
    std::string function = name;
    for (char& letter : function) letter = static_cast<char>(std::tolower(letter));
    return function + "(" + List(arguments) + ")";
  }

  const DatabaseReference& reference_;
  int negations_ = 0;  // Of the comparison at hand, within its condition.
  // Whether the comparison at hand is of the condition's own test, outside any CASE or sub-select.
  bool filtering_ = false;
};

}  // namespace

// A date as the server reads it, "20200601" or "2020-06-01", perhaps with a time of day behind a
// blank or, in the second form, a "T", as the ISO text that a date column holds here: the time
// counts no more than it does in the server's date columns. Nothing for anything else, since the
// server refuses whatever would make a text of some other date.
std::optional<std::string> IsoDateLiteral(const std::string& literal) {
  std::string text = Replace(literal.substr(1, literal.size() - 2), "''", "'");
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  const bool dashed = text.size() >= 10 && text[4] == '-' && text[7] == '-';
  std::string digits =
      dashed ? text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2) : text.substr(0, 8);
  const std::size_t date_length = dashed ? 10 : 8;
  const std::string_view rest = std::string_view{text}.substr(std::min(text.size(), date_length));
  if (digits.size() != 8 || !AllDigits(digits)) return std::nullopt;
  if (!rest.empty()) {
    const bool separated = rest.front() == ' ' || (dashed && rest.front() == 'T');
    if (!separated || !IsTimeOfDay(rest.substr(1))) return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t length) {
    return std::stoi(digits.substr(at, length));
  };
  const std::chrono::year_month_day date{
      std::chrono::year{number(0, 4)}, std::chrono::month(number(4, 2)),
      std::chrono::day(number(6, 2))};
  if (!date.ok() || number(0, 4) == 0) return std::nullopt;  // The server knows no year 0.
  return "'" + digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6) + "'";
}

std::string SqliteStatement(SqlStatement statement, const DatabaseReference& reference) {
  Typist{}.Statement(statement);
  return Printer{reference}.Statement(statement);
}

std::string SqliteCondition(SqlExpression condition, const Table& table,
                            const DatabaseReference& reference) {
  const Scope scope{{{table.name(), ColumnsOf(table)}}};
  Typist{}.Condition(condition, scope);
  return Printer{reference, true}.Value(condition);
}

}  // namespace nomina
