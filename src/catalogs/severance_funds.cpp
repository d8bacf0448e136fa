/*
 * Lists the severance funds and edits one at a time. The browse names FRMFNC as its list's form,
 * and the two screens pass no arguments: both work on the shared FNC record.
 */
#include "catalogs/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "siblings/hbqd0/hbqd0.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/third_parties.h"

namespace nomina {

void CO2::BRWFNC() {
  RunBrowse({
      .security_name = "Co2:BrwFNC",
      .title = "Fondos de Cesantías",
      .body = {List({
          .table = FNC::Record,
          .orders = {{"Por Fondo", FNC::FNCLLAVE, Locator("Fondo :", FNC::FONDO, "@s2")}},
          .columns =
              {
                  {"Fondo", FNC::FONDO, "@s2"},
                  {"Descripción", FNC::DESCRIPCION, "@s30"},
                  {"Formato de Archivo", FNC::FMTO_IMPR, "@s5"},
                  {"Tercero", FNC::IDTERCERO, "@s20"},
              },
          .form = CO2::FRMFNC,
      })},
  });
}

void CO2::FRMFNC() {
  // The third party's look-up pairs the key PROLLAVE with the browse that offers the choices, and
  // names the button that opens it.
  Items entries{
      Entry("Fondo :", FNC::FONDO, "@s2").Tip("Fondo de Cesantías"),
      Entry("Descripción :", FNC::DESCRIPCION, "@s30").Tip("Descripción"),
      DropList("Formato de Archivo :", FNC::FMTO_IMPR, {"PILA", "SOI", "FNA", "FCPRO"})
          .Tip("Formato de Archivo"),
      Entry("Tercero :", FNC::IDTERCERO, "@s20")
          .Tip("TERCERO")
          .Lookup({PRO::PROLLAVE, HBQD0::BRWPRO, "?CallLookup:2"}),
  };
  RunForm({
      .security_name = "Co2:FrmFNC",
      .title = "Registro de Fondos de Cesantías",
      .table = FNC::Record,
      .body = {Tab("General", std::move(entries))},
      // A new fund has one of the formats; a stored one that is none of them stays until changed.
      .opened =
          [](WindowManager& window) {
            // The request is tested because the same form serves changes too: an unconditional
            // requirement would also bind a change to a fund that was stored with a blank format.
            if (window.request() == InsertRecord) window.Require({FNC::FMTO_IMPR});
          },
  });
}

}  // namespace nomina
