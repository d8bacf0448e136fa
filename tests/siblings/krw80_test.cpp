/*
 * Drives screens through a simulated user to check what their security settings do. Most tests
 * open a screen, reach the dialog for it with Alt+F12 and a yes, change rules and press OK. They
 * then look at the effect on a screen, in O_VERIFI or in the stored rows. Access is set for a
 * group but asked for a user: what is taken from CONS is then refused to CONSULTA. The last tests
 * turn to the help text and the date picker.
 */
#include "siblings/krw80/krw80.h"

#include "catalogs/screens.h"
#include "classes/screens.h"
#include "employee_history/screens.h"
#include "employee_lookups/screens.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/security.h"
#include "support/user.h"

namespace nomina {
namespace {

using Krw80 = ScreenTest;

TEST_F(Krw80, TheDefinitionDialogSetsAllThatAFormReads) {
  user.Open(CO2::FRMTMT, InsertRecord);
  user.Hit(KeyCode::AltF12);
  EXPECT_EQ(user.title(), "QVCO2 VERSION 1.0");
  EXPECT_EQ(
      user.Dismiss("?Yes"), "Define Seguridad en QVCO2\n para el Procedimiento :\n ? Co2:FrmTMT");
  EXPECT_THAT(user.Codes("?ControlList"),
              ElementsAre("?TMT:COD_MOTIVO", "?TMT:MOTIVO", "?OK", "?Cancel", "?Help"));
  user.Tick(SPR::SPRSEGC);
  // Rows count from 0, so row 4 of the five listed above is ?Help, the control that is gone when
  // the form opens again.
  user.ClickRow("?ControlList", 4);
  user.Choose("?Rule", "Oculto");
  user.Tick(SFL::SFLSEGC);
  user.ClickRow("?FieldList", 1);
  user.Type(SFC::SFCPROMPT, "Razón :");
  user.Tick(SFC::SFCSR);
  user.Type(AYU::TEXTO, "Pregunte a Inés.");
  // The group is chosen before its right is unticked, because the dialog starts on the group of
  // the user who opened it.
  user.Choose("?Group", "CONS");
  user.Tick(DER::ACCESO, false);
  user.Press("?OK");
  EXPECT_TRUE(user.Sees("?Help")) << "An open screen keeps its security";

  user.Open(CO2::FRMTMT, InsertRecord);
  EXPECT_FALSE(user.Sees("?Help"));
  EXPECT_EQ(user.window()[TMT::MOTIVO].prompt, "Razón :");
  EXPECT_TRUE(user.window()[TMT::MOTIVO].required);
  user.Hit(KeyCode::AltF11);
  EXPECT_EQ(user.Shown("?Text"), "Pregunte a Inés.");
  EXPECT_FALSE(O_VERIFI("CONSULTA", "NOMINA", "Co2:FrmTMT"));
  // Access was taken from the one screen, not from its table, so the browse still admits the same
  // user.
  EXPECT_TRUE(O_VERIFI("CONSULTA", "NOMINA", "Co2:BrwTMT"));
}

// Opens the security dialog of the screen on top.
void DefineSecurity(User& user) {
  user.Hit(KeyCode::AltF12);
  user.Dismiss("?Yes");
}

TEST_F(Krw80, WhatBarsAFormIsSetBackFromItsBrowse) {
  user.Open(CO2::FRMTMT, InsertRecord);
  DefineSecurity(user);
  EXPECT_EQ(user.Shown("?Table"), "TMT - Motivos de Cambio");
  user.Tick(SFL::SFLSEGT);
  user.Press("?OK");
  // The dialog lay over the form, which is still open and has to be closed before the browse is
  // opened.
  user.Press("?Cancel");

  user.Open(CO2::BRWTMT);
  user.Hit(KeyCode::Insert);
  EXPECT_EQ(user.title(), "Motivos de Cambio") << "The form is barred";
  // The barred form can't be opened to undo its own bar, so the browse's dialog has to offer the
  // same table.
  DefineSecurity(user);
  EXPECT_EQ(user.Shown("?Table"), "TMT - Motivos de Cambio");
  user.Tick(SFL::SFLSEGT, false);
  user.Press("?OK");
  // The browse was not opened again: lifting the bar counts for the next form that it opens.
  user.Hit(KeyCode::Insert);
  EXPECT_EQ(user.title(), "Registro de Motivos de Cambio");
}

// The salary-history browse audits the employee row that it links to the latest salary.
TEST_F(Krw80, ABrowseSetsTheTablesOfItsFormsAndOfWhatItAudits) {
  user.Open(CO2::BRWHSL);
  DefineSecurity(user);
  EXPECT_EQ(user.window()["?Table"].items, Texts({"HSL - Historia Salarial", "EMP - Empleados"}));
  user.Choose("?Table", "EMP - Empleados");
  user.Type(SFL::SFLLOG, "AUD_EMP");
  user.Choose("?Table", "HSL - Historia Salarial");
  user.Tick(SFL::SFLSEGT);
  // Going back to EMP shows that what was typed for one table outlasts a change to another, before
  // OK stores both.
  user.Choose("?Table", "EMP - Empleados");
  EXPECT_EQ(user.Shown(SFL::SFLLOG), "AUD_EMP");
  user.Press("?OK");
  // EMP keeps a blank bar, as only HSL was ticked. HSL also gets the log LOG_HSL, which the test
  // never typed.
  EXPECT_THAT(Query("SELECT ARCHIVO, SFLLOG, SFLSEGT FROM SFL WHERE ARCHIVO IN ('EMP', 'HSL')"),
              testing::UnorderedElementsAre("EMP|AUD_EMP|", "HSL|LOG_HSL|1"));
}

TEST_F(Krw80, NobodyTakesFromTheirOwnGroupTheScreenInHand) {
  user.Open(CO2::FRMTMT, InsertRecord);
  DefineSecurity(user);
  user.Tick(DER::ACCESO, false);
  EXPECT_EQ(user.Dismiss(),
            "No puede quitarle a su propio grupo, ADM, el acceso a esta pantalla:\n"
            "ya no podría abrirla para devolvérselo.");
  // Only ACCESO is guarded in one's own group. A_BOR may be taken from it, and KRW::A_BOR is 0 for
  // the signed-on user as soon as OK is pressed.
  user.Tick(DER::A_BOR, false);
  user.Choose("?Group", "CONS");
  user.Tick(DER::ACCESO, false);
  user.Press("?OK");
  EXPECT_TRUE(O_VERIFI(KRW::USUARIO, "NOMINA", "Co2:FrmTMT"));
  EXPECT_EQ(KRW::A_BOR, 0);
  EXPECT_FALSE(O_VERIFI("CONSULTA", "NOMINA", "Co2:FrmTMT"));
}

TEST_F(Krw80, OnlyAnAdministratorDefinesSecurity) {
  SignOn("CONSULTA");
  user.Open(CO2::BRWTMT);
  user.Hit(KeyCode::AltF12);
  user.Dismiss("?Yes");
  EXPECT_EQ(user.title(), "Motivos de Cambio");
}

TEST_F(Krw80, WithoutADocumentHelpTellsTheScreensOwnPromptsAndKeys) {
  user.Open(CO2::FRMTMT, InsertRecord);
  user.Press("?Help");
  EXPECT_THAT(
      user.Shown("?Text"), HasSubstr("Motivo : Código de Motivos de Aumento (obligatorio)"));
  EXPECT_THAT(user.Shown("?Text"), HasSubstr("Esc"));
}

// A few screens file their "Ayuda" under another screen's name, or an older one.
TEST_F(Krw80, AyudaShowsTheDocumentThatItsScreenIsFiledUnder) {
  const struct {
    Procedure screen;
    Request request;
    const char* document;
  } cases[] = {
      {CO2::SLCA_EMP, NoRequest, "co2_SlcEMP"},
      {CO2::BRWEMB, NoRequest, "zuk_BrwEMB"},
      {CO2::FRMEMB, InsertRecord, "zuk_FrmEMB"},
      {CO2::FRMTMT, InsertRecord, "Co2_FrmTMT"},
  };
  for (const auto& [screen, request, document] : cases) {
    SCOPED_TRACE(document);
    // The text repeats the document's name, so that help taken from another document would fail
    // the comparison.
    Add(AYU::Record.fields(), {{KRW::APLICACION, document, std::string{"Ayuda de "} + document}});
    user.Open(screen, request);
    user.Press("?Help");
    EXPECT_EQ(user.Shown("?Text"), std::string{"Ayuda de "} + document);
  }
}

TEST_F(Krw80, TheDatePickerAnswersTheDateGivenWhenCancelled) {
  // The typed date is read day first, so OK gives the first of May. Cancel drops it and gives back
  // the blank date passed in, whose Iso() is "".
  for (const auto& [button, answer] : {std::pair{"?OK", "2026-05-01"}, {"?Cancel", ""}}) {
    Date picked;
    user.Open([&] { picked = O_CALENDAR({}); });
    user.Edit("?Calendar", "01.05.2026");
    user.Press(button);
    EXPECT_EQ(picked.Iso(), answer);
  }
}

}  // namespace
}  // namespace nomina
