#include "frame/form.h"

#include "catalogs/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/concepts.h"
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
                             return CPT::MOD_PREST == "1";
                           })})},
  });
}

class Forms : public ScreenTest {
 protected:
  Forms() {
    Add(TMT::Record.fields(), {{"01", "Ingreso"}, {"02", "Ascenso"}});
    Add({CPT::CONCEPTO, CPT::DESCRIPCION, CPT::FACTOR, CPT::POL_DEF},
        {{"1000", "Sueldo básico", 1.23456, "01"}});
  }

  void ChangeConcept() {
    user.Open(
        [] {
          Find(CPT::CPTLLAVE, {"1000"});
          ConceptForm();
        },
        ChangeRecord);
  }

  static Texts Stored() { return Query("SELECT CONCEPTO, DESCRIPCION, FACTOR, POL_DEF FROM CPT"); }
  static Texts Audit() { return Query("SELECT ARCHIVO, ACCION, USUARIO FROM AUD ORDER BY NUMERO"); }
};

TEST_F(Forms, WhatWasNotEditedIsNeitherCutNorRoundedNorAudited) {
  ChangeConcept();
  EXPECT_EQ(user.Shown(TMT::MOTIVO), "Ingreso");
  for (int i = 0; i < 4; ++i) user.Hit(KeyCode::Tab);
  user.Press("?OK");
  EXPECT_EQ(user.response(), RequestCompleted);
  EXPECT_THAT(Stored(), ElementsAre("1000|Sueldo básico|1.23456|01"));
  EXPECT_THAT(Audit(), IsEmpty());
}

TEST_F(Forms, ARefusedValueKeepsTheFocusAndTheTyping) {
  for (const auto& [field, typed] :
       {std::pair<Field, const char*>{CPT::FACTOR, "12345"}, {CPT::DESCRIPCION, "円"}}) {
    ChangeConcept();
    user.Edit(field, typed);
    user.Press("?OK");
    EXPECT_THAT(user.Dismiss(), HasSubstr(typed));
    EXPECT_EQ(user.focus(), ControlName{field}.text);
    EXPECT_EQ(user.Shown(field), typed);
    user.Press("?Cancel");
    EXPECT_EQ(user.response(), RequestCancelled);
  }
}

TEST_F(Forms, AnUnknownCodeOpensTheLookupWhoseChoiceIsStoredWhole) {
  ChangeConcept();
  user.Type(CPT::POL_DEF, "9");
  user.Press("?Close");
  EXPECT_EQ(user.focus(), "?CPT:POL_DEF");
  EXPECT_EQ(user.Shown(CPT::POL_DEF), "9");
  EXPECT_EQ(user.Shown(TMT::MOTIVO), "");

  user.Press("?OK");
  user.Hit(KeyCode::Enter);
  EXPECT_THAT(Stored(), ElementsAre("1000|Sueldo básico|1.23456|02"));
  EXPECT_THAT(Audit(), ElementsAre("CPT|9|ADMIN", "CPT|2|ADMIN"));
}

TEST_F(Forms, ARequiredEntryCountsBehindATabButNotWhenHidden) {
  ChangeConcept();
  user.Tick(CPT::MOD_PREST);
  user.Press("?OK");
  EXPECT_EQ(user.focus(), "?CPT:PRIORIDAD");
  EXPECT_TRUE(Window::InFront(user.window()[CPT::PRIORIDAD]));
  EXPECT_THAT(user.window().notice, HasSubstr("Prioridad"));

  SecureField("CPT", "?CPT:PRIORIDAD", "SFCNV");
  ChangeConcept();
  user.Tick(CPT::MOD_PREST);
  EXPECT_FALSE(user.Sees(CPT::PRIORIDAD));
  user.Press("?OK");
  EXPECT_EQ(user.response(), RequestCompleted);
}

TEST_F(Forms, ALockedFieldCannotBeChangedThroughItsButton) {
  SecureField("CPT", "?CPT:POL_DEF", "SFCNC");
  ChangeConcept();
  user.Send({Event::Kind::Pressed, user.window()["?CallLookup"].id});
  EXPECT_EQ(user.title(), "Concepto");
}

TEST_F(Forms, AFailedSaveKeepsTheFormAndItsValues) {
  user.Open(CO2::BRWTMT);
  user.Hit(KeyCode::Insert);
  user.Type(TMT::COD_MOTIVO, "01");
  user.Type(TMT::MOTIVO, "Traslado");
  user.Press("?OK");
  EXPECT_THAT(user.Dismiss(), HasSubstr("Ya existe"));
  user.Type(TMT::COD_MOTIVO, "03");
  user.Press("?OK");
  EXPECT_EQ(user.Highlighted(), "03");

  user.Hit(KeyCode::Insert);
  user.Hit(KeyCode::Tab);
  user.Hit(KeyCode::History);
  EXPECT_EQ(user.Shown(TMT::MOTIVO), "Traslado");
}

// The pair is kept whole or not at all, and its failure is told once.
TEST_F(Forms, AnAuditRecordThatCannotBeWrittenIsReported) {
  struct Case {
    int failing;  // The insert into the trail that fails; 0 for each of them.
    const char* factor;
  };
  for (const Case& test : {Case{0, "2,5"}, Case{2, "3,5"}}) {
    ChangeConcept();
    user.Type(CPT::FACTOR, test.factor);
    int inserts = 0;
    FailWhen([&](const std::string& sql) {
      return sql.find("INTO AUD") != std::string::npos &&
             (++inserts == test.failing || test.failing == 0);
    });
    user.Press("?OK");
    EXPECT_THAT(user.Dismiss(), HasSubstr("auditoría")) << test.failing;
    EXPECT_TRUE(user.done()) << test.failing;
    EXPECT_EQ(user.response(), RequestCompleted) << test.failing;
    StopFailing();
    EXPECT_THAT(Audit(), IsEmpty()) << test.failing;
  }
}

}  // namespace
}  // namespace nomina
