/*
 * Offers the rows of RSI by code; though declared in COMUN, it reports through the error handler
 * of the QVCOMUN library.
 */
#include "siblings/kd80/classes.h"
#include "siblings/kd80/select_window.h"
#include "siblings/qvcomun/qvcomun.h"

namespace nomina {

void COMUN::BRWRSI() {
  RunSelectWindow(
      "Relaciones Sindicales",
      {
          .table = RSI::Record,
          .orders = {{"Por Código", RSI::RSILLAVE, Locator("Código :", RSI::CODIGO, "@s20")}},
          .columns = {{"Código", RSI::CODIGO}, {"Descripción", RSI::DESCRIPCION}},
      },
      QVCOMUN::library.errors());
}

}  // namespace nomina
