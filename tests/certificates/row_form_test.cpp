/*
 * Tests the form for one row of a definition, which arranges itself by the kind and output of the
 * definition it belongs to. Helpers rebuild the tables, open the browse and start an insertion;
 * the tests then check the fields offered, the number proposed and the values stored. File, field
 * and function look-ups are checked as well, since the file of the row limits what they offer.
 */
#include "certificates/screens.h"
#include "siblings/kd80/certificates.h"
#include "siblings/kd80/policies.h"
#include "support/user.h"

namespace nomina {
namespace {

constexpr const char* kBrowse = "Definicion de Informes";
// Controls of the layout used for Excel columns; they carry ":2" because the same fields have
// other controls in the remaining layouts.
constexpr const char* kSource = "?CRG:T_DATO:2";
constexpr const char* kFile = "?CRG:ARCHIVO_REL:2";
constexpr const char* kField = "?CRG:CAMPO_REL:2";

class RowForm : public ScreenTest {
 protected:
  RowForm() {
    Add({VRF::ARCHIVO}, {{"EMP"}, {"NVN"}, {"PRESTA"}});
    // Each file has a single field of its own, so the field shown by a look-up tells which file it
    // was limited to.
    Add({VRH::ARCHIVO, VRH::CAMPO}, {{"EMP", "NOMBRE"}, {"NVN", "VALOR"}, {"PRESTA", "SALDO"}});
  }

  // Starts from empty tables so that a test can call it in a loop. The quote in the code tests the
  // SQL built from it, and row 500 of another definition must not affect the numbering. NVN as
  // primary file is what new rows take as their file.
  void Browse(const std::string& kind, const std::string& output, const Texts& rows = {}) {
    Query("DELETE FROM CRG");
    Query("DELETE FROM LGJ");
    Add({LGJ::INFORME, LGJ::TIPO, LGJ::OUPUT, LGJ::PRIMARIO}, {{"d'uno", kind, output, "NVN"}});
    Add({CRG::INFORME, CRG::RENGLON}, {{"otro", "500"}});
    for (const std::string& row : rows) Add({CRG::INFORME, CRG::RENGLON}, {{"d'uno", row}});
    user.Open(CO2::BRWLGJ);
  }

  // Ends in the row form, or in a message when no row can be added, so the caller must know which
  // to expect.
  void Insert(const std::string& kind, const std::string& output, const Texts& rows = {}) {
    Browse(kind, output, rows);
    user.Press("?Insert");
  }

  // The inputs and look-up buttons on offer, without their prefix; "*" marks a required one.
  std::string Offered() const {
    std::string names;
    for (const Control* control : user.window().controls()) {
      const bool is_lookup = control->kind == ControlKind::Button && control->text == "...";
      // Hidden controls and ordinary buttons are left out; a look-up button is recognised by its
      // "..." caption.
      if (!Window::Visible(*control) || !(control->is_input() || is_lookup)) continue;
      // The first five characters are "?CRG:", so "?CRG:RENGLON" becomes "RENGLON".
      names += (names.empty() ? "" : " ") + (is_lookup ? "..." : control->name.substr(5)) +
               (control->required ? "*" : "");
    }
    return names;
  }

