// The causes for which a loan is denied or deferred.
#include "classes/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "siblings/kd80/classes.h"

namespace nomina {
namespace {

// Turns the stored letter into a word for the list: N gives Negación and A gives Aplazamiento.
// Another value, a blank included, still gets a word, so the row never shows an empty type.
Value TypeWord() {
  if (NGP::TIPO == "N") return "Negación";
  if (NGP::TIPO == "A") return "Aplazamiento";
  return "Desconocido";
}

}  // namespace

void CO2::BRWNGP() {
  // The type column takes the function instead of a field, so its text is worked out from the NGP
  // buffer and isn't stored.
  const std::vector<Column> columns{
      {"Causa", NGP::COD_NEG, "@s2"},
      {"Descripción", NGP::DESCRIPCION, "@s30"},
      {"Tipo", TypeWord, "@s12"},
  };
  RunBrowse({
      .security_name = "Co2:BrwNGP",
      .title = "Consultar Causas de Negación de Préstamos",
      .body = {List({
          .table = NGP::Record,
          .orders = {{"Por C&ausa", NGP::NGPLLAVE}, {"Por &Tipo", NGP::NGPLLAVE1}},
          .columns = columns,
          .form = CO2::FRMNGP,
      })},
  });
}

void CO2::FRMNGP() {
  // TypeWord depends on the letters that open these two choices, N and A; a further choice needs a
  // branch there too, or it lists as Desconocido.
  const Items general{
      Entry("Causa :", NGP::COD_NEG, "@s2"),
      Entry("Descripción :", NGP::DESCRIPCION, "@s30"),
      Option("Tipo ", NGP::TIPO, {"Negación", "Aplazamiento"}),
  };
  RunForm({
      .security_name = "Co2:FrmNGP",
      .title = "Causas de Negación de Préstamos",
      .table = NGP::Record,
      .body = {Tab("General", general)},
  });
}

}  // namespace nomina
