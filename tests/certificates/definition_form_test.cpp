/*
 * Covers the form that defines a certificate or report, whose kind decides the visible tabs and
 * whose output decides the visible file controls. Some fields have two controls on different tabs,
 * so the tests check that a value typed in one reaches the other and the table. Further tests
 * cover the format look-up, the security dialog opened from the form, and the record offsets on
 * which audit images rest.
 */
#include "certificates/screens.h"
#include "siblings/kd80/certificates.h"
#include "siblings/kd80/policies.h"
#include "siblings/kd80/security.h"
#include "support/user.h"

namespace nomina {
namespace {

// The ":2" controls are the columnar tab's twins of the output and file name entries, and share
// their fields.
constexpr const char* kExport = "?LGJ:OUPUT:2";
constexpr const char* kExportName = "?lgj:nom_arh:2";

class DefinitionForm : public ScreenTest {
 protected:
  // Replaces the whole table with one definition and opens it for change, so it can be called
  // repeatedly within a test. The primary file is not set here, which is why the saved rows show
  // whether the form filled it.
  void Change(const std::string& kind, const std::string& output) {
    Query("DELETE FROM LGJ");
    Add({LGJ::INFORME, LGJ::TIPO, LGJ::OUPUT}, {{"uno", kind, output}});
    user.Open(CO2::BRWLGJ);
    user.Press("?Change:3");
  }

  Texts Tabs() const {
    Texts tabs;
    // The tabs remain children of the sheet when hidden, so visibility has to be asked of each
    // one.
    for (const Control& tab : user.window()["?CurrentTab"].children) {
      if (Window::Visible(tab)) tabs.push_back(tab.text);
    }
    return tabs;
  }

