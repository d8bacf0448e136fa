/*
 * Declares the list of the reasons for a change and the form that edits one of them. The list
 * names FRMTMT as its form, and both work on the record buffer of TMT, so the row chosen in the
 * list is the one that the form shows.
 */
#include "catalogs/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "siblings/kd80/catalogs.h"

namespace nomina {

void CO2::BRWTMT() {
  RunBrowse({
      .security_name = "Co2:BrwTMT",
      .title = "Motivos de Cambio",
      .body = {List({
          .table = TMT::Record,
          .orders =
              {{"Por Motivo", TMT::TMTLLAVE,
                Locator("Motivo :", TMT::COD_MOTIVO, "@s2").Tip("Código de Motivos de Aumento")}},
          .columns = {{"Motivo", TMT::COD_MOTIVO, "@s2"}, {"Descripcion", TMT::MOTIVO, "@s120"}},
          .form = CO2::FRMTMT,
      })},
  });
}

void CO2::FRMTMT() {
  RunForm({
      .security_name = "Co2:FrmTMT",
      .title = "Registro de Motivos de Cambio",
      .table = TMT::Record,
      .body = {Tab(
          "General",
          {
              Entry("Motivo :", TMT::COD_MOTIVO, "@s2").Tip("Código de Motivos de Aumento"),
              Entry("Descripcion :", TMT::MOTIVO, "@s120").Tip("Motivos de Aumento"),
          })},
  });
}

}  // namespace nomina
