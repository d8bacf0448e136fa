// Fails the Nth database call, for rising N, under each operation that writes several rows.
#include "module/qvco2.h"
#include "platform/database/file_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/employees.h"
#include "support/user.h"

namespace nomina {
namespace {

// Each try works under codes of its own: in the texts, "#" stands for two letters and "@" for three
// digits.
struct Operation {
  const char* name;
  Procedure screen;
  const char* opening_button;
  std::vector<std::pair<const char*, const char*>> typed;
  const char* final_button;
  // For each of its transactions, the sets of rows that must be written together.
  std::vector<Texts> transactions;
};

void TemplatesOfAnEmployee() {
  Find(EMP::EMPLLAVE, {sample::EmployeeCode(1)});
  QVCO2::BRWEMPB();
}

const Operation kOperations[] = {
    {"GroupingCopy",
     CO2::BRWAGC,
     "?Button12",
     {{"?LOC:AGRUPACION", "#"}},
     "?Button2",
     {{"AGC WHERE AGRUPACION = '#'", "CAD WHERE AGRUPACION = '#'"}}},
    {"TaxTableCopy",
     CO2::BRWIMP,
     "?Button10",
     {{"?LOC:CLASE_TIMP_D", "#"}, {"?LOC:DESCRIPCION_D", "Copia"}},
     "?Button3",
     {{"CTI WHERE CLASE_TIMP = '#'", "TIM WHERE CLASE_TIMP = '#'"}}},
    {"CertificateCopy",
     CO2::SLCLGJRET,
     "?Button4",
     {{"?LOC:INFORME", "#"}},
     "?Button2",
     {{"LGJ WHERE INFORME = '#'", "CRG WHERE INFORME = '#'"}}},
    {"Recode",
     CO2::BRWAGR,
     "?Change:3",
     {{"?AGR:AGRUPACION", "0#"}},
     "?OK",
     {{"AGR WHERE AGRUPACION = '0#'", "AGD WHERE AGRUPACION = '0#'",
       "OGR WHERE AGRUPACION = '0#'"}}},
    {"TemplateGeneration",
     TemplatesOfAnEmployee,
     "?Insert:3",
     {{"?EMPB:PLANTILLAPATRON", "SALA"}, {"?EMPB:DESCRIPCION", "#"}},
     "?OK",
     {{"EMPB WHERE DESCRIPCION = '#'",
       "EMPC WHERE CNSEMPB IN (SELECT CNSEMPB FROM EMPB WHERE DESCRIPCION = '#')"}}},
    {"SalarySave",
     CO2::BRWHSL,
     "?Insert:3",
     {{"?HSL:EMPLEADO", "000002"}, {"?HSL:F_AUMENTO", "01.01.2@"}},
     "?OK",
     {{"HSL WHERE F_AUMENTO = '2@-01-01'"},
      {"EMP WHERE F_ULT_SALARIO = '2@-01-01'",
       "EMP WHERE CNSHSL IN (SELECT CNSHSL FROM HSL WHERE F_AUMENTO = '2@-01-01')"}}},
};

class FailingCall : public ScreenTest, public testing::WithParamInterface<Operation> {
 protected:
  // Fails the call of that number, none for 0. False when the operation makes fewer calls.
  bool Try(int failing) {
    const Operation& operation = GetParam();
    try_ = failing;
    user.Open(operation.screen);
    user.Press(operation.opening_button);
    for (const auto& [control, text] : operation.typed) user.Type(control, Filled(text));

    int calls = 0;
    FailWhen([&](const std::string&) { return ++calls == failing; });
    user.Press(operation.final_button);
    bool told = false;
    for (; user.window().Has("?Message"); user.Dismiss()) told = true;
    StopFailing();

    const bool failed = failing > 0 && calls >= failing;
    EXPECT_EQ(told, failed);
    return failed;
  }

  Texts Counts(const Texts& row_sets) const {
    Texts counts;
    for (const std::string& rows : row_sets) {
      counts.push_back(Query("SELECT COUNT(*) FROM " + Filled(rows)).at(0));
    }
    return counts;
  }

 private:
  std::string Filled(const std::string& text) const {
    // They sort after the sample's, so that each try copies the same first row.
    const std::string letters{
        static_cast<char>('W' + try_ / 26 % 4), static_cast<char>('A' + try_ % 26)};
    return Replace(Replace(text, "#", letters), "@", std::to_string(100 + try_));
  }

  int try_ = 0;
};

TEST_P(FailingCall, IsReportedAndLeavesNoTransactionHalfApplied) {
  AddSampleCompany();
  Try(0);
  std::vector<Texts> whole;
  for (const Texts& transaction : GetParam().transactions) {
    whole.push_back(Counts(transaction));
    ASSERT_THAT(whole.back(), testing::Each(testing::Ne("0")));
  }

  for (int failing = 1; Try(failing); ++failing) {
    for (std::size_t i = 0; i < whole.size(); ++i) {
      EXPECT_THAT(Counts(GetParam().transactions[i]), testing::AnyOf(whole[i], testing::Each("0")))
          << "when call " << failing << " failed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Of, FailingCall, testing::ValuesIn(kOperations), [](const auto& test) {
  return test.param.name;
});

}  // namespace
}  // namespace nomina
