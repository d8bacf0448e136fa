// Absence classes: how the payroll treats each kind of absence.
#include "classes/concept_entry.h"
#include "classes/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "siblings/kd80/classes.h"

namespace nomina {
namespace {

// Applied when FRMAPT starts a new class. S in TUM_DOM leaves the Sunday hours on show, while N in
// RESTA_BASICO keeps the basic-salary hours hidden until the user changes it.
void SetDefaults() {
  APT::FORMA_PAGO = "B";
  APT::RESTA_TIEMPO = "S";
  APT::HORARIO = "D";
  APT::TUM_DOM = "S";
  APT::RESTA_BASICO = "N";
}

// An hour threshold only means something while its deduction applies.
void ShowHourThresholds(Window& window) {
  // Hiding a threshold also zeroes it in the record, not just on screen. With HOR_BAS at 8,
  // turning RESTA_BASICO to N stores 0, and turning it back to S shows 0 rather than 8.
  const auto show = [&](const Real& hours, bool deducts) {
    window.Show({hours}, deducts);
    if (!deducts) hours = 0;
  };
  // The test is for anything other than N, so a blank TUM_DOM also shows its hours.
  show(APT::HOR_DIA, APT::TUM_DOM != "N");
  show(APT::HOR_BAS, APT::RESTA_BASICO != "N");
}

void OpenAbsence(Window& window) {
  // This has to come before the thresholds are refreshed: a blank isn't N, so it would count as
  // deducting and leave HOR_BAS on show.
  if (APT::RESTA_BASICO.blank()) APT::RESTA_BASICO = "N";
  ShowHourThresholds(window);
}

// Both deduction options share one handler, which works out the two thresholds together, so
// accepting either leaves the pair in step with the record.
Items GeneralTab() {
  return {
      Entry("Ausencia :", APT::AUSENCIA, "@s2"),
      Entry("Descripción :", APT::DESCRIPCION, "@s30"),
      ConceptEntry("Concepto :", APT::CONCEPTO, "?CallLookup"),
      Option("Forma Pago", APT::FORMA_PAGO, {"No Pagada", "Basico", "Promedio"}),
      Option("Resta al Contrato", APT::RESTA_TIEMPO, {"No", "Si"}),
      Option("Horario", APT::HORARIO, {"Diurno", "Nocturno"}),
      Line({
          Option("Pierde Dominical", APT::TUM_DOM, {"Si", "No"}).OnAccept(ShowHourThresholds),
          Entry("con mas de", APT::HOR_DIA, "@n-6.2")
              .Width(10)
              .Then({Label("Horas").Named("?APT:HOR_DIA:Prompt")}),
      }),
      Line({
          Option("Restar del Basico ", APT::RESTA_BASICO, {"No", "Si"})
              .OnAccept(ShowHourThresholds),
          Entry("con mas de", APT::HOR_BAS, "@n10.2").Then({Label("Horas")}),
      }),
  };
}

// The options appear here as their stored letters, such as B for Basico, not as the words the form
// offers.
std::vector<Column> Columns() {
  return {
      {"Ausencia", APT::AUSENCIA, "@s2"},          {"Descripción", APT::DESCRIPCION, "@s30"},
      {"Forma Pago", APT::FORMA_PAGO, "@s1"},      {"Contrato", APT::RESTA_TIEMPO, "@s1", "Retar"},
      {"Dominical", APT::TUM_DOM, "@s1", "Retar"}, {"Basico", APT::RESTA_BASICO, "@s1", "Retar"},
      {"Concepto", APT::CONCEPTO, "@s4"},          {"Horario", APT::HORARIO, "@s1"},
      {"Clausula", APT::CLAUSULA, "@s255"},
  };
}

}  // namespace

void CO2::BRWAPT() {
  RunBrowse({
      .security_name = "Co2:BrwAPT",
      .title = "Clases de Ausencias",
      .body = {List({
          .table = APT::Record,
          .orders = {{"Clase de Ausencia", APT::APTLLAVE,
                      Locator("Ausencia :", APT::AUSENCIA, "@s2")}},
          .columns = Columns(),
          .form = CO2::FRMAPT,
      })},
      .self_service = "CPT",  // A user sees the classes whose concepts they may see.
  });
}

// The thresholds are set by OpenAbsence on opening and afterwards by the options themselves, so a
// stored class and a new one follow the same rule.
void CO2::FRMAPT() {
  RunForm({
      .security_name = "Co2:FrmAPT",
      .title = "Registro de Clases de Ausencias",
      .actions = {"Insertando  Clases de Ausencias", "Modificando Clases de Ausencias"},
      .table = APT::Record,
      .defaults = SetDefaults,
      .body = {Tab("General", GeneralTab()),
               Tab("Clausula", {TextBox("Clausula :", APT::CLAUSULA)})},
      .secured_fields = {APT::AUSENCIA, APT::DESCRIPCION, APT::CONCEPTO, APT::HOR_BAS,
                         APT::HOR_DIA},
      .secured_controls = {APT::AUSENCIA, APT::DESCRIPCION, APT::CONCEPTO, "?CallLookup",
                           APT::HOR_BAS, APT::HOR_DIA, "?OK", "?Cancel", "?Help"},
      .opened = OpenAbsence,
  });
}

}  // namespace nomina
