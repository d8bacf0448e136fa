#include "conditions/condition_writer.h"

#include <array>
#include <cstdlib>

#include "platform/database/sql.h"
#include "platform/values/text.h"

// The writer keeps to what PostgreSQL and the server read alike, so that PostgreSQL's answer can
// stand for the server's. It never writes:
// - `+` between texts, which the server joins and PostgreSQL refuses; `||` only builds a pattern
//   of literals, as administrators write one, and nothing else joins texts;
// - two texts of which neither comes from a column: PostgreSQL compares them by its database's
//   byte order, the server by its collation;
// - a text literal alone as a test, which PostgreSQL takes for a truth value ('t', 'yes');
// - a function or CASE of date literals alone where a date is meant: PostgreSQL makes a text of
//   it, which meets no date, while the server converts it;
// - a date meeting a number or arithmetic, the empty text or a time of day as a date or a number,
//   or a cast of a number or a date to a text: the server converts each its own way;
// - a cast of a fraction to an integer (the server truncates, PostgreSQL rounds), LEFT or RIGHT of
//   a negative length, or a division by anything but a literal that is no zero;
// - a product that could leave the integers, a mean of integers, REPLACE (the server's follows the
//   collation), ROUND (which PostgreSQL lacks for a float and decimals), COLLATE, N'…', TOP,
//   ORDER BY inside a sub-select, or PostgreSQL's own words
//   (ILIKE, ::, ISNULL as an operator), or date functions that only one of them knows;
// - an ISNULL whose replacement the server would cut to the first's width or type;
// - a text with blanks at its end beside anything but a column's own text, which PostgreSQL pads
//   only there, while the server pads any;
// - a function of a number where a text is asked for, or of a date at all.
namespace nomina {
namespace {

using Type = ConditionWriter::Type;
using Column = ConditionWriter::Column;
using Source = ConditionWriter::Source;

const Source kEmployees{
    "EMP",
    {{"EMPLEADO", Type::Text},
     {"APELLIDO", Type::Text},
     {"NOMBRE", Type::Text},
     {"SEXO", Type::Text},
     {"AREA", Type::Text},
     {"OFICIO", Type::Text},
     {"ESTADO", Type::Text},
     {"F_INGRESO", Type::Date},
     {"F_NACE", Type::Date},
     {"FACT_PREST", Type::Number},
     {"N_HRS_P", Type::Number},
     {"CNSHSL", Type::Number}}};
const Source kSalaries{
    "HSL",
    {{"EMPLEADO", Type::Text},
     {"COD_MOTIVO", Type::Text},
     {"TIPO_NOM", Type::Text},
     {"MONEDA", Type::Text},
     {"F_AUMENTO", Type::Date},
     {"SALARIO", Type::Number},
     {"CNSHSL", Type::Number},
     {"OTRAMND", Type::Number}}};
const Source kEmployeesDerived{
    "(SELECT EMPLEADO AS E, APELLIDO AS AP, F_INGRESO AS FI, CNSHSL AS C FROM EMP)",
    {{"E", Type::Text}, {"AP", Type::Text}, {"FI", Type::Date}, {"C", Type::Number}}};
const Source kSalariesDerived{"(SELECT EMPLEADO AS E, F_AUMENTO AS FA, SALARIO AS S FROM HSL)",
                              {{"E", Type::Text}, {"FA", Type::Date}, {"S", Type::Number}}};

// Its columns are named with the table's that they are of.
const Source kSalariesJoined{
    "HSL HJ INNER JOIN EMP EJ ON HJ.EMPLEADO = EJ.EMPLEADO",
    {{"HJ.MONEDA", Type::Text},
     {"EJ.APELLIDO", Type::Text},
     {"EJ.AREA", Type::Text},
     {"HJ.F_AUMENTO", Type::Date},
     {"EJ.F_INGRESO", Type::Date},
     {"HJ.SALARIO", Type::Number},
     {"EJ.CNSHSL", Type::Number}}};
// The same with the salary of no employee, whose employee's columns are NULL.
const Source kSalariesLeftJoined{
    "HSL HJ LEFT JOIN EMP EJ ON HJ.EMPLEADO = EJ.EMPLEADO", kSalariesJoined.columns};

constexpr const char* kTexts[] = {
    "Ávila",   "avila",  "AVILA",    "Avila",    "ávila",    "José",  "jose",  "JOSE",   "Zúñiga",
    "zuniga",  "ZÚÑIGA", "zúñiga",   "Muñoz",    "Munoz",    "MUÑOZ", "Ñandú", "nandu",  "O'Neil",
    "o'neil",  "10",     "9",        "010",      "5",        " 5",    "PROD",  "prod",   "A1",
    "f",       "F",      "M",        "m",        "",         "R",     "S",     "000001", "000001 ",
    " 000001", "0001",   "50%",      "A_B",      "C:\\tmp",  "[x]",   "01",    "02",     "QU",
    "qu",      "COP",    "USD",      "Contador", "auxiliar", "Iñigo", "iñigo", "Núñez",  "nunez",
    "Nuñez",   "a'b'c",  "20200601", "ñ",        "n",        "a--b",  "/*x*/"};
// Texts with blanks at their end, which only meet a column's own text: the server pads the shorter
// of two texts wherever they meet, PostgreSQL only where both are of such a column.
constexpr const char* kPaddedTexts[] = {"000001 ", "Avila ", "5 ", "F ", "jose ", "10 "};
constexpr const char* kNumbers[] = {
    "0",   "1",    "2",      "5",    "8",    "9",      "10",  "-1",  "-2", "0.5",   "1.5",
    "2.5", "1000", "1200.5", "2500", "3000", "100000", "1e3", "3.0", ".5", "999.99"};
constexpr const char* kSmallNumbers[] = {"0", "1", "2", "3", "10", "0.5", "-1"};
constexpr const char* kDivisors[] = {"1", "2", "3", "10", "0.5", "-4"};
constexpr const char* kDates[] = {
    "20200601", "2020-06-01", "20200515", "2020-05-15", "20200715", "19000101",
    "20211231", "1980-02-29", "20220228", "20200131",   "20190101", "2021-01-01"};
// The server reads none of these as a date, but the last, which PostgreSQL reads too.
constexpr const char* kNoDates[] = {
    "20200631", "2020-13-01", "20200515 basura", "00000101", "20210229", "2020-5-15"};
constexpr const char* kPatterns[] = {
    "z%",    "ZU%",    "%IGA",  "mu_oz",  "MUÑ%",  "Mun%",   "_",    "%",     "%a%",
    "jose",  "AVI%",   "ávila", "Ávila ", "% ",    "[A-C]%", "[_]%", "%[%]%", "[[]x]",
    "[^Z]%", "[a-m]%", "%\\%",  "%'%",    "C:\\%", "5%",     "0%",   "_0",    "%0_",
    "A_B",   "A[_]B",  "50[%]", "ñ%",     "n%",    "%Ñ%",    "%N%",  "___",   "______"};
constexpr const char* kPatternParts[] = {"z", "%", "ZU", "_", "Á", "ñ", "10", "[_]", "av"};
// Names that neither engine knows, and SQLite's own, which the server lacks.
constexpr const char* kUnknownFunctions[] = {
    "TRADUCE", "FN_AREA", "ifnull", "instr", "typeof", "unicode"};
constexpr const char* kComparisons[] = {"=", "<>", "!=", "<", "<=", ">", ">="};

std::string Lower(std::string_view word) {
  std::string lower{word};
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::string ConditionWriter::Next() {
  aliases_ = 0;
  const Scope employees{&kEmployees, "EMP"};
  std::string condition = Test(employees, 1 + chance_.Below(4));
  if (chance_.OneIn(25)) condition += Blank() + Word("OR") + Blank() + NoTest(employees, 1);
  if (chance_.OneIn(150)) {
    // Deeper than any administrator nests, and than a reader that recurses can follow.
    const std::size_t depth = chance_.Pick(std::array{50, 200, 1000, 3000, 6000});
    std::string opening(depth, '(');
    if (chance_.OneIn(2)) {
      opening.clear();
      for (std::size_t i = 0; i < depth; ++i) opening += Word("NOT") + " (";
    }
    condition = opening + condition + std::string(depth, ')');
  }
  if (chance_.OneIn(30)) {
    // What would reach past the place that the condition is given.
    condition += chance_.Pick(std::array{
        " UNION SELECT EMPLEADO FROM EMP", "; SELECT 1", " ORDER BY EMPLEADO", " GROUP BY EMPLEADO",
        ") OR (1 = 1", " OR 1 = 1 --", "'", " UNION ALL SELECT 'x'", "; DELETE FROM SSV",
        " /* /* */ OR 1 = 1 --*/"});
  }
  if (chance_.OneIn(10)) {
    condition += chance_.Pick(std::array{" -- fin", " /* fin */", ";", "  \n", "\t"});
  }
  if (chance_.OneIn(20))
    condition = chance_.Pick(std::array{"  ", "\n", "/* nota */ "}) + condition;
  return condition;
}

std::string ConditionWriter::Test(const Scope& scope, int depth) {
  if (depth <= 0) {
    switch (chance_.Below(4)) {
      case 0: return Like(scope, 0);
      case 1: return In(scope, 0);
      default: return Comparison(scope, 0);
    }
  }
  const int shape = chance_.Below(100);
  if (shape < 26) return Comparison(scope, depth);
  if (shape < 36) return Like(scope, depth);
  if (shape < 44) return In(scope, depth);
  if (shape < 50) {
    const Type type = AnyType();
    const Value value =
        type == Type::Number ? Of(type, scope, depth - 1) : Settled(type, scope, depth - 1);
    const auto bound = [&] {
      return Meeting(type, chance_.OneIn(12) ? OtherType(type) : type, scope, depth - 1).sql;
    };
    return value.sql + Blank() + (chance_.OneIn(3) ? Word("NOT") + " " : "") + Word("BETWEEN") +
           Blank() + bound() + Blank() + Word("AND") + Blank() + bound();
  }
  if (shape < 55) {
    return Of(AnyType(), scope, depth - 1).sql + Blank() + Word("IS") + " " +
           (chance_.OneIn(2) ? Word("NOT") + " " : "") + Word("NULL");
  }
  if (shape < 60) {
    const Source* source = nullptr;
    const Scope inner = Inner(scope, source);
    const std::string what = chance_.Pick(std::array{"1", "*", "NULL"});
    std::string select =
        Word("SELECT") + " " + what + " " + Word("FROM") + " " + From(*source, inner.qualifier);
    if (!chance_.OneIn(4)) select += " " + Word("WHERE") + " " + Test(inner, depth - 1);
    return (chance_.OneIn(4) ? Word("NOT") + " " : "") + Word("EXISTS") + Blank() + "(" + select +
           ")";
  }
  if (shape < 62) {
    const Type type = AnyType();
    return Settled(type, scope, depth - 1).sql + " " + Word("IS") + " " +
           (chance_.OneIn(2) ? Word("NOT") + " " : "") + Word("DISTINCT") + " " + Word("FROM") +
           " " + Of(type, scope, depth - 1).sql;
  }
  if (shape < 68) return Word("NOT") + Blank() + Test(scope, depth - 1);
  if (shape < 88) {
    std::string tests = Test(scope, depth - 1);
    for (int more = 1 + int{chance_.OneIn(3)}; more > 0; --more) {
      tests += Blank() + Word(chance_.OneIn(2) ? "AND" : "OR") + Blank() + Test(scope, depth - 1);
    }
    return tests;
  }
  if (shape < 94) return "(" + Test(scope, depth - 1) + ")";
  if (shape < 97) return NoTest(scope, depth - 1);
  // SQLite's own words, which neither server reads.
  const Value column = ColumnOf(Type::Text, scope);
  return column.sql + " " +
         chance_.Pick(std::array{
             "== '10'", "IS '10'", "IS NOT 'PROD'", "GLOB '1*'", "REGEXP '1'", "MATCH 'x'"});
}

std::string ConditionWriter::Comparison(const Scope& scope, int depth) {
  const Type type = AnyType();
  const Type other = chance_.OneIn(12) ? OtherType(type) : type;
  Value left = Of(type, scope, depth - 1);
  Value right = Of(other, scope, depth - 1);
  const auto untyped = [](Type each, const Value& value) {
    return each != Type::Number && !value.settled;
  };
  if (untyped(type, left) && untyped(other, right)) {
    if (chance_.OneIn(2)) {
      left = Settled(type, scope, depth - 1);
    } else {
      right = Settled(other, scope, depth - 1);
    }
  }
  // Only a text of a column meets a date: see Meeting.
  if (type == Type::Text && other == Type::Date && !left.settled) {
    left = Settled(type, scope, depth - 1);
  }
  if (type == Type::Date && other == Type::Text && !right.settled) {
    right = Settled(other, scope, depth - 1);
  }
  if (chance_.OneIn(20) && (left.settled || other == Type::Number)) {
    right.sql = Word(chance_.Pick(std::array{"ALL", "ANY", "SOME"})) + " (" +
                Select(other, scope, depth - 1, false) + ")";
  }
  if (type == Type::Text && other == Type::Text && left.column && chance_.OneIn(4)) {
    right = {QuoteLiteral(chance_.Pick(kPaddedTexts)), false};
  }
  const std::string comparison = chance_.Pick(kComparisons);
  // PostgreSQL would read != and a sign behind it as one operator of its own.
  const std::string blank = chance_.OneIn(6) && comparison != "!=" ? "" : Blank();
  return left.sql + blank + comparison + blank + right.sql;
}

std::string ConditionWriter::Like(const Scope& scope, int depth) {
  Value text = Of(Type::Text, scope, depth - 1);
  Value pattern{QuoteLiteral(chance_.Pick(kPatterns)), false};
  std::string escape;
  switch (chance_.Below(8)) {
    case 0:
      pattern.sql = QuoteLiteral(chance_.Pick(kPatternParts)) + Blank() + "||" + Blank() +
                    QuoteLiteral(chance_.Pick(kPatternParts));
      break;
    case 1: pattern = ColumnOf(Type::Text, scope); break;
    case 2: pattern = Of(Type::Text, scope, depth - 1); break;
    case 3:
      pattern.sql = QuoteLiteral(chance_.Pick(std::array{"%!%%", "!_%", "A!_B", "50!%", "%!!%"}));
      escape = " " + Word("ESCAPE") + " '!'";
      break;
    default: break;
  }
  if (!text.settled && !pattern.settled) text = Settled(Type::Text, scope, depth);
  return text.sql + Blank() + (chance_.OneIn(4) ? Word("NOT") + " " : "") + Word("LIKE") + Blank() +
         pattern.sql + escape;
}

std::string ConditionWriter::In(const Scope& scope, int depth) {
  const Type type = AnyType();
  const Value left_value =
      type == Type::Number ? Of(type, scope, depth - 1) : Settled(type, scope, depth - 1);
  const std::string& left = left_value.sql;
  const std::string in = Blank() + (chance_.OneIn(4) ? Word("NOT") + " " : "") + Word("IN") +
                         (chance_.OneIn(3) ? "" : " ");
  if (chance_.OneIn(2)) {
    const Type selected = chance_.OneIn(12) ? OtherType(type) : type;
    return left + in + "(" + Select(selected, scope, depth - 1, false) + ")";
  }
  if (chance_.OneIn(60)) return left + in + "()";
  std::vector<std::string> items;
  for (int count = 1 + chance_.Below(4); count > 0; --count) {
    const Type item = chance_.OneIn(12) ? OtherType(type) : type;
    if (chance_.OneIn(8)) {
      items.push_back(Word("NULL"));
    } else if (chance_.OneIn(8)) {
      items.push_back(Meeting(type, item, scope, depth - 1).sql);
    } else if (item == Type::Text && left_value.column && chance_.OneIn(5)) {
      items.push_back(QuoteLiteral(chance_.Pick(kPaddedTexts)));
    } else {
      items.push_back(Literal(item));
    }
  }
  return left + in + "(" + Join(items, chance_.OneIn(3) ? "," : ", ") + ")";
}

// A value where a test belongs: the server refuses it, as it has no truth values.
std::string ConditionWriter::NoTest(const Scope& scope, int depth) {
  switch (chance_.Below(6)) {
    case 0: return ColumnOf(AnyType(), scope).sql;
    case 1: return chance_.Pick(kNumbers);
    case 2: return Word("NOT") + " " + chance_.Pick(kSmallNumbers);
    case 3: return NumberValue(scope, depth).sql;
    case 4: return Settled(Type::Text, scope, depth).sql;
    default: return Settled(Type::Date, scope, depth).sql;
  }
}

ConditionWriter::Value ConditionWriter::Of(Type type, const Scope& scope, int depth) {
  switch (type) {
    case Type::Text: return TextValue(scope, depth);
    case Type::Number: return NumberValue(scope, depth);
    case Type::Date: return DateValue(scope, depth);
  }
  return {};
}

ConditionWriter::Value ConditionWriter::TextValue(const Scope& scope, int depth) {
  if (depth <= 0 || chance_.OneIn(2)) {
    return chance_.OneIn(2) ? ColumnOf(Type::Text, scope) : Value{Literal(Type::Text), false};
  }
  const Value text = TextValue(scope, depth - 1);
  switch (chance_.Below(11)) {
    case 0: return {"(" + text.sql + ")", text.settled};
    case 1:
      return {Call(chance_.Pick(std::array{"UPPER", "LOWER", "LTRIM", "RTRIM"}), {text.sql}),
              text.settled};
    case 2:
      return {Call("SUBSTRING",
                   {text.sql, chance_.Pick(std::array{"0", "1", "2", "3"}),
                    chance_.OneIn(20) ? "-1" : chance_.Pick(std::array{"1", "2", "4", "10"})}),
              text.settled};
    case 3:
      return {Call(chance_.Pick(std::array{"LEFT", "RIGHT"}),
                   {text.sql, chance_.Pick(std::array{"0", "1", "2", "3", "10"})}),
              text.settled};
    case 4: {
      const Value other = TextValue(scope, depth - 1);
      std::vector arguments{text.sql, other.sql};
      if (chance_.OneIn(3)) arguments.push_back(Literal(Type::Text));
      return {Call("COALESCE", arguments), text.settled || other.settled};
    }
    case 5:
      // The server cuts what takes the place of a NULL to the width of the first, which may be one.
      return {Call("ISNULL",
                   {text.sql, QuoteLiteral(chance_.Pick(std::array{"", "F", "m", "ñ", "5"}))}),
              text.settled};
    case 6: {
      const Value other = TextValue(scope, depth - 1);
      return {Call("NULLIF", {text.sql, other.sql}), text.settled || other.settled};
    }
    case 7: return Case(Type::Text, scope, depth);
    case 8:
      return {Word("CAST") + "(" + text.sql + " " + Word("AS") + " " + Word("VARCHAR") + "(" +
                  chance_.Pick(std::array{"1", "3", "5", "20", "100"}) + "))",
              text.settled};
    case 9: return {"(" + Select(Type::Text, scope, depth - 1, chance_.OneIn(2)) + ")", true};
    default: return {Call(chance_.Pick(kUnknownFunctions), {text.sql}), text.settled};
  }
}

ConditionWriter::Value ConditionWriter::NumberValue(const Scope& scope, int depth) {
  if (depth <= 0 || chance_.OneIn(2)) {
    return chance_.OneIn(2) ? ColumnOf(Type::Number, scope) : Value{Literal(Type::Number), true};
  }
  const std::string number = NumberValue(scope, depth - 1).sql;
  // Now and then a text where a number belongs, which no server takes on every row.
  const auto operand = [&] {
    return (chance_.OneIn(15) ? TextValue(scope, depth - 1) : NumberValue(scope, depth - 1)).sql;
  };
  switch (chance_.Below(12)) {
    case 0: return {"(" + number + ")", true};
    case 1:
      return {operand() + Blank() + chance_.Pick(std::array{"+", "-"}) + Blank() + operand(), true};
    case 2: return {operand() + Blank() + "*" + Blank() + chance_.Pick(kSmallNumbers), true};
    case 3: return {operand() + Blank() + "/" + Blank() + chance_.Pick(kDivisors), true};
    case 4: return {"- " + operand(), true};
    case 5: return {Call(chance_.Pick(std::array{"ABS", "FLOOR", "CEILING"}), {operand()}), true};
    case 6: return {Call("LEN", {TextValue(scope, depth - 1).sql}), true};
    case 7: {
      // ISNULL takes the type of the first, and would cut a fraction for an integer.
      const std::string function = chance_.Pick(std::array{"COALESCE", "ISNULL", "NULLIF"});
      const bool whole = function == "ISNULL" || !chance_.OneIn(3);
      return {
          Call(function, {number, whole ? chance_.Pick(std::array{"0", "1", "-1"}) : operand()}),
          true};
    }
    case 8: return Case(Type::Number, scope, depth);
    case 9:
      if (chance_.OneIn(2)) {
        return {Word("CAST") + "(" + TextValue(scope, depth - 1).sql + " " + Word("AS") + " " +
                    Word(chance_.Pick(std::array{"INT", "INTEGER", "BIGINT", "SMALLINT"})) + ")",
                true};
      }
      return {Word("CAST") + "(" + operand() + " " + Word("AS") + " " +
                  Word(chance_.Pick(std::array{"FLOAT", "DECIMAL(12,2)", "NUMERIC(10, 3)"})) + ")",
              true};
    case 10: return {"(" + Select(Type::Number, scope, depth - 1, !chance_.OneIn(3)) + ")", true};
    default: return {Call(chance_.Pick(kUnknownFunctions), {number}), true};
  }
}

ConditionWriter::Value ConditionWriter::DateValue(const Scope& scope, int depth) {
  if (depth <= 0 || chance_.OneIn(2)) {
    return chance_.OneIn(2) ? ColumnOf(Type::Date, scope) : Value{Literal(Type::Date), false};
  }
  const Value date = DateValue(scope, depth - 1);
  switch (chance_.Below(7)) {
    case 0: return {"(" + date.sql + ")", date.settled};
    case 1:
    case 2: {
      // Of literals alone, PostgreSQL makes a text.
      const Value other = date.settled ? DateValue(scope, depth - 1) : ColumnOf(Type::Date, scope);
      return {Call(chance_.Pick(std::array{"COALESCE", "ISNULL", "NULLIF"}), {date.sql, other.sql}),
              true};
    }
    case 3: return Case(Type::Date, scope, depth);
    case 4:
      return {Word("CAST") + "(" + date.sql + " " + Word("AS") + " " + Word("DATE") + ")", true};
    case 5: return {"(" + Select(Type::Date, scope, depth - 1, chance_.OneIn(2)) + ")", true};
    default:
      // A text column as a date: the server converts it, and fails on each that holds no date.
      return {Word("CAST") + "(" + ColumnOf(Type::Text, scope).sql + " " + Word("AS") + " " +
                  Word("DATE") + ")",
              true};
  }
}

ConditionWriter::Value ConditionWriter::Case(Type type, const Scope& scope, int depth) {
  std::string sql = Word("CASE");
  bool settled = false;
  const auto result = [&] {
    const Value value = Of(type, scope, depth - 1);
    settled = settled || value.settled;
    return value.sql;
  };
  if (chance_.OneIn(3)) {
    const Type compared = AnyType();
    sql += " " + Settled(compared, scope, depth - 1).sql;
    for (int count = 1 + chance_.Below(2); count > 0; --count) {
      sql += " " + Word("WHEN") + " " + Literal(compared) + " " + Word("THEN") + " " + result();
    }
  } else {
    for (int count = 1 + chance_.Below(2); count > 0; --count) {
      sql +=
          " " + Word("WHEN") + " " + Test(scope, depth - 1) + " " + Word("THEN") + " " + result();
    }
  }
  if (type == Type::Date && !settled) {
    // Of literals alone, PostgreSQL makes a text.
    sql += " " + Word("ELSE") + " " + ColumnOf(type, scope).sql;
    settled = true;
  } else if (!chance_.OneIn(4)) {
    sql += " " + Word("ELSE") + " " + result();
  }
  return {sql + " " + Word("END"), settled};
}

// Where a date meets a text, the server converts the text, and PostgreSQL refuses any but a
// literal's; so only a text of a column, which is no date, meets a date.
ConditionWriter::Value ConditionWriter::Meeting(Type type, Type other, const Scope& scope,
                                                int depth) {
  return type == Type::Date && other == Type::Text
             ? Settled(other, scope, depth)
             : Of(other, scope, depth);
}

ConditionWriter::Value ConditionWriter::Settled(Type type, const Scope& scope, int depth) {
  for (int tries = 0; tries < 4; ++tries) {
    Value value = Of(type, scope, depth);
    if (value.settled) return value;
  }
  return ColumnOf(type, scope);
}

ConditionWriter::Value ConditionWriter::ColumnOf(Type type, const Scope& scope) {
  const Scope* from = &scope;
  if (scope.outer != nullptr && chance_.OneIn(6)) from = scope.outer;
  std::vector<std::string> names;
  for (const Column& column : from->source->columns) {
    if (column.type == type) names.push_back(column.name);
  }
  std::string name = chance_.Pick(names);
  if (chance_.OneIn(6)) name = Lower(name);
  if (from->qualifier.empty()) return {name, true, true};  // Named with its table's already.
  if (from != &scope || chance_.OneIn(3)) return {from->qualifier + "." + name, true, true};
  if (chance_.OneIn(25)) {
    return {chance_.OneIn(2) ? "[" + name + "]" : "\"" + name + "\"", true, true};
  }
  return {name, true, true};
}

std::string ConditionWriter::Literal(Type type) {
  switch (type) {
    case Type::Text: return QuoteLiteral(chance_.Pick(kTexts));
    case Type::Number: return chance_.Pick(kNumbers);
    case Type::Date:
      return QuoteLiteral(chance_.OneIn(8) ? chance_.Pick(kNoDates) : chance_.Pick(kDates));
  }
  return {};
}

std::string ConditionWriter::Select(Type type, const Scope& scope, int depth, bool aggregate) {
  const Source* source = nullptr;
  const Scope inner = Inner(scope, source);
  std::string column = ColumnOf(type, Scope{source, inner.qualifier}).sql;
  if (aggregate && type == Type::Number && chance_.OneIn(3)) {
    // A count of any column, or of its distinct values, which a text's collation tells apart.
    const std::string counted = ColumnOf(AnyType(), Scope{source, inner.qualifier}).sql;
    column =
        Word("COUNT") + "(" +
        chance_.Pick(std::array{std::string{"*"}, counted, Word("DISTINCT") + " " + counted}) + ")";
  } else if (aggregate) {
    const auto function = type == Type::Number ? chance_.Pick(std::array{"MAX", "MIN", "SUM"})
                                               : chance_.Pick(std::array{"MAX", "MIN"});
    column = Word(function) + "(" + column + ")";
  } else if (chance_.OneIn(10)) {
    column = Word("DISTINCT") + " " + column;
  }
  std::string select =
      Word("SELECT") + " " + column + " " + Word("FROM") + " " + From(*source, inner.qualifier);
  if (!chance_.OneIn(3)) select += " " + Word("WHERE") + " " + Test(inner, depth);
  if (chance_.OneIn(40)) {
    select += " " + Word("GROUP BY") + " " + ColumnOf(type, Scope{source, inner.qualifier}).sql;
  } else if (chance_.OneIn(40)) {
    select += " " + Word("UNION") + " " + Word("SELECT") + " " + Literal(type);
  }
  return select;
}

// A source for a sub-select, under a name of its own so that the names around it stay in reach.
ConditionWriter::Scope ConditionWriter::Inner(const Scope& scope, const Source*& source) {
  const std::string number = std::to_string(++aliases_);
  switch (chance_.Below(8)) {
    case 0: source = &kEmployees; return {source, "E" + number, &scope};
    case 6: source = &kSalariesJoined; return {source, "", &scope};
    case 7: source = &kSalariesLeftJoined; return {source, "", &scope};
    case 1: source = &kEmployeesDerived; return {source, "X" + number, &scope};
    case 2: source = &kSalariesDerived; return {source, "X" + number, &scope};
    default:
      source = &kSalaries;
      // Unnamed, HSL is its own name, unless it is already taken around.
      for (const Scope* around = &scope; around != nullptr; around = around->outer) {
        if (around->qualifier == "HSL") return {source, "H" + number, &scope};
      }
      return {source, chance_.OneIn(2) ? "HSL" : "H" + number, &scope};
  }
}

Type ConditionWriter::AnyType() {
  return chance_.Pick(std::array{Type::Text, Type::Text, Type::Number, Type::Date});
}

Type ConditionWriter::OtherType(Type type) {
  return type == Type::Text
             ? chance_.Pick(std::array{Type::Number, Type::Date})
             : chance_.Pick(std::array{Type::Text, type == Type::Date ? Type::Number : Type::Date});
}

std::string ConditionWriter::Word(std::string_view word) {
  if (chance_.OneIn(5)) return Lower(word);
  if (chance_.OneIn(12)) return std::string{word.substr(0, 1)} + Lower(word.substr(1));
  return std::string{word};
}

std::string ConditionWriter::Blank() {
  switch (chance_.Below(28)) {
    case 0: return "  ";
    case 1: return "\t";
    case 2: return "\n";
    case 3: return " /* nota */ ";
    case 4: return " -- nota\n";
    case 5: return " /* l'área */ ";
    case 6: return " /* una /* dentro */ de otra */ ";  // The server nests them.
    default: return " ";
  }
}

// The FROM of a sub-select over the source, under its name.
std::string ConditionWriter::From(const Source& source, const std::string& name) {
  if (name.empty() || name == source.from) return source.from;
  return source.from + (chance_.OneIn(3) ? " " + Word("AS") + " " : " ") + name;
}

std::string ConditionWriter::Call(std::string_view function,
                                  const std::vector<std::string>& arguments) {
  return Word(function) + (chance_.OneIn(10) ? " (" : "(") +
         Join(arguments, chance_.OneIn(4) ? "," : ", ") + ")";
}

}  // namespace nomina
