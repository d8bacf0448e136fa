/*
 * Drives the screens for groupings, their values and the employees under each value, with the
 * look-up that picks a grouping. Lists follow one another from the top down, and a value is known
 * by its grouping and code together, which the fixture tests by using the code G in three
 * groupings. Changes made through forms are read back from the tables, because a new code has to
 * reach the rows below it. The final test needs no screen and pins down record sizes and offsets.
 */
#include "groupings/screens.h"
#include "host/needs.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/groupings.h"
#include "siblings/kd80/security.h"
#include "support/user.h"

namespace nomina {
namespace {

constexpr const char* kValues = "?List";
constexpr const char* kEmployees = "?List:2";
// Twenty characters long and beginning with E3, so that a typed E3 is no employee's code but leads
// the look-up to this one.
constexpr const char* kLongCode = "E3-45678901234567890";

class Groupings : public ScreenTest {
 protected:
  Groupings() {
    Add({EMP::EMPLEADO, EMP::APELLIDO, EMP::NOMBRE, EMP::ESTADO, EMP::F_INGRESO, EMP::TIPO_NOM,
         EMP::CLASE_NOM, EMP::TP_CONTR},
        {
            {"E1", "Muñoz", "Ana", "", Day(2020, 3, 1), "QU", "OP", "INDE"},
            {"E2", "Fernández de la Concepción", "María de los Ángeles", "X", Day(2011, 12, 31),
             "MEN", "AD", "FI"},
            {kLongCode, "Ortiz", "Raúl"},
        });
    // OFICIOS is of type O, and the browse lists the groupings of type E.
    Add(AGR::Record.fields(),
        {{"OFICIOS", "De oficios", "O"},
         {"RUTA", "Ruta", "E"},
         {"TALLA", "Talla", "E"},
         {"VACIA", "Sin datos", "E"}});
    Add(AGD::Record.fields(),
        {{"OFICIOS", "G", "Ajeno"},
         {"RUTA", "G", "Guadual"},
         {"RUTA", "SUR", "Sur"},
         {"TALLA", "G", "Grande"}});
    // E9 has no employee record, and E2's row under TALLA has type O, which an edit must keep.
    Add(OGR::Record.fields(),
        {{"E1", "RUTA", "G", "E"},
         {"E2", "RUTA", "G", "E"},
         {"E9", "RUTA", "G", "E"},
         {"E2", "TALLA", "G", "O"}});
  }

