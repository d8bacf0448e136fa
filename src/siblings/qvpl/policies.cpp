#include "siblings/kd80/policies.h"

#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/select_window.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {

void VQRM::BRWPLT() {
  RunSelectWindow(
      "Políticas y Formatos",
      {
          .table = PLT::Record,
          .range =
              Clip(GLO::TIPOPLT).empty() ? Range{} : Range{PLT::TIPO, [] { return GLO::TIPOPLT; }},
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
