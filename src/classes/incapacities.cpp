// Incapacity types: at what salary, percentage and concepts an incapacity is paid.
#include <algorithm>

#include "classes/concept_entry.h"
#include "classes/screens.h"
#include "concepts/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "platform/database/file_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/classes.h"
#include "siblings/kd80/employees.h"
#include "siblings/qvcomun/qvcomun.h"
#include "siblings/qvlq/qvlq.h"
#include "tax_tables/screens.h"

namespace nomina {
namespace {

// ---- What a type needs to be told. A field that is hidden keeps its value.

bool TiedToUnions() { return TAO::POR_SINDICATO == "S"; }

// Compares in upper case, so a stored b counts as B. A blank matches none of the letters, which
// makes the two negated rules below true and leaves their fields on show.
bool SalaryIsOneOf(std::initializer_list<std::string_view> bases) {
  return std::ranges::count(bases, Upper(INC::SAL_INC())) > 0;
}

bool TakesAverage() { return !SalaryIsOneOf({"B", "A", "X", "P"}); }
bool TakesWorkerVariable() { return !SalaryIsOneOf({"B", "A", "X"}); }
bool HasFirstDays() { return INC::DIAS_PRIM != 0; }
bool HasUnpaidDays() { return INC::DIAS_NPAG != 0; }
// Only N turns the adjustment off, so a record with a blank here shows the adjustment's concept
// and type.
bool AdjustsToBasic() { return INC::AJUSTE_B != "N"; }
bool HasBonus() { return INC::PORC_BONF != 0; }
bool ControlsExtensions() { return INC::CTLPRORROGA != 0; }

// ---- The form

void SetDefaults() {
  INC::SAL_INC = "I";
  INC::ORIGEN = "S";
  INC::AJUSTE_B = "N";
}

Items GeneralTab() {
  // The choices open with distinct letters: I, P, B, M, D, A, X and O. The rules above test B, A,
  // X and P, so rewording a choice must keep its first letter.
  const std::vector<Choice> salaries{
      "Inicio (Promedio de Inicio del Periodo)",
      "Promedio en Variable",
      "Basico del Empleado",
      "Mes (Promedio Mes anterior)",
      "Dias (Promedio dias/30) Inicio Incapacidad",
      "Autoliquidacion",
      "X- Ibc Mes Anterior",
      "O Promedio O_promsal",
  };
  // The two groupings sit in one group so that a single condition shows or hides them together.
  // Each look-up needs its own button name, since they share a window.
  const Items groupings{
      Entry("Valores :", INC::AGRUP_CPT_V, "@s4").Lookup(GroupingLookup("?CallLookup:3")),
      Entry("Horas :", INC::AGRUP_CPT_H, "@s4").Lookup(GroupingLookup("?CallLookup:4")),
  };
  return {
      Entry("Tipo de Incapacidad :", INC::INCAPC, "@s2"),
      Entry("Descripción :", INC::DESCRIPCION, "@s30"),
      Entry("Porcentaje :", INC::PORCENT, "@n7.2"),
      ConceptEntry("Concepto :", INC::CONCEPTO, "?CallLookup"),
      Entry("Relación Sindical :", INC::REL_SINDICAL, "@s2")
          .Lookup({RSI::RSILLAVE, COMUN::BRWRSI, "?CallLookup:2"})
          .ShownWhen(TiedToUnions)
          .Collapsing(),
      Option("Origen", INC::ORIGEN, {"Riesgo", "Salud", "Maternidad"}),
      // Its rules read the letter in either case.
      Option("Salario de la Incapacidad", INC::SAL_INC, salaries).IgnoringCase(),
      Group("Base Acumulada en", {Line(groupings)}).Named("?GROUP1").ShownWhen(TakesAverage),
      Entry("Días Para Promedio :", INC::N_DIAS, "@n5").ShownWhen(TakesAverage),
      Entry("Nro. de Variable de Trabajador :", INC::N_VAR_TRAB, "@n2")
          .ShownWhen(TakesWorkerVariable),
  };
}

// Builds sentences with the fields set inside them. With DIAS_PRIM at 2 the first one reads "Los 2
// Primeros Días se pagan por el Concepto", and goes on to the percentage.
Items FirstDaysTab() {
  // The sentence stays whole, with gaps, while there are no first days.
  const auto gap = [](Item item) -> Item {
    // The prompts are words of the sentence, so they stay when the field is hidden. DIAS_PRIM
    // itself isn't passed through here: it is the switch, and hiding it at 0 would leave no way to
    // enter a number.
    return std::move(item).ShownWhen(HasFirstDays).KeepPrompt();
  };
  const Items payment{
      Entry("Los", INC::DIAS_PRIM, "@n2")
          .Then({Label("Primeros Días").Named("?INC:DIAS_PRIM:Prompt")}),
      Label("se pagan por el"),
      gap(ConceptEntry("Concepto :", INC::CPTO_PRIM, "?CallLookup:5")),
      Label("en un"),
      gap(Entry("Porcentaje del", INC::PORC_PRIM, "@n7.2")),
  };
  const Items salary{
      gap(Option(
          "y con Salario", INC::SAL_PRIM, {"Igual al del Concepto", "Basico del Empleado", "No"})),
  };
  // Unlike the first days, the concept here goes together with its prompt when DIAS_NPAG is 0, as
  // it only closes the line.
  const Items unpaid{
      Entry("Días no Reconocidos :", INC::DIAS_NPAG, "@n3"),
      ConceptEntry("por el Concepto :", INC::CPTO_NPAG, "?CallLookup:6").ShownWhen(HasUnpaidDays),
  };
  return {Group("", {Sentence(payment), Sentence(salary)}), Group("", {Sentence(unpaid)})};
}

// The two groups have separate switches: AJUSTE_B governs the first and a nonzero PORC_BONF the
// second, so a type can have either, both or neither.
Items AdjustmentsTab() {
  const Items adjustment{
      Option("Ajuste al Básico", INC::AJUSTE_B, {"No", "Si"}),
      ConceptEntry("Concepto :", INC::CPTO_B, "?CallLookup:7").ShownWhen(AdjustsToBasic),
      Option("Tipo Ajuste", INC::TP_AJUSTE, {"Incapacidad", "Recargo + Incapacidad"})
          .ShownWhen(AdjustsToBasic),
  };
  const Items bonus{
      Entry("Porcentaje :", INC::PORC_BONF, "@n6.2"),
      DropList("Tipo :", INC::TP_BONF,
               {"Valor de Incapacidad", "Salario de Incapacidad", "Ajuste al Minimo"})
          .ShownWhen(HasBonus)
          .KeepPrompt(),
      ConceptEntry("Concepto :", INC::CPTO_BONF, "?CallLookup:8").ShownWhen(HasBonus),
  };
  return {Group("Ajuste", adjustment), Group("Recargo / Bonificacion", bonus)};
}

// The check box that turns control on stands outside the group it governs, so it can still be
// reached while the group is hidden. The range table is required under the same condition that
// shows it, so a hidden blank code doesn't hold up saving.
Items ExtensionsTab() {
  const Items extensions{
      // Only its first two characters name the class.
      Entry("Tabla de Rangos :", INC::TIM_PRORROGA, "@s20")
          .Lookup({CTI::CTILLAVE, CO2::BRWIMP, "?CallLookup:9"})
          .RequiredWhen(ControlsExtensions),
      CheckBox("Paga Bonificacion?", INC::PAGA_BONF),
      CheckBox("Paga Ajuste?", INC::PAGA_AJUSTE),
  };
  return {
      CheckBox("Hace Control de Porrogas?", INC::CTLPRORROGA),
      Group("", extensions).ShownWhen(ControlsExtensions),
  };
}

// ---- The list

void ApplyUnionRelationFilter(WindowManager& window) {
  // The parameters come first because TiedToUnions reads the TAO buffer; before this call it would
  // answer from whatever the buffer last held.
  ReadCompanyParameters();
  Find(EMP::EMPLLAVE, {INE::EMPLEADO});
  // Two characters match the width of REL_SINDICAL in the incapacity form. The trimmed copy serves
  // only to test for a blank, which leaves the list unrestricted; the filter itself gets the two
  // characters as they stand.
  const std::string relation = Left(EMP::REL_SINDICAL(), 2);
  if (TiedToUnions() && !Trim(relation).empty()) {
    ListOf(window).Restrict("REL_SINDICAL = " + FNSQLFMT(relation));
  }
}

std::vector<Column> Columns() {
  return {
      {"Incapacidad", INC::INCAPC, "@s2", "tipo"},
      {"Descripción", INC::DESCRIPCION, "@s30", "tipo"},
      {"Concepto", INC::CONCEPTO, "@s4"},
      {"Porcentaje", INC::PORCENT, "@n7.2"},
      {"Valores", INC::AGRUP_CPT_V, "@s4", "Agrupación"},
      {"Horas", INC::AGRUP_CPT_H, "@s4", "Agrupación"},
      {"Salario de la Incapacidad", INC::SAL_INC, "@s1"},
      {"Número de Días Para Cálculo Salarial", INC::N_DIAS, "@n5"},
      {"Relación Sindical", INC::REL_SINDICAL, "@s2"},
  };
}

}  // namespace

void ReadCompanyParameters() {
  // Reads at most one row, the first going forward. With no row the buffer is cleared, so
  // TiedToUnions turns false instead of keeping an earlier answer.
  const std::vector<Row> first = View{TAO::Record}.Read(Direction::Forward, {}, 1).rows;
  if (first.empty()) return TAO::Record.Clear();
  TAO::Record.Load(first.front());
}

// Its opening step also fills the TAO buffer, which is what lets FRMINC, opened from this list,
// decide whether to show the union relation.
void CO2::BRWINC() {
  RunBrowse({
      .security_name = "co2:BrwINC",  // Its definitions are stored under this spelling.
      .title = "Tipos de Incapacidad",
      .body = {List({
          .table = INC::Record,
          .orders = {{"Por Tipo", INC::INCLLAVE, Locator("Tipo :", INC::INCAPC, "@s2")}},
          .columns = Columns(),
          .form = CO2::FRMINC,
      })},
      .self_service = "INC",
      .opened = ApplyUnionRelationFilter,
  });
}

// The conditions in its tabs read the INC and TAO buffers, but nothing here loads TAO, so the
// union relation follows what the caller left there.
void CO2::FRMINC() {
  RunForm({
      .security_name = "Co2:FrmINC",
      .title = "Registro de Tipo de Incapacidad",
      .table = INC::Record,
      .defaults = SetDefaults,
      .body =
          {
              Tab("General", GeneralTab()),
              Tab("Primeros Dias", FirstDaysTab()),
              Tab("Ajustes y/o Recargos", AdjustmentsTab()),
              Tab("Manejo de Prorrogas", ExtensionsTab()),
          },
  });
}

}  // namespace nomina
