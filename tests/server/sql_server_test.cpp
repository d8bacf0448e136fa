// No SQL Server is at hand, so what its dialect writes is checked as text, and by another's parser.
#include <fstream>
#include <set>

#include "host/program.h"
#include "platform/database/file_manager.h"
#include "platform/database/odbc/sql_server_dialect.h"
#include "platform/database/relation_manager.h"
#include "platform/database/view.h"
#include "platform/values/text.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/kd80.h"
#include "siblings/kd80/security.h"
#include "support/test_database.h"

namespace nomina {
namespace {

using testing::Contains;

// Keeps each statement, with its values in place, and answers it with one blank row.
class Recorder : public Connection {
 public:
  explicit Recorder(std::set<std::string>& statements) : statements_{statements} {}

  const Dialect& dialect() const override { return dialect_; }
  std::vector<Row> Execute(const Sql& statement) override {
    const Texts pieces = Split(statement.text, '?');
    EXPECT_EQ(pieces.size(), statement.parameters.size() + 1) << statement.text;
    std::string text = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      text += Literal(statement.parameters.at(i - 1)) + pieces[i];
    }
    statements_.insert(text);
    return {Row(1)};
  }
  void Begin() override {}
  void Commit() override {}
  void Rollback() noexcept override {}

 private:
  static std::string Literal(const Value& value) {
    if (value.If<Date>()) return value.blank() ? "NULL" : QuoteLiteral(value.date().Iso());
    return value.If<std::int64_t>() || value.If<double>()
               ? value.text()
               : QuoteLiteral(value.text());
  }

  SqlServerDialect dialect_;
  std::set<std::string>& statements_;
};

std::set<std::string> EveryShapeOfStatement() {
  std::set<std::string> statements;
  Database database{std::make_unique<Recorder>(statements)};
  database.MissingTables();
  statements.insert(SqlServerDialect{}.SelectLogin());
  for (const std::string& setting : SqlServerDialect{}.SessionSettings(std::chrono::seconds{5})) {
    // The parser doesn't know this one.
    if (!setting.starts_with("SET LOCK_TIMEOUT ")) statements.insert(setting);
  }

  Add({AUD::FECHA, AUD::IMAGEN}, {{Day(2026, 1, 2), Bytes{"ab"}}});
  Add({MNDC::ORIGEN, MNDC::DESTINO}, {{"USD", "COP"}});
  Access(MNDC::Record).Refetch();
  MNDC::FECHA = Day(2026, 1, 2);
  Access(MNDC::Record).Update();
  Find(MND::MNDLLAVE, {"USD"});
  Access(MND::Record).Delete();
  MND::MONEDA = "DOL";
  Relate(MND::Record).Update();

  View rates{MNDC::Record};
  rates.SetRange({{MNDC::ORIGEN, "USD"}});
  rates.Read(Direction::Backward, {{Date{}, "COP"}, false}, 20);
  rates.SetOrder({{MNDC::TASA}});
  rates.AddCondition(" DESTINO IN(SELECT MND.MONEDA FROM MND  WHERE DESCRIPCION = 'Dólar')");
  rates.Read(Direction::Forward, {{2.5}}, 20);

  Query(" SELECT * FROM MASTER..SYSDATABASES ");
  Query(" SELECT DISTINCT POL_PERIOD,CONCEPTO FROM " + QuoteName("Nómina 2") +
        "..CPT ORDER BY POL_PERIOD ");
  Query(" INSERT INTO AGC  SELECT 'B','Año' FROM AGC  WHERE AGRUPACION = 'A'");
  return statements;
}

std::string PrintedSchema() {
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunProgram({"--print-schema", "sqlserver"}), 0);
  return testing::internal::GetCapturedStdout();
}

TEST(SqlServer, GetsAStatementAsItStandsAndEveryCharacterOfItsLiterals) {
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT * FROM N1..CVR WHERE CONCEPTO = 'a''; DELETE --' ORDER BY VARIABLE_",
       "SELECT * FROM N1..CVR WHERE CONCEPTO = 'a''; DELETE --' ORDER BY VARIABLE_"},
      {"A IN('Muñoz',N'Año')", "A IN( N'Muñoz', N'Año')"},
      {"A = 'C:\\\nB'", "A = 'C:\\\\\n\nB'"},
      {"SELECT 1 FROM A\u3000DELETE", "SELECT 1 FROM [A\u3000DELETE]"},
  };
  for (const auto& [written, sent] : cases)
    EXPECT_EQ(SqlServerDialect{}.Translate(written).text, sent);
}

