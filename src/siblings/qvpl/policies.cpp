#include "siblings/kd80/policies.h"

#include "siblings/kd80/globals.h"
#include "siblings/kd80/select_window.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {

void VQRM::BRWPLT() {
  const Value kind = GLO::TIPOPLT;
  RunSelectWindow(
      "Políticas y Formatos",
      {
          .table = PLT::Record,
          .range = kind.blank() ? Range{} : Range{PLT::TIPO, [&] { return kind; }},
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
