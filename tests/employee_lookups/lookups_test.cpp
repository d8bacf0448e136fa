#include <set>
#include <span>

#include "employee_lookups/lookup_fixture.h"
#include "platform/database/sqlite/sqlite_dialect.h"
#include "siblings/kd80/catalogs.h"

namespace nomina {
namespace {

class Lookups : public LookupTest {
 protected:
  using Read = std::pair<std::string, std::function<std::string()>>;

  // Each kind of read that a user makes in CO2:SLCEMP, from its opening on, and the message that it
  // ends with, if any.
  std::vector<Read> ReadsOfTheLookup() {
    const auto said = [this] {
      return user.window().Has("?Message") ? user.Dismiss() : std::string{};
    };
    return {
        {"the opening",
         [this, said] {
           OpenLookup(CO2::SLCEMP);
           return said();
         }},
        {"a later page",
         [this, said] {
           user.Hit(KeyCode::PageDown);
           return said();
         }},
        {"the last page",
         [this, said] {
           user.Hit(KeyCode::End);
           return said();
         }},
        {"a locate",
         [this, said] {
           user.Keys("0");
           return said();
         }},
        {"a sort by heading",
         [this, said] {
           ClickHeading(1);
           return said();
         }},
        {"an export",
         [this] {
           StartExport("ASCII", exports / "codes.csv");
           std::string text = FinishExport();
           if (user.title().starts_with("Exportar")) user.Press("?Cancel");
           return text;
         }},
    };
  }