TEST(SqlServer, GetsNoSecondStatementEvenWithoutASemicolon) {
  for (const char* sql : {
           "SELECT 1 DELETE FROM EMP",
           "SELECT 1delete FROM EMP",
           "SELECT 'a'exec X",
           "SELECT 1 --\rDROP TABLE EMP",
           "SELECT 1 SELECT 2",
           "SELECT 1SELECT 2",
           "SELECT [a]SELECT 2",
           "SELECT * FROM TMT SELECT * INTO X FROM USR",
           "SELECT 1 SET XACT_ABORT ON",
           "SELECT 1 IF 1=1 SELECT 2",
           "SELECT 1 WITH X AS (SELECT 1) SELECT * FROM X",
           "SELECT 1 PRINT 'a'",
           "SELECT 1 RAISERROR('a', 16, 1)",
           "SELECT 1 DECLARE C CURSOR FOR SELECT 2",
           "SELECT 1 WAITFOR DELAY '00:10'",
           "SELECT 1 GOTO A",
           "SELECT 1 BEGIN SELECT 2 END",
           "SELECT 1 FETCH NEXT FROM C",
           "SELECT 1 ENABLE TRIGGER ALL ON DATABASE",
           // A parenthesis after a whole expression, name or alias begins a statement.
           "SELECT 1 (SELECT 2)",
           "SELECT A FROM EMP ((SELECT 2))",
           "SELECT A X ((SELECT 2))",
           "SELECT 1.A ((SELECT 2))",
           "SELECT * FROM MASTER..SYSDATABASES (SELECT 2)",
           "SELECT CASE A WHEN 1 THEN 2 END (SELECT 2)",
           "A IN ('1') (SELECT 2)",
           // A SELECT that is not the INSERT's rows, nor after a UNION.
           "INSERT INTO AGC VALUES ('A', 'B') SELECT 2",
           "INSERT INTO AGC SELECT 'A', 'B' SELECT 2",
           "UPDATE EMP SET A = 1 SET XACT_ABORT ON",
           "DESTINO IN(SELECT MONEDA FROM MND) SELECT 2",
       }) {
    EXPECT_EQ(FailureOf([&] { SqlServerDialect{}.Translate(sql); }), DataError::Kind::Rejected)
        << sql;
  }
}

// What begins a statement also stands within one: none of these is refused.
TEST(SqlServer, GetsEveryPartOfOneStatement) {
  for (const char* sql : {
           "SELECT A FROM AGC UNION SELECT B FROM CAD UNION ALL SELECT 1 EXCEPT SELECT 2",
           "SELECT 1 UNION (SELECT 2) INTERSECT ((SELECT 2))",
           "(SELECT 1) UNION SELECT 2",
           "INSERT INTO HSL (EMPLEADO, SALARIO) SELECT EMPLEADO, CASE A WHEN 'IN' THEN 1 ELSE "
           "CASE B WHEN 'N1' THEN 2 END END FROM EMP UNION SELECT '1', 2",
           "UPDATE EMP SET F_ULT_SALARIO = F_INGRESO, CNSHSL = (SELECT HSL.CNSHSL FROM HSL WHERE "
           "HSL.EMPLEADO = EMP.EMPLEADO)",
           "SELECT * FROM (SELECT A FROM X) Y JOIN (SELECT B FROM Z) W ON 1 = 1 CROSS APPLY "
           "(SELECT 1 AS C) V ORDER BY (SELECT NULL) OFFSET 10 ROWS FETCH NEXT 5 ROWS ONLY",
           "SELECT TOP ((SELECT 1)) A FROM EMP WITH (NOLOCK) WHERE A = ANY (SELECT 1)",
           "EXISTS (SELECT 1 FROM CIA WHERE CIA.COMPANIA = EMP.CDGCIA) AND NOT EXISTS(SELECT 2)",
           "ISNULL((SELECT MAX(A) FROM X), 0) > dbo.F((SELECT 1)) OR COALESCE((SELECT 1), 2) = 1",
           "A = 0xADD",
       }) {
    EXPECT_NO_THROW(SqlServerDialect{}.Translate(sql)) << sql;
  }
}

