/*
 * Runs forms through a simulated user and compares what the windows show with what the tables hold
 * afterwards. The fixture seeds the reasons and one concept; a test then opens a form, types or
 * presses, and reads back the row and its audit trail. A form works on the row that its table's
 * record holds, so the procedures handed to the user find that row before they call the form.
 * Restrictions on fields are likewise stored before the form opens.
 */
#include "frame/form.h"

#include "catalogs/screens.h"
#include "classes/screens.h"
#include "employee_history/screens.h"
#include "groupings/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/classes.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/groupings.h"
#include "support/user.h"

namespace nomina {
namespace {

// A form with what the change reasons' lacks: a look-up, a rule, a number and a second tab.
void ConceptForm() {
  RunForm({
      .security_name = "Test:FrmCPT",
      .title = "Concepto",
      .table = CPT::Record,
      .body = {Tab("General",
                   {Entry("Concepto :", CPT::CONCEPTO, "@s4"),
                    Entry("Descripción :", CPT::DESCRIPCION, "@s5"),
                    Entry("Factor :", CPT::FACTOR, "@n6.2"), CheckBox("Préstamo", CPT::MOD_PREST)}),
               Tab("Más", {Entry("Motivo :", CPT::POL_DEF, "@s1")
                               .Lookup({TMT::TMTLLAVE, CO2::BRWTMT})
                               .Describe(TMT::MOTIVO, "@s30"),
                           Entry("Prioridad :", CPT::PRIORIDAD, "@n3").Required().ShownWhen([] {
                             // Reads the record and not the control, so a tick on the first tab is
                             // enough to bring this entry up on the second. Being required has an
                             // effect just while this holds.
                             return CPT::MOD_PREST == "1";
                           })})},
  });
}

void TheConcept() {
  // Must come before the form, which edits whatever row the record holds.
  Find(CPT::CPTLLAVE, {"1000"});
  ConceptForm();
}

class Forms : public ScreenTest {
 protected:
  Forms() {
    Add(TMT::Record.fields(), {{"01", "Ingreso"}, {"02", "Ascenso"}});
    // The description has 13 characters against the entry's 5, and the factor five decimals
    // against the picture's two. A form that stored its displayed text would therefore damage
    // both, and the tests would see it.
    Add({CPT::CONCEPTO, CPT::DESCRIPCION, CPT::FACTOR, CPT::POL_DEF},
        {{"1000", "Sueldo básico", 1.23456, "01"}});
  }

  void ChangeConcept() { user.Open(TheConcept, ChangeRecord); }

