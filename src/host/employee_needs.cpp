/*
 * Prompts the user for what an employee look-up needs before it opens: a payroll type and class,
 * or an agreement. The payroll window edits the EMP fields and copies them to GLO only once it is
 * completed.
 */
#include "host/employee_needs.h"

#include "platform/database/view.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/kd80.h"
#include "siblings/kd80/select_window.h"

namespace nomina {

bool AskForPayroll() {
  // It proposes the last one asked for and, before there is any, the first employee's.
  EMP::TIPO_NOM = GLO::TIPO_NOM;
  EMP::CLASE_NOM = GLO::CLASE_NOM;
  if (EMP::TIPO_NOM.blank()) {
    // Reads one row at most. With no employees the loop doesn't run and both entries start blank.
    for (const Row& first : View{EMP::Record}.Read(Direction::Forward, {}, 1).rows) {
      EMP::Record.Load(first);
    }
  }
  WindowManager window{
      "Elegir la Nómina",
      {
          Entry("Tipo de Nómina :", EMP::TIPO_NOM, "@s4"),
          Entry("Clase de Nómina :", EMP::CLASE_NOM, "@s4"),
          Buttons({Stretch(), OkButton([](WindowManager&) { return true; }), CancelButton()}),
      },
      KD80::library.errors()};
  // GLO is still untouched here, so a cancel keeps the payroll chosen before.
  if (window.Ask() != RequestCompleted) return false;
  GLO::TIPO_NOM = EMP::TIPO_NOM;
  GLO::CLASE_NOM = EMP::CLASE_NOM;
  // The buffer held the window's input, not an employee to work on.
  EMP::Record.Clear();
  return true;
}

void SelectAgreement() {
  RunSelectWindow(
      "Elegir el Convenio",
      {
          .table = CNV::Record,
          .orders = {{"Por Convenio", CNV::CNVLLAVE, Locator("Convenio :", CNV::CONVENIO, "@s20")}},
          .columns = {{"Convenio", CNV::CONVENIO, "@s20"},
                      {"Descripción", CNV::DESCRIPCION, "@s60"}},
      },
      KD80::library.errors());
}

}  // namespace nomina