// As the ODBC drivers of both servers give them. SQL Server gives some conversions, and a want of
// rights or memory, the state of a wrong statement; PostgreSQL gives all but a few failures a state
// of their own.
TEST(ServerErrors, OnlyAValueThatAStatementMeetsIsBadDataAndOnlyAWrongStatementIsRejected) {
  using enum DataError::Kind;
  const std::pair<odbc::Failure, DataError::Kind> cases[] = {
      {{"22018", 245}, BadData},   // No number in a text.
      {{"42000", 8114}, BadData},  // Nor a value of the type asked for.
      {{"42S22", 207}, Rejected},  // No such column.
      {{"21000", 512}, BadData},   // A sub-select's value of more than one row.
      {{"42000", 229}, Failed},    // No right to the table.
      {{"42000", 701}, Failed},    // Out of memory.
      {{"22P02"}, BadData},        // No number in a text.
      {{"42703"}, Rejected},       // No such column.
      {{"21000"}, BadData},        // A sub-select's value of more than one row.
      {{"42501"}, Failed},         // No right to the table.
      {{"53200"}, Failed},         // Out of memory.
      {{"XX000"}, Failed},         // The server's own fault.
      {{"HY000"}, Failed},         // The driver's.
  };
  for (const auto& [failure, kind] : cases) {
    EXPECT_EQ(KindOf(failure), kind) << failure.state << " " << failure.number;
  }
}

// An index serves only a bare column, which must then hold no NULL, not even for a blank date.
TEST(SqlServer, PagesByTheBareColumnsOfAKey) {
  EXPECT_THAT(PrintedSchema(), HasSubstr("FECHA DATE NOT NULL DEFAULT '00010101'"));
  const std::set statements = EveryShapeOfStatement();
  EXPECT_THAT(
      statements,
      Contains(
          "SELECT TOP (19) FECHA, ORIGEN, TASA, DESTINO, TASAPROY FROM MNDC WHERE ORIGEN = 'USD' "
          "AND FECHA < ISNULL(NULL, '00010101') ORDER BY FECHA DESC, DESTINO DESC"));
  EXPECT_THAT(statements, Contains(HasSubstr("VALUES (ISNULL(NULL, '00010101'), 'USD'")));
  EXPECT_THAT(statements, Contains(HasSubstr("ISNULL(TASA, 0) >= 2.5")));
}

TEST(SqlServer, NoTableOrColumnBearsAReservedWord) {
  for (const Table* table : KD80::Dictionary()) {
    EXPECT_EQ(QuoteName(table->name()), table->name());
    for (const Field& field : table->fields()) EXPECT_EQ(QuoteName(field.name()), field.name());
  }
}

class Sqlfluff : public testing::Test {
 protected:
  void SetUp() override {
    if (TestServer().empty()) GTEST_SKIP() << "Slow, so it runs once: with the server's tests";
  }

  // A file for each statement: the parser's time grows much faster than a file does.
  static testing::AssertionResult Parses(const Texts& statements) {
    const TemporaryFolder folder;
    for (std::size_t i = 0; i < statements.size(); ++i) {
      std::ofstream{folder.path() / (std::to_string(i) + ".sql")} << statements[i];
    }
    const std::string command =
        "cd '" + folder.path().string() +
        "' && sqlfluff parse --dialect tsql --templater raw . >report";
    const int status = std::system(command.c_str());
    std::ifstream report{folder.path() / "report"};
    std::size_t parsed = 0;
    testing::AssertionResult failure = testing::AssertionFailure();
    for (std::string line; std::getline(report, line);) {
      if (line.ends_with("|file:")) ++parsed;
      if (line.starts_with("L:")) failure << "\n" << line;
    }
    return status == 0 && parsed == statements.size() ? testing::AssertionSuccess() : failure;
  }
};

TEST_F(Sqlfluff, ParsesThePrintedSchema) {
  Texts statements = Split(PrintedSchema(), ';');
  EXPECT_EQ(statements.back(), "\n\n");
  statements.pop_back();
  EXPECT_TRUE(Parses(statements));
}

TEST_F(Sqlfluff, ParsesEveryShapeOfStatement) {
  const std::set statements = EveryShapeOfStatement();
  EXPECT_TRUE(Parses({statements.begin(), statements.end()}));
  EXPECT_FALSE(Parses({"SELECT A FROM B WHERE A = 1 LIMIT 1 FOR UPDATE", "SELECT 1"}));
}

}  // namespace
}  // namespace nomina
