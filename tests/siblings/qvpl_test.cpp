/*
 * Sets GLO::TIPOPLT as a caller would and checks which rows the policy browse then offers.
 */
#include "siblings/qvpl/qvpl.h"

#include "siblings/kd80/globals.h"
#include "siblings/kd80/policies.h"
#include "support/user.h"

namespace nomina {
namespace {

class Qvpl : public ScreenTest {
 protected:
  // The global outlasts the test, so it is cleared here even when an expectation fails.
  ~Qvpl() override { GLO::TIPOPLT.clear(); }
};

TEST_F(Qvpl, TheKindSetByTheCallerNarrowsThePolicyRowsOffered) {
  Add({PLT::CODIGO, PLT::DESCRIPCION, PLT::TIPO},
      {{"CUOTA", "Cuota de préstamo", "Politica"},
       {"C25PXBIS", "Certificado de ingresos", "Documento"},
       {"PRIMA", "Prima de servicios", "Politica"}});
  // A kind of spaces narrows nothing, just as an empty one. Codes come sorted, not as added:
  // C25PXBIS precedes CUOTA.
  const struct {
    const char* kind;
    Texts codes;
  } cases[] = {
      {"", {"C25PXBIS", "CUOTA", "PRIMA"}},
      {"  ", {"C25PXBIS", "CUOTA", "PRIMA"}},
      {"Politica", {"CUOTA", "PRIMA"}},
      {"Documento", {"C25PXBIS"}},
  };
  for (const auto& [kind, codes] : cases) {
    SCOPED_TRACE(std::string{"'"} + kind + "'");
    GLO::TIPOPLT = kind;
    user.Open(VQRM::BRWPLT, SelectRecord);
    EXPECT_EQ(user.Codes(), codes);
  }
}

}  // namespace
}  // namespace nomina
