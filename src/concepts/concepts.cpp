/*
 * Declares one browse over the CPT table, with four sort orders, and serves it in two ways: as a
 * window of its own and as the target of a look-up. ConceptSelection builds the declaration anew
 * on each call, so the window and the test of whether the look-up is offered work from the same
 * definition. Two of the orders carry a button that opens the query of policy variables.
 */
#include "siblings/kd80/concepts.h"

#include "concepts/screens.h"
#include "frame/browse.h"
#include "frame/export.h"

namespace nomina {
namespace {

// Not through `Run`: the query changes nothing, so whoever has access to it may open it.
Item PolicyVariablesButton(std::string name, std::string caption) {
  return Button(std::move(name), std::move(caption), [](WindowManager& window) {
    // The list is reset after the query has been called, not before it.
    Call(QVCO2::WNDQCVR);
    window.Reset();
  });
}

// The two buttons need different names because they belong to the same window. ConceptSelection
// repeats those names, ?Button6 and ?Button5, among its secured controls, so a name changed here
// must change there too.
std::vector<SortOrder> ConceptOrders() {
  return {
      {"Por Concepto",
       CPT::CPTLLAVE,
       Locator("Concepto :", CPT::CONCEPTO, "@s4").Status("CONCEPTO DE PAGO/DEDUCCIóN"),
       {PolicyVariablesButton("?Button6", "Variables Por Politica")}},
      {"Por Prioridad", CPT::CPTLLAVE1, Locator("Tipo :", CPT::TIPO, "@s1")},
      {"Por Política ",
       CPT::CPTLLAVE2,
       Locator("Política :", CPT::POL_PERIOD, "@s5").Status("Política de Cálculo"),
       {PolicyVariablesButton("?Button5", "Variable Por Politica")}},
      {"Por Descripcion", CPT::CPTLLAVE3, Locator("Descripcion :", CPT::DESCRIPCION, "@s60")},
  };
}

std::vector<Column> ConceptColumns() {
  return {
      {"Concepto", CPT::CONCEPTO, "@s4"},
      {"Descripción", CPT::DESCRIPCION, "@s30"},
      {"Tipo", CPT::TIPO, "@s1"},
      {"Prioridad", CPT::PRIORIDAD, "@n-6"},
      {"Períodica", CPT::POL_PERIOD, {}, "Políticas"},
      {"Liquidación definitiva", CPT::POL_DEF, "@s5", "Políticas"},
      {"Consolidación", CPT::POL_CONSOL, "@s5", "Políticas"},
      {"Restricciones", CPT::POL_RESTRIC, "@s5", "Políticas"},
      {"Fuera de Nomina", CPT::POL_FNOM, "@s5", "Políticas"},
      {"Presupuesto", CPT::POL_PPTO, "@s5", "Políticas"},
      {"Factor del Básico", CPT::FACTOR, "@n-10.2"},
      {"del Módulo de Prestamos", CPT::MOD_PREST, "@s1"},
      {"del Módulo de Ahorros", CPT::MOD_AHORRO, "@s1"},
      {"Forma de Acumulación", CPT::ACUMULA, "@s1"},
  };
}

BrowseDeclaration ConceptSelection() {
  return {
      .security_name = "Co2:SlcCPT",
      .title = "Consulta de Conceptos",
      .body = {List({
          .table = CPT::Record,
          .status = "Consultando Conceptos",
          .orders = ConceptOrders(),
          .columns = ConceptColumns(),
          .sortable = true,
      })},
      .buttons = {ExportButton()},
      .self_service = "CPT",
      .secured_controls = {CPT::CONCEPTO, "?Button6", CPT::TIPO, CPT::POL_PERIOD, "?Button5",
                           CPT::DESCRIPCION, "?ZetExportar", "?Select:2", "?Close", "?Help"},
  };
}

}  // namespace

// The key finds a typed code, and SLCCPT opens the list to choose one. The test for offering it is
// a function, so it is judged when asked and not when the rule is built, and on the very
// declaration that SLCCPT runs.
LookupRule ConceptLookup(std::string button) {
  return {
      .key = CPT::CPTLLAVE,
      .select = CO2::SLCCPT,
      .button = std::move(button),
      .offered = [] { return Lists(ConceptSelection()); },
  };
}

void CO2::SLCCPT() { RunBrowse(ConceptSelection()); }

}  // namespace nomina