  // Makes the read fail by `fail`, and expects the failure told or else the list refused. A failure
  // that is told leaves the list to read again.
  void ExpectAtEveryRead(const std::function<void()>& fail, const std::function<void()>& mend,
                         const std::string& told) {
    for (const auto& [read, step] : ReadsOfTheLookup()) {
      SCOPED_TRACE(read);
      if (read != "the opening") OpenLookup(CO2::SLCEMP);
      fail();
      const std::string said = step();
      mend();
      if (told.empty()) {
        EXPECT_THAT(said, testing::Not(HasSubstr("Detalle")));
      } else {
        EXPECT_THAT(said, HasSubstr(told));
      }
      if (user.done()) continue;
      EXPECT_EQ(user.window().name, "co2:SlcEMP");
      user.Hit(KeyCode::Home);
      EXPECT_EQ(user.Codes().empty(), told.empty());
    }
  }
};

struct Lookup {
  const char* name;
  Procedure screen;
  std::size_t columns;
  Texts offered;  // Under every rule.
};

const std::vector<Lookup> kLookups{
    {"co2:SlcEMP", CO2::SLCEMP, 25, {"1", "2", "6"}},
    {"co2:SlcA_EMP", CO2::SLCA_EMP, 24, {"1", "2", "6"}},
    {"Co2:SlcEmpi", CO2::SLCEMPI, 15, {"1", "2", "6"}},
    {"Co2:SlcEMP_NOM", CO2::SLCEMP_NOM, 11, {"1", "2"}},
    {"co2:SlcEMPn", CO2::SLCEMPN, 17, {"1", "2"}},
    {"co2:SlcEMPV", CO2::SLCEMPV, 5, {"1", "2", "3"}},
};

TEST_F(Lookups, TheRulesHoldInTheListUnderAQueryUnderASortAndInTheExport) {
  AddEmployees(
      {EMP::ESTADO},
      {{"1", "Acosta", "Ana"},
       {"2", "Barón", "Ana"},
       {"3", "De otra compañía", "Ana"},
       {"4", "Retirada", "Ana", "R"},
       {"5", "Sin autoservicio", "Ana"},
       {"6", "Tipo y convenio ajenos", "Ana"}});
  Query("UPDATE EMP SET CDGCIA = '99' WHERE EMPLEADO = '3'");
  Query("UPDATE EMP SET TIPO_NOM = 'ME' WHERE EMPLEADO = '6'");
  Query("UPDATE EMPV SET CONVENIO = 'OTRO' WHERE EMPLEADO = '6'");
  SetVariable("EmpXCia", "1");
  SetVariable("EmpRet", "S");
  for (const char* table : {"EMP", "EMPV"}) {
    RestrictSelfService(table, "EMPLEADO < '5' OR EMPLEADO = '6' OR EMPLEADO = '4'");
  }

  for (const auto& [name, screen, columns, offered] : kLookups) {
    SCOPED_TRACE(name);
    OpenLookup(screen);
    EXPECT_EQ(user.window().name, name);
    EXPECT_EQ(user.window()["?Browse:1"].page.columns.size(), columns);
    for (int tab = 0; tab < 3; ++tab) {
      user.Hit(KeyCode::NextTab);
      EXPECT_EQ(user.Codes(), offered);
    }
    EXPECT_EQ(Search({{"Nombre", "contiene", "an"}}), offered);
    ClickHeading(1);
    ClickHeading(1);
    EXPECT_EQ(user.Codes(), Texts(offered.rbegin(), offered.rend()));
    EXPECT_EQ(
        Search({{"Empleado", "es mayor que", "1"}}), Texts(offered.rbegin(), offered.rend() - 1));
    EXPECT_EQ(ExportedCodes(), user.Codes());
  }

  for (const char* table : {"EMP", "EMPV"}) RestrictSelfService(table, "1 = 1) OR (1 = 1");
  for (const Lookup& lookup : kLookups) {
    OpenLookup(lookup.screen);
    EXPECT_THAT(user.Codes(), IsEmpty()) << lookup.name;
    EXPECT_THAT(ExportedCodes(), IsEmpty()) << lookup.name;
  }
}

TEST_F(Lookups, SystemVariablesTurnEachRuleOnAndOff) {
  AddEmployees({EMP::ESTADO, EMP::CDGCIA}, {{"C", "", "", "", "99"}, {"R", "", "", "R"}, {"S"}});
  RestrictSelfService("EMP", "EMPLEADO <> 'S'");
  struct Step {
    std::string variable;
    const char* value;
    Texts offered;
  };
  for (const auto& [variable, value, offered] : std::vector<Step>{
           {"EmpXCia", "X", {"C", "R"}},
           {"EmpXCia", "2", {"R"}},
           {"EmpRet", "N", {}},
           {"EmpRet" + GLO::USUARIO, "no", {"R"}},
           {"EmpRet" + GLO::USUARIO, "sí", {}},
           {"A_EMP:SegCtl", "S", {}},
           {"Emp:SegCtl", "s", {"S"}},
       }) {
    SetVariable(variable, value);
    OpenLookup(CO2::SLCEMP);
    EXPECT_EQ(user.Codes(), offered) << variable << " = " << value;
  }
  EXPECT_EQ(GLO::FILTRO_SELF, "");

  SecureControl("co2:SlcEMP", "?ZetExportar", "1 ");
  OpenLookup(CO2::SLCEMP);
  EXPECT_THAT(user.Codes(), IsEmpty());
  EXPECT_FALSE(user.Sees("?ZetExportar"));
}

TEST_F(Lookups, AClassificationNarrowsOneOpening) {
  AddEmployees({EMP::AREA, EMP::ESTADO},
               {{"1", "", "", "10"}, {"2", "", "", "O'X"}, {"3", "", "", "10", "R"}});
  SetVariable("EmpRet", "S");
  struct Case {
    std::string classification;
    std::string value;
    Texts offered;
  };
  for (const Procedure screen : {CO2::SLCEMP, CO2::SLCA_EMP}) {
    for (const auto& [classification, value, offered] : std::vector<Case>{
             {"area", "10", {"1"}},
             {"Area", "O'X", {"2"}},
             {"Definida", "AREA = '10' OR AREA = '20'", {"1"}},
             {"Definida", "AREA =", {}},
             {"Desconocida", "10", {"1", "2"}},
         }) {
      GLO::CLASIFICAEMP = classification;
      GLO::DESDEEMP = value;
      OpenLookup(screen);
      EXPECT_EQ(user.title(),
                "Consulta de Empleados General Clasificda - " + classification + " DESDE " + value);
      EXPECT_EQ(user.Codes(), offered) << value;
      user.Press("?Close");
      EXPECT_EQ(GLO::CLASIFICAEMP + GLO::DESDEEMP, "");
    }
  }
}

// As the server reads them: a literal is a date, and a time in it counts for nothing in a date
// column; a blank date is no date, and no comparison admits it. What the server refuses, or what
// can't be told to mean the same, leaves the list empty.
TEST_F(Lookups, ADateInAConditionMeansWhatTheServerReadsInIt) {
  AddEmployees(
      {EMP::F_INGRESO},
      {{"M", "", "", Day(2020, 5, 15)},
       {"J", "", "", Day(2020, 6, 1)},
       {"L", "", "", Day(2020, 7, 15)},
       {"B", "", ""}});
  const Offered cases[] = {
      {"F_INGRESO < '20200601'", {"M"}},
      {"F_INGRESO <= '20200601'", {"J", "M"}},
      {"F_INGRESO = '20200601'", {"J"}},
      {"F_INGRESO >= '20200101'", {"J", "L", "M"}},
      {"F_INGRESO > '20200601'", {"L"}},
      {"EMP.F_INGRESO <> '2020-06-01'", {"L", "M"}},
      {"'20200601' > F_INGRESO", {"M"}},
      {"F_INGRESO BETWEEN '20200601' AND '20200715'", {"J", "L"}},
      {"F_INGRESO NOT BETWEEN '20200601' AND '20200715'", {"M"}},
      {"F_INGRESO IN ('20200515', '20200715')", {"L", "M"}},
      {"F_INGRESO NOT IN ('20200515')", {"J", "L"}},
      {"F_INGRESO = '20200601 10:30:00'", {"J"}},
      {"F_INGRESO > '2020-06-01T23:59:59'", {"L"}},
      {"F_INGRESO < '20200631'", {}},
      // A date stays one in parentheses, a CASE, a COALESCE, a cast or a sub-select.
      {"(F_INGRESO) < '20200601'", {"M"}},
      {"F_INGRESO < ('20200601')", {"M"}},
      {"CASE WHEN F_INGRESO < '20200601' THEN 1 ELSE 0 END = 1", {"M"}},
      {"COALESCE(F_INGRESO, '19000101') < '20200601'", {"B", "M"}},
      {"CAST(F_INGRESO AS DATE) < '20200601'", {"M"}},
      {"date(F_INGRESO) < '20200601'", {"M"}},
      {"F_INGRESO = CAST('20200515' AS DATE)", {"M"}},
      {"F_INGRESO IN (SELECT MAX(E.F_INGRESO) FROM EMP E)", {"L"}},
      // Refused: a date that meets a number, a text, or a literal that holds more than a date.
      {"F_INGRESO < 20200601", {}},
      {"F_INGRESO < (SELECT '20200601')", {}},
      {"F_INGRESO LIKE '2020%'", {}},
      {"substr(F_INGRESO, 1, 4) = '2020'", {}},
      {"F_INGRESO = '20200515 basura'", {}},
      {"F_INGRESO = '2020-05-15T99'", {}},
      {"F_INGRESO = '2020-05-15 99:99'", {}},
      {"F_INGRESO > '00000101'", {}},
  };
  ExpectEachConditionOffers(cases);
}

// As the server's accent-blind collation has it: case and accents are ignored, and Ñ is a letter of
// its own, which a _ takes as one.
TEST_F(Lookups, ALikeMatchesTextsAsTheServerDoes) {
  AddEmployees({}, {{"1", "Zúñiga", "Ana"}, {"2", "zapata", "José"}, {"3", "Muñoz", "luis"}});
  const Offered cases[] = {
      {"APELLIDO LIKE 'z%'", {"1", "2"}}, {"EMP.APELLIDO LIKE 'ZU%'", {"1"}},
      {"APELLIDO LIKE '%IGA'", {"1"}},    {"APELLIDO LIKE 'mu_oz'", {"3"}},
      {"APELLIDO LIKE 'MUÑ%'", {"3"}},    {"APELLIDO LIKE 'Mun%'", {}},
      {"APELLIDO NOT LIKE 'Z%'", {"3"}},  {"NOMBRE LIKE 'jose' OR NOMBRE LIKE 'L%'", {"2", "3"}},
      {"'ANA' LIKE NOMBRE", {"1"}},
  };
  ExpectEachConditionOffers(cases);
}

// As the server's accent- and case-blind collation compares texts wherever they meet: blanks at the
// end count for nothing but in a LIKE, and Ñ is a letter of its own. Its LIKE reads a backslash as
// itself and brackets as a set of letters, of which only those that escape one letter can be said
// on every engine.
TEST_F(Lookups, CaseAccentsBlanksAndPatternsReadAsTheServersCollationOnEveryEngine) {
  AddEmployees(
      {EMP::SEXO, EMP::OFICIO},
      {{"1", "Ávila", "José", "F", "A_B"},
       {"2", "avila", "jose", "f", "AXB"},
       {"3", "Zúñiga", "Ana", "M", "RUTA\\X"},
       {"4", "Zuniga", "Ana", "M", "100%"}});
  ExpectEachConditionOffers(std::vector<Offered>{
      {"SEXO <> 'f'", {"3", "4"}},
      {"(SEXO) != 'F'", {"3", "4"}},
      {"APELLIDO = 'avila'", {"1", "2"}},
      {"NOMBRE LIKE 'JOSÉ'", {"1", "2"}},
      {"EMPLEADO = '1 '", {"1"}},
      {"APELLIDO = 'ZÚÑIGA'", {"3"}},
      {"APELLIDO = 'zuniga'", {"4"}},
      {"APELLIDO LIKE 'z' || '%'", {"3", "4"}},
      {"APELLIDO LIKE 'zu_iga'", {"3", "4"}},
      {"APELLIDO LIKE 'avila '", {}},
      {"OFICIO LIKE '%\\%'", {"3"}},
      {"OFICIO LIKE '%!%' ESCAPE '!'", {"4"}},
      {"OFICIO LIKE '%\\_%' ESCAPE '\\'", {"1"}},
      {"CASE WHEN APELLIDO LIKE 'z%' THEN 1 ELSE 0 END = 1", {"3", "4"}},
      {"(APELLIDO) LIKE ('z%')", {"3", "4"}},
      {"EXISTS (SELECT 1 FROM EMP E WHERE E.APELLIDO LIKE EMP.APELLIDO AND E.EMPLEADO <> "
       "EMP.EMPLEADO)",
       {"1", "2"}},
      {"UPPER(APELLIDO) <> 'AVILA'", {"3", "4"}},
      {"COALESCE(APELLIDO, '') <> 'Avila'", {"3", "4"}},
      {"APELLIDO <> (SELECT 'avila')", {"3", "4"}},
      {"CASE WHEN NOMBRE <> 'jose' THEN 1 ELSE 0 END = 1", {"3", "4"}},
      {"(EMPLEADO) <> '1 '", {"2", "3", "4"}},
      {"UPPER(APELLIDO) NOT LIKE 'AVI%'", {"3", "4"}},
      {"SUBSTRING(APELLIDO, 1, 2) LIKE 'ZU'", {"3", "4"}},
      {"OFICIO LIKE '%[_]%'", {"1"}},
      {"OFICIO LIKE '%[%]'", {"4"}},
      {"OFICIO LIKE 'A' || '[_]' || '%'", {"1"}},
      {"OFICIO NOT LIKE '[A-C]%'", {}},
      {"OFICIO NOT LIKE '%' || '[A-C]'", {}},
  });
}

// The server would make numbers of the areas, and fail on the one that holds none; SQLite would
// compare the digits as texts, where 9 comes after 10, or make 0 of PROD. Only the text is taken,
// but where every row holds digits a cast of them gives the numbers that the server does.
TEST_F(Lookups, ATextComparedWithANumberIsRefusedOnEveryEngine) {
  AddEmployees({EMP::AREA}, {{"1", "", "", "10"}, {"2", "", "", "9"}, {"3", "", "", "PROD"}});
  ExpectEachConditionOffers(std::vector<Offered>{
      {"AREA = '10'", {"1"}},
      {"AREA IN ('9', 'PROD')", {"2", "3"}},
      {"AREA = 10", {}},
      {"10 < EMP.AREA", {}},
      {"AREA BETWEEN 1 AND 10", {}},
      {"AREA NOT IN ('9', 10)", {}},
      {"AREA IN (SELECT 10)", {}},
      {"EMPLEADO <> 1", {}},
      {"AREA > -1", {}},
      {"AREA = 1.5", {}},
      {"AREA = 1e1", {}},
      {"AREA <> -1.5", {}},
      // In arithmetic, or made a number.
      {"AREA + 0 > 5", {}},
      {"AREA * 1 < 5", {}},
      {"-EMP.AREA < 0", {}},
      {"EMPLEADO + AREA = '110'", {}},
      {"CAST(AREA AS INT) = 0", {}},
      {"CAST(AREA AS INT) = 10", {}},
      {"CAST(AREA AS DECIMAL) = 10", {}},
      {"(AREA) + 0 > 5", {}},
      {"AREA = 5 + 5", {}},
      {"AREA = (SELECT 5 + 5)", {}},
      {"AREA = CAST('10' AS INT)", {}},
      {"CAST(AREA AS VARCHAR(10)) = 10", {}},
      {"CASE AREA WHEN 10 THEN 1 END = 1", {}},
      // A text stays one.
      {"CAST(AREA AS VARCHAR(10)) = '10'", {"1"}},
      {"AREA || 'X' = '10X'", {"1"}},
  });

  Query("UPDATE EMP SET AREA = '011' WHERE EMPLEADO = '3'");
  // SQLite can't tell a decimal or a float as the server writes it, nor a number that isn't a
  // plain column's: refused there, while the server gives the rows.
  const auto on_server_only = [this](Texts codes) { return on_server ? codes : Texts{}; };
  ExpectEachConditionOffers(std::vector<Offered>{
      {"CAST(AREA AS INT) = 10", {"1"}},
      {"CAST(EMP.AREA AS INT) < 10", {"2"}},
      {"CAST(AREA AS BIGINT) BETWEEN 10 AND 11", {"1", "3"}},
      {"CAST(AREA AS SMALLINT) > 9", {"1", "3"}},
      {"CAST(AREA AS DECIMAL) = 11", on_server_only({"3"})},
      {"CAST(CAST(AREA AS VARCHAR(5)) AS INT) = 9", on_server_only({"2"})},
      {"AREA + 0 > 5", {}},
  });
}

// Three employees whose texts differ from the conditions' in case, accents and trailing blanks.
class Conditions : public LookupTest {
 protected:
  Conditions() {
    AddEmployees({EMP::AREA, EMP::OFICIO, EMP::SEXO, EMP::F_INGRESO},
                 {{"000001", "Acosta", "José", "10", "A_B", "F", Day(2020, 5, 15)},
                  {"000010", "Ávila", "Ana", "PROD", "AB", "f"},
                  {"000020", "Zúñiga", "Luis", "5", "", "M", Day(2020, 6, 1)}});
  }