  // The foreign row is excluded, so the result holds just the rows of the definition under test.
  static Texts Stored(const std::string& columns) {
    return Query("SELECT " + columns + " FROM CRG WHERE INFORME <> 'otro'");
  }
};

TEST_F(RowForm, TheDefinitionChoosesTheFieldsAndTheirDefaults) {
  const std::string head = "RENGLON* DESCRIPCION TPREG ";
  const std::string columnar = head + "AGRUPA_NG ... TIP_AGR COLUMNA_1 COLUMNA_2 ";
  // The last text holds the stored values that follow the number and the file: aggregation,
  // nature, data type and alignment. Fixed-width fields appear for a columnar kind with a file
  // output, and "COLUMNARIO" with "archivo" shows that case is ignored. An unknown kind offers no
  // fields, yet its row is saved with number and file.
  const struct {
    const char *kind, *output, *title;
    std::string offered;
    const char* defaults;
  } cases[] = {
      {"Retenciones", "Excel", "Registro de Certificados",
       head +
           "AGRUPA_SG ... AGRUPA_NG ... COLUMNA_1 REGLA COD_CONTABLE NATURALEZA POLITICA IND_NETO",
       "Valor|DB||"},
      {"Reporteador", "Archivo", "Registro de Informes Reporteador",
       head + "AGRUPA_SG ... AGRUPA_NG ... COLUMNA_1 COLUMNA_2 REGLA", "|||"},
      {"Columnario", "No", "Registro de Informes Columnarios", columnar + "REGLA", "Valor|||"},
      {"COLUMNARIO", "archivo", "Registro de Informes Columnarios",
       columnar +
           "NOM_CAMPO POS_I* LONGITUD* ARCHIVO_REL CAMPO_REL ... T_DATO ALINEAR DEFAULT_ REGLA",
       "Valor||String|Derecha"},
      {"Otro", "", "Registro de Renglones de Certificados", "", "|||"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string{each.kind} + " " + each.output);
    Insert(each.kind, each.output);
    EXPECT_EQ(user.title(), each.title);
    EXPECT_EQ(Offered(), each.offered);
    // Start and length are required wherever they are shown, and OK would be refused without them.
    if (user.Sees(CRG::POS_I)) {
      user.Type(CRG::POS_I, "1");
      user.Type(CRG::LONGITUD, "10");
    }
    user.Press("?OK");
    EXPECT_THAT(Stored("RENGLON, ARCHIVO_REL, TIP_AGR, NATURALEZA, T_DATO, ALINEAR"),
                ElementsAre(std::string{"001|NVN|"} + each.defaults));
  }
}

TEST_F(RowForm, TheSourceOfAnExcelColumnChoosesItsFields) {
  const std::string head = "RENGLON:2* DESCRIPCION:2 NOM_CAMPO:2 T_DATO:2 ";
  Insert("Columnario", "Excel");
  // Before a source is chosen the form asks for the concept group; each choice below replaces that
  // part and leaves the common fields standing.
  EXPECT_EQ(Offered(), head + "AGRUPA_NG:2* ... TIP_AGR:2");
  for (const auto& [source, offered] : {
           std::pair{"Funcion", "ARCHIVO_REL:2* ... REGLA:2* ..."},
           {"Campo", "ARCHIVO_REL:2* CAMPO_REL:2* ..."},
           {"Default", "DEFAULT_:2*"},
       }) {
    user.Choose(kSource, source);
    EXPECT_EQ(Offered(), head + offered);
  }
  // The first name fills the blank column heading, and the second must not overwrite it: the row
  // ends with name B and heading A.
  user.Type("?CRG:NOM_CAMPO:2", "A");
  user.Type("?CRG:NOM_CAMPO:2", "B");
  user.Type("?CRG:DEFAULT_:2", "0");
  user.Press("?OK");
  EXPECT_THAT(Stored("NOM_CAMPO, COLUMNA_1, T_DATO, DEFAULT_, ARCHIVO_REL"),
              ElementsAre("B|A|Default|0|NVN"));
}

TEST_F(RowForm, ANewRowFollowsTheLastUnlessThereIsNoRoom) {
  // The limit applies to the "Archivo" output alone, and falls back to 10 when the setting is
  // blank, negative or not a number. A row is refused when the last number is above the limit, not
  // when it equals it: with 40, row 040 is followed by 041. With rows 010, 9 and A the next is
  // 011, so neither text order nor a non-numeric code misleads it. After 999 three digits have no
  // room left.
  const struct {
    const char *output, *cap;
    Texts rows;
    const char *number, *refusal;
  } cases[] = {
      {"Archivo", "", {"001", "002", "010"}, "011", ""},
      {"Archivo", "", {"011"}, "", "Maximo de lineas de Columnas 10"},
      {"Archivo", "-3", {"011"}, "", "Maximo de lineas de Columnas 10"},
      {"Archivo", "muchas", {"011"}, "", "Maximo de lineas de Columnas 10"},
      {"Archivo", "2", {"003"}, "", "Maximo de lineas de Columnas 2"},
      {"Archivo", "40", {"040"}, "041", ""},
      {"Excel", "2", {"998"}, "999", ""},
      {"No", "2", {"010", "9", "A"}, "011", ""},
      {"No", "", {"999"}, "", "No se puede agregar un renglón después del 999."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string{each.output} + " " + each.cap + " " + each.rows.back());
    SetVariable("Max:ColColum", each.cap);
    Insert("Columnario", each.output, each.rows);
    if (*each.number != '\0') {
      EXPECT_EQ(user.Shown(CRG::RENGLON), each.number);
    } else {
      EXPECT_EQ(user.Dismiss(), each.refusal);
      // After a refusal the user must be back in the list, with no form open.
      EXPECT_EQ(user.title(), kBrowse);
    }
  }
}

TEST_F(RowForm, AFailedNumberingIsReportedAndInsertsNothing) {
  // Written out exactly, with the doubled quote and the double spaces, because the message and the
  // clipboard must both carry the statement that failed.
  const std::string query = "SELECT * FROM CRG  WHERE  CRG.INFORME = 'd''uno' ORDER BY CRG.RENGLON";
  Browse("Retenciones", "", {"002"});
  FailWhenSqlHas("SELECT * FROM CRG");
  user.Press("?Insert");
  EXPECT_EQ(user.clipboard, query);
  EXPECT_THAT(user.Dismiss(), testing::EndsWith(" CRG " + query + " simulated failure"));
  EXPECT_EQ(user.title(), kBrowse);
}

TEST_F(RowForm, AFixedWidthFieldIsCheckedWithinTheRowsOwnFile) {
  Insert("Columnario", "Archivo");
  user.Type(CRG::CAMPO_REL, "VALOR");
  // NOMBRE exists, but in EMP and not in the row's file NVN, so the look-up opens with VALOR
  // alone.
  user.Type(CRG::CAMPO_REL, "NOMBRE");
  EXPECT_THAT(user.Codes(), ElementsAre("VALOR"));
  user.Hit(KeyCode::Enter);
  // After the change of file the look-up must use PRESTA, whose field is SALDO.
  user.Type(CRG::ARCHIVO_REL, "PRESTA");
  user.Press("?CallLookup:3");
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(user.Shown(CRG::CAMPO_REL), "SALDO");

  // The stored row has no file. On change the form shows the definition's NVN but does not let the
  // user edit it.
  Browse("Columnario", "Archivo", {"001"});
  user.Press("?Change");
  EXPECT_EQ(user.Shown(CRG::ARCHIVO_REL), "NVN");
  EXPECT_FALSE(user.CanUse(CRG::ARCHIVO_REL));
}

TEST_F(RowForm, AnExcelFieldBringsItsFileOnlyWhenItIsChosen) {
  Insert("Columnario", "Excel");
  user.Choose(kSource, "Campo");
  user.Press("?CallLookup:5");
  // Home goes to the first field of the list, which belongs to EMP. Closing without a choice must
  // leave the file at NVN, although the highlight passed over another one.
  user.Hit(KeyCode::Home);
  user.Press("?Close");
  EXPECT_EQ(user.Shown(kFile), "NVN");

  // An unknown name opens the same look-up. This time the choice is accepted, and the file changes
  // along with the field.
  user.Type(kField, "NADA");
  user.Hit(KeyCode::Home);
  user.Hit(KeyCode::Enter);
  user.Press("?OK");
  EXPECT_THAT(Stored("ARCHIVO_REL, CAMPO_REL"), ElementsAre("EMP|NOMBRE"));

  // With the file entry locked, the same keys end on NVN's own field, so the look-up cannot change
  // the file by a side way.
  SecureField("CRG", kFile, "SFCNC");
  Insert("Columnario", "Excel");
  user.Choose(kSource, "Campo");
  user.Press("?CallLookup:5");
  user.Hit(KeyCode::Home);
  user.Hit(KeyCode::Enter);
  user.Press("?OK");
  EXPECT_THAT(Stored("ARCHIVO_REL, CAMPO_REL"), ElementsAre("NVN|VALOR"));
}

TEST_F(RowForm, TheFunctionPickerOffersThoseOfTheFileAndMayBeCancelled) {
  // A belongs to another file, B to the row's file, and C to none, which makes C available to any
  // file.
  Add({PLX::FUNCION, PLX::ARCHIVO, PLX::EXPRESION},
      {{"A", "EMP", "A()"}, {"B", "NVN", "B()"}, {"C", "", "C()"}});
  Insert("Columnario", "Excel");
  user.Choose(kSource, "Funcion");
  user.Edit("?CRG:REGLA:2", "1 + 1");
  user.Press("?Button9");
  EXPECT_THAT(user.Codes(), ElementsAre("B", "C"));
  user.Hit(KeyCode::Escape);
  // Cancelling must keep the formula already typed.
  EXPECT_EQ(user.Shown("?CRG:REGLA:2"), "1 + 1");

  // "E" is no complete file name, so a look-up opens and Enter takes EMP.
  user.Type(kFile, "E");
  user.Hit(KeyCode::Enter);
  user.Press("?Button9");
  user.Hit(KeyCode::Enter);
  user.Press("?OK");
  // The row receives the expression of the chosen function, A(), and not its name.
  EXPECT_THAT(Stored("ARCHIVO_REL, REGLA"), ElementsAre("EMP|A()"));
}

}  // namespace
}  // namespace nomina
