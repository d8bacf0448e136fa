// How a condition written for SQL Server reaches SQLite: read whole, typed, and printed, or
// refused.
#include <gtest/gtest.h>

#include "platform/database/error.h"
#include "platform/database/sql_tree.h"
#include "platform/database/sqlite/sqlite_dialect.h"
#include "platform/database/translation.h"
#include "siblings/kd80/employees.h"

namespace nomina {
namespace {

class SqliteReader : public testing::Test {
 protected:
  std::string Translated(const std::string& condition) const {
    return dialect_.Condition(EMP::Record, condition).text;
  }

  // Refused as a wrong condition, which leaves a list empty; never any other failure, nor a crash.
  testing::AssertionResult Refused(const std::string& condition) const {
    try {
      return testing::AssertionFailure() << "read as " << Translated(condition);
    } catch (const DataError& error) {
      if (error.kind() == DataError::Kind::Rejected || error.kind() == DataError::Kind::BadData) {
        return testing::AssertionSuccess();
      }
      return testing::AssertionFailure() << "failed as " << error.code();
    }
  }

  SqliteDialect dialect_{"NOMINA.db"};
};

TEST_F(SqliteReader, RefusesWhatTheServerWouldNotReadOrItCantTellTheMeaningOf) {
  for (const char* condition : {
           // No test.
           "EMPLEADO",
           "1",
           "NOT 0",
           "CNSHSL",
           "EMPLEADO = '000001' OR 1",
           "EMPLEADO = '000001' AND (AREA)",
           "EMPLEADO = '1' AND F_INGRESO",
           "CASE WHEN 1 THEN 1 END = 1",
           "F_INGRESO",
           "(EMPLEADO = '1') = (AREA = '1')",
           "UPPER(EMPLEADO = '1') = 'X'",
           // A text that meets a number, or a date anything but a date.
           "UPPER(AREA) <> 5",
           "LTRIM(AREA) > 5",
           "SUBSTRING(EMPLEADO, 1, 4) <> 0",
           "'5' > 10",
           "EMPLEADO = CNSHSL",
           "AREA IN (SELECT CNSHSL FROM HSL)",
           "ABS(AREA) > 0",
           "AREA = COALESCE(NULL, 10)",
           "CASE WHEN CNSHSL = 1 THEN AREA ELSE 0 END = '1'",
           "AREA BETWEEN '1' AND 5",
           "AREA + 1 > 0",
           "AREA || 1 = '1'",
           "-AREA = 1",
           "F_INGRESO = (SELECT '20200601')",
           "F_INGRESO = 20200601",
           "F_INGRESO LIKE '2020%'",
           "F_INGRESO + 1 > '20200601'",
           "CAST(F_INGRESO AS VARCHAR(10)) = '2020-06-01'",
           "F_INGRESO IN (SELECT ORIGEN FROM MNDC)",
           "F_INGRESO = '20200515 basura'",
           "F_INGRESO = APELLIDO",
           "CAST(AREA AS DECIMAL) = 1",
           "CAST(UPPER(AREA) AS INT) = 1",
           // Names, functions, types and constructs that it doesn't know.
           "NO_SUCH = 1",
           "NO_SUCH.EMPLEADO = '1'",
           "EMPLEADO IN (SELECT EMPLEADO FROM NO_SUCH)",
           "REPLACE(APELLIDO, 'a', 'b') = 'x'",
           "CAST(AREA AS XML) = 1",
           "APELLIDO = 'x' COLLATE Latin1_General_BIN",
           "(F_INGRESO, AREA) = ('20200601', '1')",
           "EMPLEADO = ANY (SELECT EMPLEADO FROM EMP)",
           "APELLIDO LIKE '[A-C]%'",
           "APELLIDO LIKE '%[^a]'",
           "EMPLEADO IN (SELECT EMPLEADO, AREA FROM EMP)",
           "SUBSTRING(APELLIDO, -1, 2) = 'A'",
           "ROUND(CNSHSL, -1) = 10",
           "FLOOR(AREA) = 1",
           "APELLIDO < 'O''Neil'",
           "EXTRACT(YEAR FROM F_INGRESO) = 2020",
           "F_INGRESO = DATE '2020-06-01'",
           "EMPLEADO = 1abc",
           "EMPLEADO = '1' AND",
           "EMPLEADO IN (SELECT EMPLEADO FROM EMP WHERE AREA = '1' OR CNSHSL)",
       }) {
    EXPECT_TRUE(Refused(condition)) << condition;
  }
}

// Each would reach beyond the parentheses that it is put in, or list other rows than its table's.
TEST_F(SqliteReader, RefusesAConditionThatWouldLeaveItsPlace) {
  for (const char* condition : {
           "EMPLEADO = '000001' UNION SELECT EMPLEADO FROM EMP",
           "EMPLEADO IN (SELECT EMPLEADO FROM EMP UNION ALL SELECT EMPLEADO FROM HSL)",
           "EMPLEADO = '000001' ORDER BY EMPLEADO",
           "EMPLEADO IN (SELECT EMPLEADO FROM EMP GROUP "
           "BY EMPLEADO)",
           "EMPLEADO = '1'; DELETE FROM EMP",
           "EMPLEADO = '1') OR (1 = 1",
       }) {
    EXPECT_TRUE(Refused(condition)) << condition;
  }
}

// Past the bound, whatever nests; before any reader recurses into it.
TEST_F(SqliteReader, RefusesAConditionNestedDeeperThanTheServersBound) {
  const auto repeated = [](const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
  };
  const auto parenthesized = [&](int depth) {
    return repeated("(", depth) + "EMPLEADO = '1'" + repeated(")", depth);
  };
  EXPECT_NO_THROW(Translated(parenthesized(kDeepestNesting)));
  for (const std::string& condition : std::vector<std::string>{
           parenthesized(kDeepestNesting + 1),
           parenthesized(6000),
           repeated("NOT ", 6000) + "EMPLEADO = '1'",
           "CNSHSL = " + repeated("- ", 6000) + "1",
           repeated("CASE WHEN 1 = 1 THEN ", 6000) + "1" + repeated(" END", 6000) + " = 1",
           "CNSHSL = " + repeated("ABS(", 6000) + "1" + repeated(")", 6000),
       }) {
    EXPECT_TRUE(Refused(condition)) << condition.substr(0, 40);
  }
}

TEST_F(SqliteReader, PrintsWhatSqliteMustGetToMeanTheSame) {
  const std::string surname = SpanishSortKey("APELLIDO");
  const std::pair<std::string, std::string> cases[] = {
      // The literal is folded once, here; the column keeps the shape that its index holds.
      {"APELLIDO = 'ávila'", "(" + surname + " = 'AVILA' AND APELLIDO IS NOT NULL)"},
      {"APELLIDO IN ('Ávila', 'ñu')",
       "(" + surname + " IN ('AVILA', 'N~U') AND APELLIDO IS NOT NULL)"},
      // The form of the index makes a blank of NULL, which only a NOT tells from false.
      {"NOT APELLIDO = 'x'", "NOT ((" + surname + " = 'X' OR APELLIDO IS NULL))"},
      {"UPPER(APELLIDO) <> 'x'", "spanish_key(upper(APELLIDO)) <> 'X'"},
      {"APELLIDO LIKE 'ñ%'", "spanish_pattern_key(rtrim(APELLIDO, ' ')) LIKE 'Ñ%'"},
      // A letter in brackets is the letter itself.
      {"OFICIO LIKE '%[_]![%]'",
       "spanish_pattern_key(rtrim(OFICIO, ' ')) LIKE '%!_!!!%' ESCAPE '!'"},
      {"F_INGRESO < '20200601'", "F_INGRESO < '2020-06-01'"},
      {"COALESCE(F_INGRESO, '19000101') < '2020-06-01 10:00'",
       "coalesce(F_INGRESO, '1900-01-01') < '2020-06-01'"},
      {"CAST(F_INGRESO AS DATE) IS DISTINCT FROM '20200601'", "(F_INGRESO IS NOT '2020-06-01')"},
      {"CNSHSL = 1 + 2 * 3", "CNSHSL = (1 + (2 * 3))"},
      {"CNSHSL / 2 = 1", "(CNSHSL / 2) = 1"},
      {"CNSHSL = .5", "CNSHSL = 0.5"},
      {"FLOOR(N_HRS_P) < ROUND(CEILING(1.5), 1)", "floor(N_HRS_P) < round(ceiling(1.5), 1)"},
      {"(SELECT COUNT(DISTINCT APELLIDO) FROM EMP) > 1",
       "(SELECT CASE WHEN count(*) > 1 THEN abs(-9223372036854775807 - 1) ELSE min(only_value) END "
       "FROM (SELECT count(DISTINCT spanish_key(APELLIDO)) AS only_value FROM EMP)) > 1"},
  };
  for (const auto& [condition, sqlite] : cases) EXPECT_EQ(Translated(condition), sqlite);
}

}  // namespace
}  // namespace nomina