  // The names in a list of the security dialog, which holds more than its page.
  Texts Names(const ControlName& list) {
    user.ClickRow(list, 0);
    Texts names{user.Highlighted(list)};
    // Down on the last row leaves the highlight where it is, and that ends the walk. Two equal
    // neighbours would end it too early. The highlight is left on the last row.
    for (user.Hit(KeyCode::Down); user.Highlighted(list) != names.back(); user.Hit(KeyCode::Down)) {
      names.push_back(user.Highlighted(list));
    }
    return names;
  }
};

// The offsets are literal because a change in the width or order of fields would shift what stored
// images mean.
TEST(DefinitionRecords, HaveTheLayoutThatTheAuditTrailKeeps) {
  EXPECT_EQ(LGJ::OUPUT.offset(), 1619U);
  EXPECT_EQ(LGJ::ESPECIF.offset(), 1739U);
  EXPECT_EQ(LGJ::Record.Image().size(), 1995U);
  EXPECT_EQ(CRG::TIP_AGR.offset(), 198U);
  EXPECT_EQ(CRG::SQLQUERY.offset(), 654U);
  EXPECT_EQ(CRG::REDONDEO.offset() + CRG::REDONDEO.width(), 3257U);
}

TEST_F(DefinitionForm, TheKindChoosesTheTabAndFillsABlankOutput) {
  // The stored text is the primary file and the output. A blank output becomes "No" for a columnar
  // kind and "Pantalla" for Reporteador, and stays blank for the others. "Pantalla" or "NO" on a
  // columnar definition matches no choice shown, so the control is empty, but the value survives
  // the save. The kind is matched without regard to case, and a blank kind shows all three tabs.
  const struct {
    const char *kind, *output;
    Texts tabs;
    const char *shown_export, *stored;
  } cases[] = {
      {"Retenciones", "", {"Certificados"}, "", "NVN|"},
      {"COLUMNARIO", "", {"Columnario"}, "No", "NVN|No"},
      {"Columnario", "Pantalla", {"Columnario"}, "", "NVN|Pantalla"},
      {"Columnario", "NO", {"Columnario"}, "", "NVN|NO"},
      {"Reporteador", "", {"Reporteador"}, "", "NVN|Pantalla"},
      {"", "", {"Certificados", "Reporteador", "Columnario"}, "", "NVN|"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string{each.kind} + " " + each.output);
    Change(each.kind, each.output);
    EXPECT_EQ(Tabs(), each.tabs);
    EXPECT_EQ(user.Shown(kExport), each.shown_export);
    user.Press("?OK");
    EXPECT_THAT(Query("SELECT PRIMARIO, OUPUT FROM LGJ"), ElementsAre(each.stored));
  }

  Change("Retenciones", "");
  // Choosing the kind by hand must fill the blank output just as opening a stored definition does.
  user.Choose(LGJ::TIPO, "Reporteador");
  EXPECT_THAT(Tabs(), ElementsAre("Reporteador"));
  EXPECT_EQ(user.Shown(LGJ::OUPUT), "Pantalla");
  EXPECT_FALSE(user.Sees(LGJ::NOM_ARH));
  user.Choose(LGJ::OUPUT, "Archivo");
  EXPECT_TRUE(user.Sees(LGJ::NOM_ARH));
  user.Press("?OK");  // Only a columnar export requires the name.
  EXPECT_THAT(Query("SELECT OUPUT FROM LGJ"), ElementsAre("Archivo"));
}

TEST_F(DefinitionForm, TheOutputChoosesTheFileControls) {
  user.Open(CO2::BRWLGJ);
  user.Press("?Insert:3");
  EXPECT_EQ(user.Shown(kExport), "No");
  user.Type(LGJ::INFORME, "uno");
  // The order matters because one form serves all three cases. With Excel and Archivo the missing
  // name makes OK stop at the entry and the form stays open; "No" comes last because it lets the
  // save through.
  const struct {
    const char *output, *prompt;
    bool needs_name, is_excel;
  } cases[] = {
      {"Excel", "Nombre de Hoja :", true, true},
      {"Archivo", "Nombre de Archivo :", true, false},
      {"No", "Nombre de Archivo :", false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.output);
    user.Choose(kExport, each.output);
    EXPECT_EQ(user.window()[kExportName].prompt, each.prompt);
    EXPECT_EQ(user.Sees(kExportName), each.needs_name);
    EXPECT_EQ(user.Sees("?LookupFile"), each.is_excel);
    EXPECT_EQ(user.Sees("?LGJ:ESPECIF:2"), each.is_excel);
    user.Press("?OK");
    // Compares two truth values: focus must be on the name exactly when the name is needed.
    EXPECT_EQ(user.focus() == kExportName, each.needs_name);
  }
  // One row proves that the two refused attempts stored nothing. The kind was never typed, so
  // Columnario is the form's own default.
  EXPECT_THAT(Query("SELECT INFORME, TIPO, PRIMARIO, OUPUT FROM LGJ"),
              ElementsAre("uno|Columnario|NVN|No"));
}

TEST_F(DefinitionForm, WhatIsTypedSurvivesItsHiddenTwinAndACancelledFileDialog) {
  Change("Columnario", "Excel");
  user.file_to_choose = "libro.xls";
  user.Press("?LookupFile");
  EXPECT_EQ(user.Shown(kExportName), "libro.xls");

  // With no file to choose, the dialog counts as cancelled, and the name edited just before must
  // remain.
  user.file_to_choose.reset();
  user.Edit(kExportName, "Hoja 1");
  user.Press("?LookupFile");
  // Read through the hidden twin, which must already hold the text typed in the visible entry.
  // Otherwise a save could write the older value back.
  EXPECT_EQ(user.Shown(LGJ::NOM_ARH), "Hoja 1");
  user.Edit("?LGJ:ESPECIF:2", "3");
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT NOM_ARH, ESPECIF FROM LGJ"), ElementsAre("Hoja 1|3"));
  // Both fields lie beyond the part of the row that an audit image holds.
  EXPECT_THAT(Query("SELECT ACCION FROM AUD ORDER BY NUMERO"), ElementsAre("9", "2"));
}

TEST_F(DefinitionForm, OnlyDocumentsAreOfferedOrAcceptedAsTheFormat) {
  // Both codes exist, but CUOTA is a policy, so typing it must open the list of documents instead
  // of being accepted.
  Add({PLT::CODIGO, PLT::TIPO}, {{"CUOTA", "Politica"}, {"C25PXBIS", "Documento"}});
  Change("Retenciones", "");
  user.Type(LGJ::FMT_CIR, "CUOTA");
  EXPECT_THAT(user.Codes(), ElementsAre("C25PXBIS"));
  // Leaving the list without a choice clears the refused code.
  user.Hit(KeyCode::Escape);
  EXPECT_EQ(user.Shown(LGJ::FMT_CIR), "");
  user.Press("?CallLookup:2");
  EXPECT_THAT(user.Codes(), ElementsAre("C25PXBIS"));
  user.Hit(KeyCode::Enter);
  // The field keeps five characters, so the chosen C25PXBIS is held as C25PX.
  EXPECT_EQ(user.Shown(LGJ::FMT_CIR), "C25PX");
}

TEST_F(DefinitionForm, ItsFieldsAreSecuredUnderTheirStoredNames) {
  // The rule is stored under the name without the final underscore, while the control's name has
  // one; the lock must still reach it.
  SecureField("LGJ", "?LGJ:DATABASE", "SFCNC");
  Change("Reporteador", "");
  EXPECT_FALSE(user.CanUse(LGJ::DATABASE_));

  user.Hit(KeyCode::AltF12);
  user.Dismiss("?Yes");
  // The control list uses the names of the window, so DATABASE_ keeps its underscore here. The
  // field list below has the stored form.
  EXPECT_THAT(
      Names("?ControlList"),
      ElementsAre("?LGJ:INFORME", "?LGJ:TITULO", "?LGJ:REFERENCIA", "?LGJ:FMT_CIR", "?CallLookup:2",
                  "?LGJ:NMB_EMI", "?LGJ:NIT_EMI", "?LGJ:DIR_EMI", "?LGJ:PAGADOR", "?LGJ:NIT",
                  "?LGJ:LUGAR", "?LGJ:MUNICIPIO", "?LGJ:DPTO", "?CallLookup", "?LGJ:AGRUPA_RF",
                  "?LGJ:REL_LAB", "?LGJ:REPORT", "?LGJ:DATABASE_", "?LGJ:NOM_ARH",
                  "?LGJ:NRO_COPIAS", "?LGJ:ESPECIF", "?lgj:nom_arh:2", "?LookupFile", "?LGJ:FILTRO",
                  "?LGJ:ORDEN", "?LGJ:ROMPIMIENTO", "?LGJ:ESPECIF:2", "?OK", "?Cancel"));
  const Texts names = Names("?FieldList");
  EXPECT_EQ(names.size(), 23U);
  ASSERT_THAT(names, testing::IsSupersetOf({"?LGJ:DATABASE", "?lgj:nom_arh"}));

  // The two file-name entries are stored under names that differ only in case: they share one rule.
  for (const auto& [name, flag] :
       {std::pair{"?lgj:nom_arh", SFC::SFCNM}, {"?LGJ:NOM_ARH", SFC::SFCSR}}) {
    // Clicking the highlighted row puts the focus in the list without moving it. The search then
    // goes upwards only, so the lower-case name must come first in the pairs: the walk above ended
    // on the last row, and the second name has to lie higher up or the loop would not end.
    user.ClickRow("?FieldList", user.window()["?FieldList"].page.highlight);
    while (user.Highlighted("?FieldList") != name) user.Hit(KeyCode::Up);
    user.Tick(flag);
  }
  user.Press("?OK");
  // Each flag was ticked under a different spelling; finding both in one row proves that the rule
  // is shared.
  EXPECT_THAT(Query("SELECT NOMBRECAMPO FROM SFC WHERE SFCNM = '1' AND SFCSR = '1'"),
              ElementsAre("?LGJ:NOM_ARH"));
}

}  // namespace
}  // namespace nomina
