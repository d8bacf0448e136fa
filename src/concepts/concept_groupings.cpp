/*
 * Maintains groupings of payroll concepts and the signed percentage with which each concept enters
 * a grouping. The main screen sets two lists side by side, the second ranged to the grouping
 * highlighted in the first. The AGC buffer links the screens: the form for a concept takes the
 * grouping's description from it, and the duplicate and export buttons restore it before opening
 * theirs. Another source file can offer the groupings as a look-up through the rule built here.
 */
#include "concepts/screens.h"
#include "frame/browse.h"
#include "frame/export.h"
#include "frame/form.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/concepts.h"

namespace nomina {
namespace {

// Opens a screen on the highlighted grouping.
Handler OnGrouping(Procedure screen) {
  // The handler owns its copy of the screen, because it runs on a click, long after OnGrouping has
  // returned.
  return [screen = std::move(screen)](WindowManager& window) {
    // The buffers may have moved on since the row was highlighted, so they are restored before the
    // screen reads them. The reset comes after the call, so that the lists pick up what the screen
    // changed, such as a duplicated grouping.
    ListOf(window).RestoreBuffers();
    Call(screen);
    window.Reset();
  };
}

ListDeclaration Groupings() {
  return {
      .table = AGC::Record,
      .orders = {{"", AGC::AGCLLAVE,
                  Locator("Agrupación :", AGC::AGRUPACION, "@s4").Tip("Código Agrupación")}},
      .columns = {{"Agrupación", AGC::AGRUPACION, "@s4"},
                  {"Descripción", AGC::DESCRIPCION, "@s30"}},
      .form = CO2::FRMAGC,
      .buttons = {Button("?Button12", "Duplicar ", OnGrouping(QVCO2::DUPCAD)).WithIcon(Icon::Copy)},
  };
}

// The description lives in the concepts table, so each row looks its concept up first. The number
// and the captions with other access keys set this list's buttons apart from those of the list
// beside it.
ListDeclaration ConceptsOfHighlightedGrouping() {
  return {
      .number = 2,
      .table = CAD::Record,
      .range = CAD::Grouping,
      .orders = {{"",
                  CAD::CADLLAVE,
                  Locator("Concepto:", CAD::CONCEPTO, "@s4"),
                  {Button("?Button11", "Exportar", OnGrouping(QVCO2::SLCCAD))}}},
      .each_row = [] { Find(CPT::CPTLLAVE, {CAD::CONCEPTO}); },
      .columns =
          {
              {"Concepto", CAD::CONCEPTO, "@s4"},
              {"Descripción", CPT::DESCRIPCION, "@s30"},
              {"Signo", CAD::SIGNO, "@s1"},
              {"Porcentaje", CAD::PORCENT, "@n16.10"},
          },
      .width = 66,
      .form = CO2::FRMCAD,
      .captions = {"In&sertar", "Cam&biar", "Bo&rrar"},
  };
}

// Reads the concept through A_CPT, not CPT, with room for 60 characters. Nothing here looks up
// AGC, so the grouping's description comes from the buffer as the caller left it and repeats on
// each row.
ListDeclaration ConceptsInFull() {
  return {
      .table = CAD::Record,
      .range = CAD::Grouping,
      .orders = {{
          .tab = "Por Concepto",
          .key = CAD::CADLLAVE,
          .beside = {Entry("Concepto:", CAD::CONCEPTO, "@s4").ReadOnly()},
      }},
      .each_row = [] { Find(A_CPT::CPTLLAVE, {CAD::CONCEPTO}); },
      .columns =
          {
              {"Concepto", CAD::CONCEPTO, "@s4"},
              {"Descripcion", A_CPT::DESCRIPCION, "@s60"},
              {"Signo", CAD::SIGNO, "@s1"},
              {"Porcentaje", CAD::PORCENT, "@n16.10"},
              {"Agrupación", CAD::AGRUPACION, "@s4"},
              {"Descripción", AGC::DESCRIPCION, "@s30"},
          },
      .select_caption = "Seleccionar",
  };
}

// Ignores the request it is given, so the description is copied whatever the form was opened for.
// It relies on AGC still holding the grouping that the row belongs to.
bool TakeGroupingDescription(Request) {
  CAD::DESCRIPCION = AGC::DESCRIPCION;
  return true;
}

void AddInFull() {
  // A new row starts as plus 100 percent, the whole of the concept; the user lowers it or turns
  // the sign for a partial or subtracted one.
  CAD::SIGNO = "+";
  CAD::PORCENT = 100.0;
}

}  // namespace

// The caller names the button, so a form with several groupings can tell them apart, as the
// incapacity form does for its values and hours.
LookupRule GroupingLookup(std::string button) {
  return {AGC::AGCLLAVE, CO2::BRWAGC, std::move(button)};
}

void CO2::BRWAGC() {
  RunBrowse({
      .security_name = "Co2:BrwAGC",
      .title = "Agrupación de Conceptos",
      .body = {Tab("Agrupación de Conceptos",
                   {Line({List(Groupings()), List(ConceptsOfHighlightedGrouping())})})},
      .buttons = {ExportButton("Agrupacion de Conceptos")},
      .secured_controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Button12",
                           "?Button11", CAD::CONCEPTO, AGC::AGRUPACION, "?Insert", "?Change",
                           "?Delete", "?ZetExportar", "?Close", "?Help"},
  });
}

void CO2::FRMAGC() {
  const Items general{
      Entry("Agrupación :", AGC::AGRUPACION, "@s4"),
      Entry("Descripción :", AGC::DESCRIPCION, "@s30"),
  };
  RunForm({
      .security_name = "Co2:FrmAGC",
      .title = "Registro de Agrupaciones de Conceptos",
      .actions = {"Insertando Agrupaciones de Conceptos", "Cambiando Agrupaciones de Conceptos"},
      .table = AGC::Record,
      .body = {Tab("General", general)},
  });
}

// Asks for the concept, sign and percentage but not the grouping, which has no entry here and so
// must be settled before the form opens.
void CO2::FRMCAD() {
  const Items general{
      Entry("Concepto :", CAD::CONCEPTO, "@s4").Lookup(ConceptLookup()),
      Option("Signo", CAD::SIGNO, {"+", "-"}),
      Entry("Porcentaje:", CAD::PORCENT, "@n16.10").Tip("Porcentaje"),
  };
  RunForm({
      .security_name = "Co2:FrmCAD",
      .title = "Registro de Conceptos por Agrupación",
      .table = CAD::Record,
      .prepare = TakeGroupingDescription,
      .defaults = AddInFull,
      .body = {Tab("General", general)},
      .secured_controls = {CAD::CONCEPTO, CAD::PORCENT, "?CallLookup", "?OK", "?Cancel", "?Help"},
  });
}

// Shows the grouping once above the list and again in its columns, so exported rows can carry it
// too. It chooses no grouping itself; the Exportar button of BRWAGC restores the highlighted one
// first.
void QVCO2::SLCCAD() {
  RunBrowse({
      .security_name = "Qvco2:SlcCAD",
      .title = "Conceptos de la Agrupacion ",
      .body = {Line(
                   {Display(CAD::AGRUPACION, "@s4"), Display(AGC::DESCRIPCION, "@s30"), Stretch()}),
               List(ConceptsInFull())},
      .buttons = {ExportButton()},
      .secured_controls = {"?ZetExportar", "?Select:2", CAD::CONCEPTO, "?Close", "?Help"},
  });
}

}  // namespace nomina