  static std::string Nested(int depth, const std::string& condition) {
    return std::string(depth, '(') + condition + std::string(depth, ')');
  }
};

// As the server reads them: only a test is a condition, every value has its type from the tables,
// nothing leaves its place, and what nests too deep is refused before it is read.
TEST_F(Conditions, ReadAsTheServerReadsThemOrAreRefused) {
  // Short enough for the server's column.
  std::string nots;
  for (int i = 0; i < 900; ++i) nots += "NOT ";
  ExpectEachConditionOffers(std::vector<Offered>{
      {"EMPLEADO", {}},
      {"1", {}},
      {"NOT 0", {}},
      {"CNSHSL", {}},
      {"EMPLEADO = '000001' OR 1", {}},
      {"UPPER(AREA) <> 5", {}},
      {"LTRIM(AREA) > 5", {}},
      {"SUBSTRING(EMPLEADO,1,4) <> 0", {}},
      {"'5' > 10", {}},
      {"EMPLEADO = CNSHSL", {}},
      {"AREA IN (SELECT CNSHSL FROM HSL)", {}},
      {"ABS(AREA) > 0", {}},
      {"AREA = COALESCE(NULL, 10)", {}},
      {"UPPER(AREA) <> 5 AND EMPLEADO = '000001' OR LTRIM(AREA) > 5", {}},
      {"F_INGRESO IS DISTINCT FROM '20200601'", {"000001", "000010"}},
      {"F_INGRESO IS NOT DISTINCT FROM '20200601'", {"000020"}},
      {"EMPLEADO IN (SELECT X.E FROM (SELECT EMPLEADO AS E, F_INGRESO AS FI FROM EMP) X "
       "WHERE X.FI < '20200601')",
       {"000001"}},
      {"APELLIDO = 'acosta' COLLATE Latin1_General_BIN", {}},
      {"1 / (CASE WHEN EMPLEADO = '000001' THEN 0 ELSE 1 END) = 1", {}},
      {"EMPLEADO = '000001' UNION SELECT EMPLEADO FROM EMP", {}},
      {"EMPLEADO = '000001' ORDER BY EMPLEADO", {}},
      {"EMPLEADO IN (SELECT EMPLEADO FROM EMP GROUP BY EMPLEADO)", {}},
      {Nested(32, "EMPLEADO = '000001'"), {"000001"}},
      {Nested(1900, "EMPLEADO = '000001'"), {}},
      {nots + "EMPLEADO = '000001'", {}},
  });

  // The server divides a number that a CASE or COALESCE gives as the widest of its choices, where
  // SQLite would divide the integer that a row took: 5 / 10 would be 0.
  Query("UPDATE EMP SET CNSHSL = 5 WHERE EMPLEADO = '000010'");
  const auto on_server_only = [this](Texts codes) { return on_server ? codes : Texts{}; };
  ExpectEachConditionOffers(std::vector<Offered>{
      {"COALESCE(CNSHSL, FACT_PREST) / 10 = 0", on_server_only({"000001", "000020"})},
      {"CASE WHEN SEXO = 'M' THEN FACT_PREST ELSE CNSHSL END / 2 = 2", {}},
      {"CNSHSL / 10 = 0", {"000001", "000010", "000020"}},
  });
}

// Wherever two texts meet they compare as the server's collation compares them, blind to case,
// accents and trailing blanks, but for LIKE, whose brackets take a letter as itself.
TEST_F(Conditions, TextsCompareAsTheServersCollationWhereverTheyMeet) {
  ExpectEachConditionOffers(std::vector<Offered>{
      {"(APELLIDO) <> 'Avila'", {"000001", "000020"}},
      {"UPPER(APELLIDO) <> 'AVILA'", {"000001", "000020"}},
      {"COALESCE(APELLIDO,'') <> 'Avila'", {"000001", "000020"}},
      {"APELLIDO <> (SELECT 'avila')", {"000001", "000020"}},
      {"CASE WHEN APELLIDO = 'avila' THEN 0 ELSE 1 END = 1", {"000001", "000020"}},
      {"UPPER(APELLIDO) NOT LIKE 'AVI%'", {"000001", "000020"}},
      {"CASE WHEN NOMBRE <> 'jose' THEN 1 ELSE 0 END = 1", {"000010", "000020"}},
      {"CASE AREA WHEN 'prod' THEN 1 END = 1", {"000010"}},
      {"(EMPLEADO) <> '000001 '", {"000010", "000020"}},
      {"APELLIDO LIKE 'z' || '%'", {"000020"}},
      {"(SEXO) != 'F'", {"000020"}},
      {"EMPLEADO IN (SELECT EMPLEADO FROM EMP WHERE LTRIM(APELLIDO) IN ('avila', 'x'))",
       {"000010"}},
      {"OFICIO LIKE '%[_]%'", {"000001"}},
      {"OFICIO LIKE '[A]%'", {}},
      // The trailing blanks of the pattern count, and those of the text matched don't.
      {"APELLIDO || '' LIKE 'acosta '", {}},
      {"CASE WHEN SEXO = 'M' THEN 'Avila ' ELSE APELLIDO END LIKE 'ávila'", {"000010", "000020"}},
      {"SUBSTRING('acosta ', 1, 10) LIKE APELLIDO", {"000001"}},
      // A pattern of a row is refused on that row where the server's would hold a class.
      {"'A_B' LIKE OFICIO", {"000001"}},
      {"'X' NOT LIKE OFICIO || '[_]'", {"000001", "000010", "000020"}},
      // Ordered as the collation orders them. On SQLite a row whose text holds a sign, which the
      // collation could order otherwise, is left out of the condition's own test, and fails it
      // inside a CASE or a sub-select, where leaving it out could admit it.
      {"APELLIDO > 'acosta' AND NOMBRE <= 'JOSE'", {"000010"}},
      {"APELLIDO BETWEEN 'avila' AND 'AVILA '", {"000010"}},
      {"OFICIO > 'A'", on_server ? Texts{"000001", "000010"} : Texts{"000010"}},
      {"NOT OFICIO > 'A'", {"000020"}},
      {"CASE WHEN OFICIO > 'A' THEN 0 ELSE 1 END = 1", on_server ? Texts{"000020"} : Texts{}},
      {"NOT EXISTS (SELECT 1 FROM EMP E WHERE E.OFICIO > 'AZ')",
       on_server ? Texts{"000001", "000010", "000020"} : Texts{}},
      // Of more than one row, as the server fails it.
      {"AREA = (SELECT AREA FROM EMP)", {}},
      {"AREA = (SELECT AREA FROM EMP E WHERE E.EMPLEADO = EMP.EMPLEADO)",
       {"000001", "000010", "000020"}},
  });

  // NULL is no text: nothing compared with it holds, nor fails to hold.
  Query("UPDATE EMP SET OFICIO = NULL WHERE EMPLEADO = '000020'");
  ExpectEachConditionOffers(std::vector<Offered>{
      {"OFICIO = ''", {}},
      {"NOT (OFICIO = 'ab')", {"000001"}},
      {"NOT OFICIO IN ('ab', 'x')", {"000001"}},
      {"NOT UPPER(OFICIO) <> 'AB'", {"000010"}},
      {"CASE WHEN NOT OFICIO = 'AB' THEN 1 ELSE 0 END = 1", {"000001"}},
      // In an empty set it is not, while beside a row it is unknown.
      {"NOT OFICIO IN (SELECT OFICIO FROM EMP WHERE 1 = 0)", {"000001", "000010", "000020"}},
      {"OFICIO NOT IN (SELECT OFICIO FROM EMP WHERE 1 = 0)", {"000001", "000010", "000020"}},
      {"NOT OFICIO IN (SELECT 'x' FROM EMP)", {"000001", "000010"}},
      {"OFICIO IN (SELECT OFICIO FROM EMP WHERE 1 = 0)", {}},
      {"NOT EXISTS (SELECT 1 FROM EMP E WHERE NOT EMP.OFICIO IN (SELECT AREA FROM EMP WHERE 1 = "
       "0))",
       {}},
  });

  // The server would read the brackets of the row's pattern as a class.
  Query("UPDATE EMP SET OFICIO = '[x]' WHERE EMPLEADO = '000010'");
  ExpectEachConditionOffers(std::vector<Offered>{
      {"'[x]' LIKE OFICIO", {}},
      {"'[x]' NOT LIKE OFICIO", {"000001"}},
  });
}

// Refused only on the row whose area is no number, which the check meets in no row: on a server by
// the conversion; on SQLite, which makes it 0, by the absolute value of the lowest integer. Each
// read that meets it leaves the list empty, without a word, and the export with no rows.
TEST_F(Lookups, AConditionRefusedOnARowThatAReadMeetsEmptiesTheList) {
  std::vector<Row> employees;
  for (int i = 0; i < 520; ++i) employees.push_back({sample::EmployeeCode(i), "", "", "10"});
  employees.push_back({"X", "", "", "PROD"});
  AddEmployees({EMP::AREA}, employees);
  RestrictSelfService("EMP", "ABS(CAST(AREA AS BIGINT) - 9223372036854775807 - 1) > 0");

  const std::pair<const char*, std::function<void()>> reads[] = {
      {"the later pages",
       [&] {
         for (int page = 0; page < 100 && !user.Codes().empty(); ++page) {
           user.Hit(KeyCode::PageDown);
         }
       }},
      {"the last page", [&] { user.Hit(KeyCode::End); }},
      {"a locate", [&] { user.Keys("X"); }},
      {"a sort by heading",
       [&] {
         ClickHeading(1);
         ClickHeading(1);
       }},
      {"an export", [&] { EXPECT_THAT(ExportedCodes(), IsEmpty()); }},
      {"an export, under its message",
       [&] {
         StartExport("ASCII", exports / "lista.csv");
         while (user.title() == "Exportando") user.Send({});
         // Under the export's window, the details have followed the list.
         EXPECT_EQ(user.window(2)["?EMP:AREA"].text, "");
         user.Dismiss();
       }},
  };
  for (const auto& [read, step] : reads) {
    OpenLookup(CO2::SLCEMP);
    step();
    EXPECT_EQ(user.window().name, "co2:SlcEMP") << read;
    EXPECT_THAT(user.Codes(), IsEmpty()) << read;
    EXPECT_EQ(user.Shown("?EMP:AREA"), "") << read;
  }

  employees = {{"0", "", "", "PROD"}};
  AddEmployees({EMP::AREA}, employees);
  OpenLookup(CO2::SLCEMP);
  EXPECT_EQ(user.window().name, "co2:SlcEMP");
  EXPECT_THAT(user.Codes(), IsEmpty());
}

// Only a value that the condition can't take is the condition's fault. A read that fails for the
// statement, as it can't under a condition that the check let by, or for want of time, memory or
// rights, or of the connection, is told, and the list is not taken for refused.
TEST_F(Lookups, AFailureOfAReadUnderAConditionIsToldUnlessAValueIsToBlame) {
  std::vector<Row> employees;
  for (int i = 0; i < 60; ++i) employees.push_back({sample::EmployeeCode(i), "", ""});
  AddEmployees({}, employees);
  RestrictSelfService("EMP", "987654 > 0");
  using enum DataError::Kind;
  for (const DataError::Kind kind : {Rejected, Failed, Unreachable, BadData}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ExpectAtEveryRead(
        [&] {
          FailWhen(
              [](const std::string& sql) {
                return sql.find("987654") != std::string::npos &&
                       sql.find("1 = 0") == std::string::npos;
              },
              kind);
        },
        [&] { StopFailing(); }, kind == BadData ? "" : "simulated failure");
  }
}

// The condition takes long only while TMT has rows, which the opening check never reads.
TEST_F(Lookups, AConditionThatTakesTooLongIsToldAtEveryRead) {
  if (!on_server) GTEST_SKIP() << "SQLite has no statement timeout";
  std::vector<Row> employees;
  for (int i = 0; i < 60; ++i) employees.push_back({sample::EmployeeCode(i), "", ""});
  AddEmployees({}, employees);
  RestrictSelfService("EMP", "(SELECT COUNT(*) FROM TMT A, TMT B, TMT C, TMT D, TMT E) >= 0");
  ExpectAtEveryRead(
      [] {
        for (int code = 10; code < 99; ++code) Add({TMT::COD_MOTIVO}, {{code}});
        Database::Current().Execute("SET statement_timeout = 200");
      },
      [] {
        Database::Current().Execute("SET statement_timeout = 0");
        Query("DELETE FROM TMT");
      },
      "statement timeout");
}

TEST_F(Lookups, TheChosenEmployeeArrivesInTheLookupsOwnBuffer) {
  AddEmployees({}, {{"1", "Zúñiga", "Ana"}, {"2", "Muñoz de la Espriella y Ortiz", "José Luis"}});
  Add({EMPV::CONVENIO, EMPV::EMPLEADO}, {{"CC", "9"}});
  std::string buffers;
  const auto open = [&](const Procedure& screen) {
    OpenLookup([&buffers, screen] {
      EMP::EMPLEADO = "1";
      screen();
      buffers = Join({EMP::EMPLEADO, A_EMP::EMPLEADO, EMPV::EMPLEADO, GLO::APENMB}, "|");
    });
  };

  open(CO2::SLCA_EMP);
  user.Choose("?CurrentTab", "Por Apellido");
  user.Keys("mu");
  user.Press("?Select:2");
  EXPECT_EQ(user.response(), RequestCompleted);
  EXPECT_EQ(buffers, "1|2||Muñoz de la Espriella y Ortiz José ");

  open(CO2::SLCEMPV);
  user.Hit(KeyCode::End);
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(buffers, "||9| ");
}

TEST_F(Lookups, ALookUpByPayrollLeavesThePayrollInTheBufferEvenWithNoEmployee) {
  AddEmployees({}, {{"1", "Acosta", "Ana"}});
  Query("UPDATE EMP SET TIPO_NOM = 'ME'");  // Of the class asked for, but not of the type.
  for (const Procedure screen : {CO2::SLCEMP_NOM, CO2::SLCEMPN}) {
    std::string payroll;
    OpenLookup([&payroll, screen] {
      EMP::EMPLEADO = "1";
      screen();
      payroll = Join({EMP::TIPO_NOM, EMP::CLASE_NOM}, "|");
    });
    EXPECT_THAT(user.Codes(), IsEmpty());
    for (int tab = 0; tab < 3; ++tab) user.Hit(KeyCode::NextTab);
    user.Press("?Close");
    EXPECT_EQ(payroll, "QU|OP");
  }
}

TEST_F(Lookups, ThePhotoAndTheSeniorityAreTheHighlightedEmployees) {
  AddEmployees({EMP::F_ANTIGUEDAD},
               {{"1", "A", "", Date{Date::Today().day_number - 803}}, {"2", "B"}, {"3", "C"}});
  Add(EMV::Record.fields(), {{"1", "FOTO", "1.jpg"}, {"2", "FOTO", "2.jpg"}, {"3", "OTRA", "x"}});
  const auto has_default = [&] { return user.window()["?Image1"].icon == Icon::Person; };

  OpenLookup(CO2::SLCEMP);
  EXPECT_EQ(user.Shown("?LOC:ANOS"), "2,20");
  EXPECT_EQ(user.Shown("?Image1"), "");
  user.Hit(KeyCode::Down);
  EXPECT_EQ(user.Shown("?LOC:ANOS"), "0,00");

  SetVariable("Emp:Foto", "FOTO");
  OpenLookup(CO2::SLCEMP);
  EXPECT_EQ(user.Shown("?Image1"), "1.jpg");
  EXPECT_TRUE(has_default());

  OpenLookup(CO2::SLCEMPN);
  user.Edit(EMP::EMPLEADO, "2");
  EXPECT_EQ(user.Shown("?Image1"), "2.jpg");
  user.Edit(EMP::EMPLEADO, "3");
  EXPECT_EQ(user.Shown("?Image1"), "");
  EXPECT_FALSE(has_default());

  SetVariable("Emp:Foto" + GLO::USUARIO, "N");
  OpenLookup(CO2::SLCEMPN);
  EXPECT_EQ(user.Shown("?Image1"), "");
  EXPECT_TRUE(has_default());
}

// Or a page would cost more the more employees there are.
TEST_F(Lookups, NoTabSortsTheTable) {
  if (dynamic_cast<const SqliteDialect*>(&Database::Current().dialect()) == nullptr) GTEST_SKIP();
  AddEmployees({}, {{"1", "Acosta"}, {"2", "Barón"}});
  SetVariable("EmpXCia", "1");
  SetVariable("EmpRet", "S");
  std::set<std::string> pages;
  FailWhen([&](const std::string& sql) {
    if (sql.find("ORDER BY") != std::string::npos) pages.insert(sql);
    return false;
  });
  for (const Lookup& lookup : kLookups) {
    OpenLookup(lookup.screen);
    for (int tab = 0; tab < 3; ++tab) {
      user.Hit(KeyCode::NextTab);
      user.Keys("1");
      for (const KeyCode key : {KeyCode::PageDown, KeyCode::End, KeyCode::PageUp}) user.Hit(key);
    }
  }
  StopFailing();

  ASSERT_FALSE(pages.empty());
  for (const std::string& sql : pages) {
    for (const Row& step : Database::Current().Execute("EXPLAIN QUERY PLAN " + sql)) {
      EXPECT_THAT(step.back().text(), HasSubstr("USING INDEX")) << sql;
    }
  }
}

}  // namespace
}  // namespace nomina
