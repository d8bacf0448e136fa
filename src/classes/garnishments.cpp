/*
 * Lists the garnishment classes by code and edits one in a form that holds just a code and a
 * description. The list opens the form through its `.form` entry, and both work on the EMB record.
 * Each screen has a help name whose prefix differs from that of its security name, so neither can
 * be derived from the other.
 */
#include "classes/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "siblings/kd80/classes.h"

namespace nomina {

void CO2::BRWEMB() {
  RunBrowse({
      .security_name = "Co2:BrwEMB",
      .help_name = "zuk:BrwEMB",  // Where its help has always been filed.
      .title = "Clases de Embargo",
      .body = {List({
          .table = EMB::Record,
          .orders = {{"Embargos", EMB::EMBLLAVE, Locator("Embargo :", EMB::EMBARGO, "@s4")}},
          .columns = {{"Embargo", EMB::EMBARGO, "@s4"}, {"Descripción", EMB::DESCRIPCION, "@s30"}},
          .form = CO2::FRMEMB,
      })},
  });
}

void CO2::FRMEMB() {
  const Items general{
      Entry("Embargo :", EMB::EMBARGO, "@s4"),
      Entry("Descripción :", EMB::DESCRIPCION, "@s30"),
  };
  RunForm({
      .security_name = "Co2:FrmEMB",
      .help_name = "zuk:FrmEMB",
      .title = "Registro de Clases de Embargo",
      .table = EMB::Record,
      .body = {Tab("General", general)},
  });
}

}  // namespace nomina
