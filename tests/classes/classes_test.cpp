// What the five families have in common, and the two that have no rules of their own.
#include "siblings/kd80/classes.h"

#include "classes/screens.h"
#include "support/user.h"

namespace nomina {
namespace {

using Classes = ScreenTest;

// Whoever reads the audit trail, or fills these buffers, goes by position.
TEST(ClassRecords, KeepTheirLayout) {
  // Each number is where the field starts in its record, so widening, inserting or removing a
  // field ahead of it moves it and fails here.
  const std::vector<std::pair<Field, std::size_t>> offsets{
      {APT::HOR_DIA, 47},      {APT::CLAUSULA, 67},      {NGP::TIPO, 104},
      {INC::REL_SINDICAL, 82}, {INC::PAGA_AJUSTE, 161},  {CMP::VLR_S, 82},
      {CMP::CPTO_S2, 195},     {TAO::POR_SINDICATO, 12}, {INE::EMPLEADO, 4},
  };
  for (const auto& [field, offset] : offsets) EXPECT_EQ(field.offset(), offset) << field.label();
}

TEST_F(Classes, ASelfServiceConditionNarrowsTheListAndARefusedOneEmptiesIt) {
  Add({APT::AUSENCIA, APT::CONCEPTO}, {{"A", "1400"}, {"B", "1410"}});
  Add({INC::INCAPC}, {{"A"}, {"B"}});
  Add({CMP::CLASE_PRE}, {{"A"}, {"B"}});
  const std::vector<std::tuple<Procedure, std::string, std::string>> browses{
      {CO2::BRWAPT, "CPT", "CONCEPTO = '1410'"},
      {CO2::BRWINC, "INC", "INCAPC = 'B'"},
      {CO2::BRWCMP, "CMP", "CLASE_PRE = 'B'"},
  };
  for (const auto& [browse, table_code, condition] : browses) {
    SCOPED_TRACE(table_code);
    RestrictSelfService(table_code, condition);
    user.Open(browse);
    EXPECT_THAT(user.Codes(), ElementsAre("B"));
    // No such column exists, so the query fails. That has to leave the list empty: falling back to
    // the whole list would show A and B.
    RestrictSelfService(table_code, "NO_SUCH_COLUMN = 1");
    user.Open(browse);
    EXPECT_THAT(user.Codes(), IsEmpty());
  }
}

// In each part security hides a control first, and then an entry is made whose rule would show it.
TEST_F(Classes, NoRuleShowsWhatSecurityHid) {
  SecureField("APT", "?APT:HOR_BAS", "SFCNV");
  user.Open(CO2::FRMAPT, InsertRecord);
  user.Choose(APT::RESTA_BASICO, "Si");
  EXPECT_FALSE(user.Sees(APT::HOR_BAS));

  SecureControl("Co2:FrmINC", "?CallLookup:9", "1 ");
  user.Open(CO2::FRMINC, InsertRecord);
  user.Tick(INC::CTLPRORROGA);
  // That the tick shows TIM_PRORROGA proves that the rule has run, so the lookup button is hidden
  // by security and not because nothing happened.
  EXPECT_TRUE(user.Sees(INC::TIM_PRORROGA));
  EXPECT_FALSE(user.Sees("?CallLookup:9"));

  Add({CPT::CONCEPTO}, {{"2210"}});
  SecureControl("Co2:FrmCMP", "?CMP:MONEDAINT", "1 ");
  user.Open(CO2::FRMCMP, InsertRecord);
  user.Type(CMP::CLASE_PRE, "VIVI");
  user.Type(CMP::CPTO_I, "2210");
  // With a concept filled in, Moneda would show MONEDAINT and require it. Were it still required
  // while hidden, OK could not close the form.
  user.Choose(CMP::TIPINT, "Moneda");
  EXPECT_FALSE(user.Sees(CMP::MONEDAINT));
  user.Press("?OK");
  EXPECT_TRUE(user.done()) << "What can't be seen can't be required";
}

TEST_F(Classes, AGarnishmentClassIsInsertedAndListed) {
  user.Open(CO2::BRWEMB);
  user.Press("?Insert:3");
  user.Type(EMB::EMBARGO, "ALIM");
  user.Type(EMB::DESCRIPCION, "Alimentos");
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("ALIM|Alimentos"));
}

TEST_F(Classes, DenialCausesAreListedByCodeOrByType) {
  Add(NGP::Record.fields(), {{"01", "Mora", "N"}, {"02", "Papeles", "A"}, {"03", "Otra", ""}});
  user.Open(CO2::BRWNGP);
  EXPECT_THAT(user.Rows(),
              ElementsAre("01|Mora|Negación", "02|Papeles|Aplazamiento", "03|Otra|Desconocido"));
  user.Choose("?CurrentTab", "Por &Tipo");
  // By type the stored letters are sorted, not the words shown: "" of 03, then A of 02, then N of
  // 01. The words would give 02, 03, 01.
  EXPECT_THAT(user.Codes(), ElementsAre("03", "02", "01"));
  // Starting on 03 makes the move to 02 the key's doing. On this tab a lower-case a finds the
  // stored A.
  user.ClickRow("?Browse:1", 0);
  user.Keys("a");
  EXPECT_EQ(user.Highlighted(), "02");
}

TEST_F(Classes, ACausesLongDescriptionIsNotCutBySavingIt) {
  const std::string description(100, 'x');
  Add(NGP::Record.fields(), {{"01", description, "N"}});
  user.Open(CO2::BRWNGP);
  user.Press("?Change:3");
  user.Hit(KeyCode::Tab);
  user.Choose(NGP::TIPO, "Aplazamiento");
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT DESCRIPCION, TIPO FROM NGP"), ElementsAre(description + "|A"));
}

// An option shows a stored letter as its choice only where its rules and lists read it so too.
TEST_F(Classes, AStoredLetterInLowerCaseIsShownAsTheRulesReadIt) {
  Add({APT::AUSENCIA, APT::TUM_DOM, APT::HOR_DIA}, {{"FI", "n", 4.5}});
  Add({INC::INCAPC, INC::AJUSTE_B, INC::SAL_INC}, {{"EG", "n", "p"}});
  Add(NGP::Record.fields(), {{"01", "Mora", "n"}});
  struct Case {
    Procedure browse;
    Field option;
    const char* shown;
    std::optional<Field> shown_by_rule;  // For the stored letter.
  };
  // An n is no choice of TUM_DOM or AJUSTE_B, so the option stays blank, and the rule doesn't take
  // it for N either, so the dependent control is shown. A p is read as a choice by the option and
  // by the rule alike.
  const Case cases[]{
      {CO2::BRWAPT, APT::TUM_DOM, "", APT::HOR_DIA},
      {CO2::BRWINC, INC::AJUSTE_B, "", INC::CPTO_B},
      {CO2::BRWINC, INC::SAL_INC, "Promedio en Variable", INC::N_VAR_TRAB},
      {CO2::BRWNGP, NGP::TIPO, "", std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.option.label());
    user.Open(each.browse);
    user.Press("?Change:3");
    EXPECT_EQ(user.Shown(each.option), each.shown);
    if (each.shown_by_rule) {
      EXPECT_TRUE(user.Sees(*each.shown_by_rule));
    }
    // OK with nothing changed has to write the letters back as they were; the last query finds
    // them still in lower case.
    user.Press("?OK");
  }
  EXPECT_THAT(user.Rows(), ElementsAre("01|Mora|Desconocido"));
  // UNION ALL keeps the equal n of APT and NGP as two rows, where UNION would make them one.
  EXPECT_THAT(Query("SELECT TUM_DOM FROM APT UNION ALL SELECT AJUSTE_B || SAL_INC FROM INC "
                    "UNION ALL SELECT TIPO FROM NGP"),
              ElementsAre("n", "np", "n"));
}

}  // namespace
}  // namespace nomina