  static Texts Stored() { return Query("SELECT CONCEPTO, DESCRIPCION, FACTOR, POL_DEF FROM CPT"); }
  // A row comes back as one text with its columns joined by "|". The order by NUMERO lets a test
  // compare the trail as a sequence.
  static Texts Audit() { return Query("SELECT ARCHIVO, ACCION, USUARIO FROM AUD ORDER BY NUMERO"); }
};

TEST_F(Forms, WhatWasNotEditedIsNeitherCutNorRoundedNorAudited) {
  ChangeConcept();
  EXPECT_EQ(user.Shown(TMT::MOTIVO), "Ingreso");
  // Carries the focus across the first tab's controls without typing, since leaving an entry must
  // not count as editing it.
  for (int i = 0; i < 4; ++i) user.Hit(KeyCode::Tab);
  user.Press("?OK");
  EXPECT_EQ(user.response(), RequestCompleted);
  EXPECT_THAT(Stored(), ElementsAre("1000|Sueldo básico|1.23456|01"));
  EXPECT_THAT(Audit(), IsEmpty());
}

// The two values fail for different reasons: 12345 has more whole digits than "@n6.2" has room
// for, and the other is a character that the database can't store. Edit leaves the text in the
// entry, so it is ?OK that meets it.
TEST_F(Forms, ARefusedValueKeepsTheFocusAndTheTyping) {
  for (const auto& [field, typed] :
       {std::pair<Field, const char*>{CPT::FACTOR, "12345"}, {CPT::DESCRIPCION, "円"}}) {
    ChangeConcept();
    user.Edit(field, typed);
    user.Press("?OK");
    EXPECT_THAT(user.Dismiss(), HasSubstr(typed));
    EXPECT_EQ(user.focus(), ControlName{field}.text);
    EXPECT_EQ(user.Shown(field), typed);
    // Closes the form without saving, so that the next round starts again from the stored row.
    user.Press("?Cancel");
    EXPECT_EQ(user.response(), RequestCancelled);
  }
}

TEST_F(Forms, AnUnknownCodeOpensTheLookupWhoseChoiceIsStoredWhole) {
  ChangeConcept();
  user.Type(CPT::POL_DEF, "9");
  // Closing the look-up without a choice leaves the unknown "9" in the entry, but the description
  // beside it is emptied, because "Ingreso" belonged to the former code.
  user.Press("?Close");
  EXPECT_EQ(user.focus(), "?CPT:POL_DEF");
  EXPECT_EQ(user.Shown(CPT::POL_DEF), "9");
  EXPECT_EQ(user.Shown(TMT::MOTIVO), "");

  // The code is still unknown, so ?OK opens the look-up again instead of saving. Enter takes the
  // highlighted 02 and the interrupted save goes on by itself: no second ?OK is needed.
  user.Press("?OK");
  user.Hit(KeyCode::Enter);
  EXPECT_THAT(Stored(), ElementsAre("1000|Sueldo básico|1.23456|02"));
  // A single change leaves two records in the trail, in this order.
  EXPECT_THAT(Audit(), ElementsAre("CPT|9|ADMIN", "CPT|2|ADMIN"));
}

TEST_F(Forms, ARequiredEntryCountsBehindATabButNotWhenHidden) {
  ChangeConcept();
  // Makes the priority shown, and so required, while it is still blank and on the tab behind.
  user.Tick(CPT::MOD_PREST);
  user.Press("?OK");
  EXPECT_EQ(user.focus(), "?CPT:PRIORIDAD");
  // Focus alone would not do: the tab that holds the entry must have come to the front too.
  EXPECT_TRUE(Window::InFront(user.window()[CPT::PRIORIDAD]));
  EXPECT_THAT(user.window().notice, HasSubstr("Prioridad"));

  // Stored before the form is opened again. The tick then fulfils the entry's own condition, yet
  // the restriction keeps it hidden, and a hidden entry must not block the save.
  SecureField("CPT", "?CPT:PRIORIDAD", "SFCNV");
  ChangeConcept();
  user.Tick(CPT::MOD_PREST);
  EXPECT_FALSE(user.Sees(CPT::PRIORIDAD));
  user.Press("?OK");
  EXPECT_EQ(user.response(), RequestCompleted);
}

TEST_F(Forms, ALockedFieldCannotBeChangedThroughItsButtonsOrTheHistoryKey) {
  Add({CPC::COMPANIA, CPC::ANO, CPC::MES, CPC::FECHAINI}, {{"01", "2026", "01", Day(2026, 1, 1)}});
  Add({APT::AUSENCIA, APT::CLAUSULA}, {{"FI", "Una cláusula"}});
  SecureField("CPT", "?CPT:POL_DEF", "SFCNC");
  SecureField("CPT", "?CPT:DESCRIPCION", "SFCNC");
  SecureField("CPC", "?CPC:FECHAINI", "SFCNC");

  struct Case {
    const char* way;
    ControlName field;
    Procedure form;
    Request request;
    std::function<void(User&)> act;
  };
  // Straight to the window: the user's Press refuses a button that can't be used.
  const auto press = [](const char* button) {
    // The button's id is looked up when the case runs, because no window exists yet while the
    // table of cases is built.
    return [button](User& user) { user.Send({Event::Kind::Pressed, user.window()[button].id}); };
  };
  const Case cases[]{
      {"look-up button", CPT::POL_DEF, TheConcept, ChangeRecord, press("?CallLookup")},
      {"calendar button", CPC::FECHAINI,
       [] {
         Find(CPC::CPCLLAVE, {"01", "2026", "01"});
         CO2::FRMCPC();
       },
       ChangeRecord, press("?Button4")},
      // The history of a form is blank on a new thread, so a restored field would be emptied.
      {"history key", CPT::DESCRIPCION, TheConcept, ChangeRecord,
       [](User& user) {
         user.Send({Event::Kind::Focused, user.window()[CPT::DESCRIPCION].id});
         user.Hit(KeyCode::History);
       }},
      // As a user without rights gets it. A text box takes the focus even then, to be scrolled.
      {"history key, view only", APT::CLAUSULA,
       [] {
         Find(APT::APTLLAVE, {"FI"});
         CO2::FRMAPT();
       },
       ViewRecord,
       [](User& user) {
         user.Choose("?CurrentTab", "Clausula");
         user.Hit(KeyCode::BackTab);
         EXPECT_EQ(user.focus(), "?APT:CLAUSULA");
         user.Hit(KeyCode::History);
       }},
  };
  // The window on top, and the field's text if it is there.
  const auto seen = [&](const ControlName& field) {
    // An action that got through might open a look-up or a calendar, whose window may lack the
    // field. Asking first gives an empty text there, and the changed title still makes the
    // comparison fail.
    return user.title() + ": " + (user.window().Has(field) ? user.Shown(field) : "");
  };
  for (const Case& test : cases) {
    user.Open(test.form, test.request);
    // Taken after opening and before acting, so one comparison covers both a window that popped up
    // and a value that changed.
    const std::string before = seen(test.field);
    test.act(user);
    EXPECT_EQ(seen(test.field), before) << test.way;
  }
}

TEST_F(Forms, AFailedSaveKeepsTheFormAndItsValues) {
  user.Open(CO2::BRWTMT);
  user.Hit(KeyCode::Insert);
  // The fixture already holds 01, so the insert fails on a duplicate key.
  user.Type(TMT::COD_MOTIVO, "01");
  user.Type(TMT::MOTIVO, "Traslado");
  user.Press("?OK");
  EXPECT_THAT(user.Dismiss(), HasSubstr("Ya existe"));
  // Just the code is typed again. The description has to survive the failed save, which the
  // history key confirms below.
  user.Type(TMT::COD_MOTIVO, "03");
  user.Press("?OK");
  EXPECT_EQ(user.Highlighted(), "03");

  user.Hit(KeyCode::Insert);
  user.Hit(KeyCode::Tab);
  // The list has stayed open since the last insert, so its form still remembers the values saved
  // there and gives back "Traslado" for the focused entry.
  user.Hit(KeyCode::History);
  EXPECT_EQ(user.Shown(TMT::MOTIVO), "Traslado");
}

// The pair is kept whole or not at all, and its failure is told once.
TEST_F(Forms, AnAuditRecordThatCannotBeWrittenIsReported) {
  struct Case {
    int failing;  // The insert into the trail that fails; 0 for each of them.
    const char* factor;
  };
  // The factors differ from each other and from the stored one, since a row without changes writes
  // no trail and nothing would fail.
  for (const Case& test : {Case{0, "2,5"}, Case{2, "3,5"}}) {
    ChangeConcept();
    user.Type(CPT::FACTOR, test.factor);
    int inserts = 0;
    // The count rises just for inserts into the trail. With 2, the first insert gives 1 and passes
    // and the second fails; with 0, the count never equals 0 and the second half of the test fails
    // them all.
    FailWhen([&](const std::string& sql) {
      return sql.find("INTO AUD") != std::string::npos &&
             (++inserts == test.failing || test.failing == 0);
    });
    user.Press("?OK");
    EXPECT_THAT(user.Dismiss(), HasSubstr("auditoría")) << test.failing;
    // One dismissal must be enough to end the form; a second message would keep it open.
    EXPECT_TRUE(user.done()) << test.failing;
    EXPECT_EQ(user.response(), RequestCompleted) << test.failing;
    // The condition refers to this round's counter, so it must be withdrawn before the round ends.
    StopFailing();
    // In the second round the first insert had succeeded, so an empty trail shows that it was
    // undone with the other.
    EXPECT_THAT(Audit(), IsEmpty()) << test.failing;
  }
}

// A paste that is too long for its entry, and a value that is refused.
TEST_F(Forms, NothingIsCutOrRefusedOutOfSight) {
  Add({APT::AUSENCIA}, {{"FI"}});
  struct Case {
    Field field;
    std::function<void(User&)> open;
    std::size_t width;
    const char* notice;
  };
  const Case cases[]{
      {TMT::MOTIVO,
       [](User& user) {
         user.Open(CO2::FRMTMT, InsertRecord);
         user.Type(TMT::COD_MOTIVO, "09");
       },
       120, "Descripcion: caben 120 caracteres; sobraban 9880."},
      {APT::CLAUSULA,
       [](User& user) {
         user.Open(
             [] {
               Find(APT::APTLLAVE, {"FI"});
               CO2::FRMAPT();
             },
             ChangeRecord);
         user.Choose("?CurrentTab", "Clausula");
       },
       1000, "Clausula: caben 1000 caracteres; sobraban 9000."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.field.label());
    each.open(user);
    // Makes 10000 characters, the last of them several bytes long but counted once: 10000 - 120 =
    // 9880 left over for the reason, 10000 - 1000 = 9000 for the clause. The cut also drops the
    // character that can't be stored.
    user.Edit(each.field, std::string(9999, 'x') + "円");
    EXPECT_TRUE(user.Shown(each.field) == std::string(each.width, 'x'));
    EXPECT_EQ(user.window().notice, each.notice);

    // Exactly as long as the entry allows, so nothing is cut and the refusal is due to the last
    // character alone. The message quotes the first 59 characters and an ellipsis.
    user.Edit(each.field, std::string(each.width - 1, 'x') + "円");
    user.Press("?OK");
    EXPECT_EQ(user.Dismiss(),
              "«" + std::string(59, 'x') + "…» tiene un carácter que no se puede guardar.");
    user.Edit(each.field, std::string(each.width, 'x'));
    user.Press("?OK");
    EXPECT_TRUE(user.done());
  }
  // The full width must arrive in the table, not just in the entry.
  EXPECT_THAT(EngineQuery("SELECT LENGTH(MOTIVO) FROM TMT WHERE COD_MOTIVO = '09' "
                          "UNION ALL SELECT LENGTH(CLAUSULA) FROM APT"),
              ElementsAre("120", "1000"));
}

// Not the list's row that the row belongs to, nor an amount of it.
TEST_F(Forms, ADeleteNamesTheRowByItsOwnCodeAndName) {
  Add({EMP::EMPLEADO, EMP::APELLIDO, EMP::NOMBRE}, {{"000001", "Quiñones Pérez", "Verónica"}});
  Add({CPT::CONCEPTO, CPT::DESCRIPCION}, {{"1210", "Auxilio de transporte"}});
  Add({OGR::OFICIO, OGR::AGRUPACION, OGR::DATO, OGR::TIPO},
      {{"000001", "BRIGADA", "AUXILIOS", "E"}});
  Add({ASE::EMPLEADO, ASE::ASOCIACION, ASE::CONCEPTO}, {{"000001", "SIND", "1210"}});
  Add({EMPB::CNSEMPB, EMPB::EMPLEADO}, {{"202600000001", "000001"}});
  Add({EMPC::CNSEMPB, EMPC::EMPLEADO, EMPC::CONCEPTO, EMPC::VALOR},
      {{"202600000001", "000001", "1210", 1}});
  Add({EMPH::CNSEMPH, EMPH::EMPLEADO, EMPH::DESCRIPCION},
      {{"202600000002", "000001", "Primer semestre"}});
  struct Case {
    Procedure form;
    const char* name;
  };
  const Case cases[]{
      {[] {
         Find(TMT::TMTLLAVE, {"02"});
         CO2::FRMTMT();
       },
       "02 - Ascenso"},
      {[] {
         Find(OGR::OGRLLAVE2, {"BRIGADA", "AUXILIOS", "000001"});
         CO2::FRMOGR();
       },
       "000001 - Quiñones Pérez Verónica"},
      {[] {
         Find(ASE::ASELLAVE2, {"SIND", "1210", "000001"});
         CO2::FRMASE();
       },
       "000001 - Quiñones Pérez Verónica"},
      {[] {
         // The employee and the template are found first, since the line's form is opened beneath
         // them; the line itself comes last.
         Find(EMP::EMPLLAVE, {"000001"});
         Find(EMPB::EMPBLLAVE, {"202600000001"});
         Find(EMPC::EMPCLLAVE, {"202600000001", "1210"});
         QVCO2::FRMEMPC();
       },
       "1210 - Auxilio de transporte"},
      // Its code is numbered, and only shown.
      {[] {
         Find(EMP::EMPLLAVE, {"000001"});
         Find(EMPH::EMPHLLAVE, {"202600000002"});
         QVCO2::FRMEMPH();
       },
       "202600000002 - Primer semestre"},
  };
  for (const Case& each : cases) {
    user.Open(each.form, DeleteRecord);
    // Answering no keeps the row, and the text returned is the question that was asked.
    EXPECT_EQ(user.Dismiss("?No"), std::string{"¿Desea borrar el registro «"} + each.name + "»?");
  }
}

}  // namespace
}  // namespace nomina
