/*
 * Lists the rows of CEQ, each pairing a concept with an equivalent code, and edits them in a form
 * that the list opens. List and form both show the concept's description from CPT, which the list
 * has to read for each row and the form gets through the concept look-up.
 */
#include "concepts/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "siblings/kd80/concepts.h"

namespace nomina {
namespace {

// An equivalent that is itself a concept's code is likely a slip, but it may stand.
void WarnOfExistingConcept(WindowManager& form) {
  if (form.accepting_all()) return;  // It was said when the code was typed.
  // The search goes through A_CPT because the form shows CPT::DESCRIPCION beside its first entry.
  if (Find(A_CPT::CPTLLAVE, {CEQ::CPTO_EQ})) Message("Concepto existe ", {}, Icon::Exclamation);
}

}  // namespace

// The description column belongs to CPT and not to the listed table, so each_row must find the
// matching concept before the row can show it.
void CO2::BRWCEQ() {
  RunBrowse({
      .security_name = "co2:BrwCEQ",
      .title = "Consultar Conceptos de Nómina",
      .body = {List({
          .table = CEQ::Record,
          .status = "Consultando ",
          .orders = {{"Por Concepto", CEQ::CEQLLAVE, Locator("Concepto:", CEQ::CONCEPTO, "@s4")}},
          .each_row = [] { Find(CPT::CPTLLAVE, {CEQ::CONCEPTO}); },
          .columns =
              {
                  {"Concepto", CEQ::CONCEPTO, "@s4", "Concepto Actual"},
                  {"Descripcion", CPT::DESCRIPCION, "@s30", "Concepto Actual"},
                  {"Concepto Equivalente", CEQ::CPTO_EQ, "@s4"},
              },
          .form = CO2::FRMCEQ,
      })},
      .self_service = "CPT",
  });
}

// WarnOfExistingConcept returns nothing to the form, so it can't refuse the code.
void CO2::FRMCEQ() {
  const Items general{
      Entry("Concepto:", CEQ::CONCEPTO, "@s4")
          .Lookup(ConceptLookup())
          .Describe(CPT::DESCRIPCION, "@s30"),
      Entry("Concepto Equivalente:", CEQ::CPTO_EQ, "@s4")
          .Status("Concepto Equivalente de enlaces")
          .OnAccept(WarnOfExistingConcept),
  };
  RunForm({
      .security_name = "Co2:FrmCEQ",
      .title = "Registro de Conceptos Equivalentes ",
      .table = CEQ::Record,
      .body = {Tab("General", general)},
  });
}

}  // namespace nomina
