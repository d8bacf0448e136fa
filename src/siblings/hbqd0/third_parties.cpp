/*
 * Opens a select window over PRO that can be read by code or by name; each order brings its own
 * key and a locator on the field that it is called after.
 */
#include "siblings/kd80/third_parties.h"

#include "siblings/hbqd0/hbqd0.h"
#include "siblings/kd80/select_window.h"

namespace nomina {

void HBQD0::BRWPRO() {
  ListDeclaration third_parties{
      .table = PRO::Record,
      .orders =
          {
              {"Por Código", PRO::PROLLAVE, Locator("Código :", PRO::CODIGO, "@s20")},
              {"Por Nombre", PRO::PROLLAVE1, Locator("Nombre :", PRO::NOMBRE, "@s30")},
          },
      .columns = {{"Código", PRO::CODIGO}, {"Nombre", PRO::NOMBRE}},
  };
  RunSelectWindow("Terceros", std::move(third_parties), library.errors());
}

}  // namespace nomina
