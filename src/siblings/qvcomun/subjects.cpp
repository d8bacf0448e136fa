/*
 * Offers the rows of ASIG in a selection window, ordered and searched by code or by description;
 * database errors go to the handler that QVCOMUN::INIT gave the library.
 */
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/select_window.h"
#include "siblings/qvcomun/qvcomun.h"

namespace nomina {

void QVCOMUN::BRWASIG() {
  RunSelectWindow(
      "Asignaturas",
      {
          .table = ASIG::Record,
          .orders =
              {
                  {"Por Código", ASIG::ASIGLLAVE, Locator("Código :", ASIG::ASIGNATURA, "@s20")},
                  {"Por Descripción", ASIG::ASIGLLAVE1,
                   Locator("Descripción :", ASIG::DESCRIPCION, "@s30")},
              },
          .columns = {{"Código", ASIG::ASIGNATURA}, {"Descripción", ASIG::DESCRIPCION}},
      },
      library.errors());
}

}  // namespace nomina
