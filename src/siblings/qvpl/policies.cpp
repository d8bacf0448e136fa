/*
 * Offers the policies of PLT for selection and checks typed codes. The window and the look-up rule
 * both take their range from OfferedKind, so a code that can't be picked can't be typed either.
 */
#include "siblings/kd80/policies.h"

#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/select_window.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {

namespace {

// Whether there is a range is settled at the call; its value is read from GLO::TIPOPLT whenever
// the range is used.
Range OfferedKind() {
  return Clip(GLO::TIPOPLT).empty() ? Range{} : Range{PLT::TIPO, [] { return GLO::TIPOPLT; }};
}

}  // namespace

LookupRule PolicyLookup(std::string button, std::function<void()> offer) {
  return {
      .key = PLT::PLTLLAVE,
      .select = VQRM::BRWPLT,
      .button = std::move(button),
      .prime = std::move(offer),
      .offered = [] { return OfferedKind().Holds(); },
  };
}

void VQRM::BRWPLT() {
  RunSelectWindow(
      "Políticas y Formatos",
      {
          .table = PLT::Record,
          .range = OfferedKind(),
          .orders = {{"Por Código", PLT::PLTLLAVE, Locator("Código :", PLT::CODIGO, "@s8")},
                     {"Por Descripción", PLT::PLTLLAVE1,
                      Locator("Descripción :", PLT::DESCRIPCION, "@s30")}},
          .columns = {{"Código", PLT::CODIGO},
                      {"Descripción", PLT::DESCRIPCION},
                      {"Tipo", PLT::TIPO}},
      },
      QVPL::library.errors());
}

}  // namespace nomina