  static Texts Members() {
    // Sorted by grouping, value and employee, so the row under TALLA comes last as long as no
    // later grouping has members.
    return Query("SELECT AGRUPACION, DATO, OFICIO, TIPO FROM OGR ORDER BY 1, 2, 3");
  }
};

TEST_F(Groupings, ThreeListsFollowEachOther) {
  user.Open(CO2::BRWAGR_EMP);
  EXPECT_THAT(user.Codes(), ElementsAre("RUTA", "TALLA", "VACIA"));
  EXPECT_THAT(user.Rows(kValues), ElementsAre("G|Guadual", "SUR|Sur"));
  // The name is cut to 40 characters, which leaves a blank at its end. MEN and AD give MENA, and
  // INDE gives IN. E9 shows just the blank that would part surname and name.
  EXPECT_THAT(user.Rows(kEmployees),
              ElementsAre("E1|Muñoz Ana|Activo|01.03.2020|QUOP|IN",
                          "E2|Fernández de la Concepción María de los |Retirado|31.12.2011|MENA|FI",
                          "E9| |Activo|||"));

  user.Hit(KeyCode::Down);  // A value of the same code, under another grouping.
  EXPECT_THAT(user.Rows(kValues), ElementsAre("G|Grande"));
  EXPECT_THAT(user.Codes(kEmployees), ElementsAre("E2"));

  user.Hit(KeyCode::Down);
  EXPECT_THAT(user.Rows(kValues), IsEmpty());
  EXPECT_THAT(user.Rows(kEmployees), IsEmpty());
  // With no value highlighted there is nothing to put an employee under. A value without
  // employees, such as SUR further down, does allow it.
  EXPECT_FALSE(user.CanUse("?Insert:2"));

  // OFICIOS is not in this list, so the search stops at the next code, RUTA.
  user.Edit(AGR::AGRUPACION, "OFICIOS");
  EXPECT_EQ(user.Highlighted(), "RUTA");
  user.Edit(AGD::DATO, "S");
  EXPECT_THAT(user.Rows(kEmployees), IsEmpty());
  EXPECT_TRUE(user.CanUse("?Insert:2"));
}

TEST_F(Groupings, AHierarchyIsBuiltFromTheTopAndAudited) {
  user.Open(CO2::BRWAGR_EMP);
  user.Press("?Insert:3");
  user.Type(AGR::AGRUPACION, "SEDE");
  user.Type(AGR::DESCRIPCION, "Sede de trabajo");
  user.Press("?OK");

  user.Press("?Insert");
  EXPECT_EQ(user.Shown(AGR::DESCRIPCION), "Sede de trabajo");
  EXPECT_FALSE(user.CanUse(AGD::AGRUPACION));
  user.Type(AGD::DATO, "CALI");
  user.Press("?OK");

  // The first round saves and closes the form. The second is refused as a duplicate and its form
  // stays open, hence the Cancel below.
  for (int attempt = 0; attempt < 2; ++attempt) {
    user.Press("?Insert:2");
    EXPECT_EQ(user.Shown("?GLO:APENMB"), "");
    user.Type(OGR::OFICIO, "E2");
    // This form cuts the name to 30 characters, fewer than the list does.
    EXPECT_EQ(user.Shown("?GLO:APENMB"), "Fernández de la Concepción Mar");
    user.Press("?OK");
  }
  EXPECT_THAT(user.Dismiss(), HasSubstr("Ya existe"));
  user.Press("?Cancel");

  EXPECT_THAT(user.Codes(kEmployees), ElementsAre("E2"));
  EXPECT_THAT(Members(), testing::Contains("SEDE|CALI|E2|E"));
  // Three entries, one per saved record, in the order of saving: the refused duplicate leaves no
  // trace.
  EXPECT_THAT(Query("SELECT ARCHIVO FROM AUD WHERE ACCION = 1 ORDER BY NUMERO"),
              ElementsAre("AGR", "AGD", "OGR"));
}

TEST_F(Groupings, AnUnknownEmployeeIsLookedUpAndALongCodeKeptWhole) {
  user.Open(CO2::BRWAGR_EMP);
  user.Hit(KeyCode::Down);
  user.Press("?Change:2");
  user.Type(OGR::OFICIO, "E3");
  // Escape leaves the unknown code in its field with the focus there, and the name of the old
  // employee stays until a choice is made.
  user.Hit(KeyCode::Escape);
  EXPECT_EQ(user.focus(), "?OGR:OFICIO");
  EXPECT_EQ(user.Shown(OGR::OFICIO), "E3");
  EXPECT_THAT(user.Shown("?GLO:APENMB"), HasSubstr("Fernández"));

  user.Press("?CallLookup");
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "Ortiz Raúl");
  user.Press("?OK");
  EXPECT_EQ(Members().back(), std::string{"TALLA|G|"} + kLongCode + "|O");
}

TEST_F(Groupings, ARecodedGroupingKeepsItsValuesAndEmployees) {
  user.Open(CO2::BRWAGR_EMP);
  user.Press("?Change:3");
  // RUTA's code is part of the key of its values and members, so both must follow. TALLA has a
  // value G too, and its row has to stay as it is.
  user.Type(AGR::AGRUPACION, "VIAJE");
  user.Press("?OK");
  user.Press("?Change");
  user.Type(AGD::DATO, "NORTE");
  user.Press("?OK");

  EXPECT_EQ(user.Highlighted(), "VIAJE");
  EXPECT_THAT(user.Codes(kValues), ElementsAre("NORTE", "SUR"));
  EXPECT_THAT(user.Codes(kEmployees), ElementsAre("E1", "E2", "E9"));
  EXPECT_THAT(
      Members(),
      ElementsAre("TALLA|G|E2|O", "VIAJE|NORTE|E1|E", "VIAJE|NORTE|E2|E", "VIAJE|NORTE|E9|E"));
}

TEST_F(Groupings, TheLookUpChangesNothingAndAnswersWithAGrouping) {
  std::string chosen;
  user.Open(
      [&] {
        // The look-up starts from the code already in the buffer, which is why TALLA is
        // highlighted without a key being hit.
        AGR::AGRUPACION = "TALLA";
        CO2::SLCAGR();
        // Read once the look-up has returned, when the buffer holds the chosen grouping.
        chosen = AGR::DESCRIPCION;
      },
      SelectRecord);
  EXPECT_FALSE(user.window().Has("?Insert:3") || user.window().Has("?Insert"));
  EXPECT_THAT(user.Rows(kValues), ElementsAre("G|Grande"));
  user.Press("?Select:2");
  EXPECT_EQ(user.response(), RequestCompleted);
  EXPECT_EQ(chosen, "Talla");
}

// Its "Ayuda" is the browse's, while Alt+F11 shows what the security dialog keeps under its own
// name.
TEST_F(Groupings, TheLookUpSharesTheBrowsesHelp) {
  Add(AYU::Record.fields(), {{KRW::APLICACION, "Co2_BrwAGR", "Agrupaciones y sus datos."},
                             {KRW::APLICACION, "Co2_SlcAGR", "Solo de la consulta."}});
  user.Open(CO2::SLCAGR);
  user.Press("?Help");
  EXPECT_EQ(user.Shown("?Text"), "Agrupaciones y sus datos.");
  user.Press("?Close");
  user.Hit(KeyCode::AltF11);
  EXPECT_EQ(user.Shown("?Text"), "Solo de la consulta.");
}

TEST_F(Groupings, TheHostTakesNoParentFromAnEmptyListOfValues) {
  // Starts as true so that the false at the end can only come from the call.
  bool has_parent = true;
  user.Open([&] { has_parent = ParentFrom(CO2::SLCAGR, OGR::GroupingValue)(); });
  // The last grouping is VACIA, which has no values to choose from.
  user.Hit(KeyCode::End);
  user.Hit(KeyCode::Enter);
  EXPECT_THAT(user.Dismiss(), HasSubstr("Datos de Agrupación"));
  EXPECT_FALSE(has_parent);
}

TEST(GroupingRecords, LieAsTheAuditTrailExpects) {
  // A field that is resized or moved shifts these numbers, so a change to a record's layout shows
  // up here.
  EXPECT_EQ(AGR::Record.size(), 54);
  EXPECT_EQ(AGD::Record.size(), 73);
  EXPECT_EQ(ASO::Record.size(), 36);
  EXPECT_EQ(ASCP::Record.size(), 10);
  EXPECT_EQ(OGR::DATO.offset(), 42);
  EXPECT_EQ(ASE::COND_PER.offset(), 47);
}

}  // namespace
}  // namespace nomina
