// Associations, their payroll concepts, and the employees that each concept applies to.
#include "concepts/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "frame/self_service.h"
#include "groupings/members.h"
#include "groupings/screens.h"
#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/groupings.h"

namespace nomina {
namespace {

constexpr const char* kAssociationTip = "Código de la Asociación";
constexpr const char* kConceptTip = "Código del Concepto";
constexpr const char* kEmployeeTip = "Código del Empleado";

// The number isn't set here. WithDeleteGuard adds one to it to reach the concepts, which are list
// 2, so the default has to be 1.
ListDeclaration Associations() {
  return {
      .table = ASO::Record,
      .status = "Asociaciones",
      .orders = {{"Por Asociación", ASO::ASOLLAVE,
                  Locator("Asociación", ASO::ASOCIACION, "@s4").Tip(kAssociationTip)}},
      .columns = {{"Asociación", ASO::ASOCIACION, "@s4"},
                  {"Descripción", ASO::DESCRIPCION, "@s30"}},
      .form = CO2::FRMASO,
  };
}

// Shows the concepts of the association selected in the first list. The rows hold only the
// concept's code, so `each_row` reads its CPT row before the description column is drawn. FRMASC
// also uses this declaration as its `listed_in`, so a change to the range affects what that form
// accepts as a parent.
ListDeclaration Concepts() {
  return {
      .number = 2,
      .table = ASCP::Record,
      .status = "Conceptos de la asociación",
      .range = ASCP::Association,
      .orders = {{"Conceptos", ASCP::ASCPLLAVE,
                  Locator("Concepto:", ASCP::CONCEPTO, "@s4").Tip(kConceptTip)}},
      .each_row = [] { Find(CPT::CPTLLAVE, {ASCP::CONCEPTO}); },
      .columns = {{"Concepto", ASCP::CONCEPTO, "@s4"}, {"Descripción", CPT::DESCRIPCION, "@s30"}},
      .form = CO2::FRMASC,
      .captions = {"I&nsertar", "&C&ambiar", "B&orrar"},
  };
}

// Follows both the association and the concept, so it shows the employees of one pair. `each_row`
// must read the employee first, as the name, status and payroll columns don't come from ASE. The
// letters marked with & differ from those of Concepts, because both lists share the window of
// BRWASO_EMP and each shortcut should reach one button.
ListDeclaration Employees() {
  return {
      .number = 3,
      .table = ASE::Record,
      .status = "Empleados del concepto",
      .range = ASE::AssociationConcept,
      .orders = {{.key = ASE::ASELLAVE2,
                  .locator = Locator("Empleado:", ASE::EMPLEADO, "@s12").Tip(kEmployeeTip)}},
      .each_row = [] { ReadEmployee(ASE::EMPLEADO); },
      .columns =
          {
              {"Empleado", ASE::EMPLEADO, "@s12"},
              NameColumn("Nombres"),
              StatusColumn(),
              PayrollColumn(),
              {"Porcentaje", ASE::PORCENT, "@n6.2"},
              {"Valor Fijo", ASE::VR_FIJO, "@n14.2"},
              {"Condicionador Periodo", ASE::COND_PER, "@n2"},
              {"Asociación", ASE::ASOCIACION, "@s4"},
              {"Concepto", ASE::CONCEPTO, "@s4"},
          },
      .form = CO2::FRMASE,
      .captions = {"Inser&tar", "Ca&mbiar", "Bo&rrar"},
  };
}

// The list refuses to delete a row while the next list shows any under it. Rows that the user may
// not see are left to the relation rule.
ListDeclaration WithDeleteGuard(ListDeclaration list, std::string refusal) {
  // The guard keeps the next list's number and finds the list at each request, so it sees the rows
  // shown at that moment. Associations, number 1, looks at list 2, and Concepts at list 3. The
  // last level has no list after it and must not be wrapped. A `before_form` that the declaration
  // already had would be replaced.
  list.before_form = [next = list.number + 1,
                      refusal = std::move(refusal)](WindowManager& window, Request request) {
    // The request is tested first, so inserting, changing and viewing never depend on the next
    // list.
    if (request != DeleteRecord || ListOf(window, next).empty()) return true;
    Message(refusal, "Error de Borrado", Icon::Information);
    return false;
  };
  return list;
}

// Once is enough: the list's range keeps the association and the concept in step.
void ApplyAssociationSelfServiceFilter(WindowManager& window) {
  // The 3 is the number given in Employees, and the two must change together. The list has to
  // exist by then, which is why this runs as the window's `opened`. The code "ASE" is also the one
  // that EmployeeTab checks a typed employee with, so that the list and its form agree on who is
  // visible.
  ApplyEmployeeSelfServiceFilter(ListOf(window, 3), "ASE");
}

Item AssociationTab() {
  return Tab("General",
             {
                 Entry("Asociación :", ASO::ASOCIACION, "@s4").Tip(kAssociationTip),
                 Entry("Descripción :", ASO::DESCRIPCION, "@s30").Tip("Nombre de la Asociación"),
             });
}

// The association can be typed over here, which moves the row to another parent; the form's
// `listed_in` has that parent checked. "?CallLookup" is repeated in FRMASC's `secured_controls`,
// so a new name must go in both places.
Item ConceptTab() {
  return Tab(
      "General",
      {
          Entry("Asociación :", ASCP::ASOCIACION, "@s4").Tip(kAssociationTip),
          Entry("Concepto :", ASCP::CONCEPTO, "@s4")
              .Tip(kConceptTip)
              .Lookup(ConceptLookup("?CallLookup"))
              .Describe(CPT::DESCRIPCION, "@s30"),
      });
}

// The association and concept are only displayed, so a row stays under the pair it was opened
// with. Their descriptions come from the ASO and CPT buffers, which DescribeEmployeeRow fills. The
// check on the employee refuses one whom the self-service condition would hide from the list.
Item EmployeeTab() {
  return Tab(
      "General",
      {
          Display("Asociación :", ASE::ASOCIACION, "@s4")
              .Named("?ASO:ASOCIACION")
              .Then({Display(ASO::DESCRIPCION, "@s30")}),
          Display("Concepto :", ASE::CONCEPTO, "@s4")
              .Named("?ASCP:CONCEPTO")
              .Then({Display(CPT::DESCRIPCION, "@s30")}),
          MemberEntry(ASE::EMPLEADO, "@s21")
              .Tip(kEmployeeTip)
              .Check(WithinSelfService(ASE::EMPLEADO, "ASE")),
          MemberName("@s35").Prompt("Nombre :"),
          Entry("Porcentaje :", ASE::PORCENT, "@n6.2").Tip("Porcentaje que se aplica al empleado"),
          Entry("Valor Fijo :", ASE::VR_FIJO, "@n14.2").Tip("Valor que se aplica al empleado"),
          Spin("Condicionador Periodo:", ASE::COND_PER, "@n2", 0, 10).Tip("Un número de 0 a 10"),
      });
}

// Fills the buffers behind the displayed descriptions and name, which the ASE row holds only as
// codes. It suits a new row too, since the association and concept already come from the list's
// range.
void DescribeEmployeeRow(WindowManager&) {
  Find(ASO::ASOLLAVE, {ASE::ASOCIACION});
  Find(CPT::CPTLLAVE, {ASE::CONCEPTO});
  TakeMemberName(ASE::EMPLEADO);
}

}  // namespace

// Has no delete guard, so deleting an association that still has concepts is left to the relation
// rule.
void CO2::BRWASO() {
  RunBrowse({
      .security_name = "Co2:BrwASO",
      .title = "Asociaciones",
      .body = {Line({List(Associations()), List(Concepts())})},
  });
}

void CO2::BRWASO_EMP() {
  // A copy of its own: the added column appears neither in BRWASO nor in the declaration that
  // FRMASC reads.
  ListDeclaration concepts = Concepts();
  concepts.columns.push_back({"Asociación", ASCP::ASOCIACION, "@s4"});
  RunBrowse({
      .security_name = "Co2:BrwASO_EMP",
      .title = "Asociaciones de Empleados",
      .body = {ThreeLevels(
          "Por Asociación",
          WithDeleteGuard(Associations(), "Debe borrar primero los Conceptos x Asociación"),
          WithDeleteGuard(std::move(concepts), "Debe borrar primero los Empleados x Asociación"),
          Employees())},
      .opened = ApplyAssociationSelfServiceFilter,
  });
}

// Needs no `listed_in`, since the list of associations follows no parent.
void CO2::FRMASO() {
  RunForm({
      .security_name = "Co2:FrmASO",
      .title = "Registro de Asociaciones",
      .table = ASO::Record,
      .body = {AssociationTab()},
  });
}

// `secured_controls` sets both which controls security can reach and the order in which the
// security dialog offers them.
void CO2::FRMASC() {
  RunForm({
      .security_name = "Co2:FrmASC",
      .title = "Registro de Conceptos por Asociación",
      .table = ASCP::Record,
      .body = {ConceptTab()},
      .listed_in = Concepts,
      .secured_controls = {ASCP::ASOCIACION, "?CallLookup", ASCP::CONCEPTO, "?OK", "?Cancel",
                           "?Help"},
      // The association comes from the list, and is seldom what the user wants to type over.
      .opened = [](Window& window) { window.Focus(ASCP::CONCEPTO); },
  });
}

// The spin for COND_PER isn't among the `secured_controls`, so control security leaves it as it
// is. With `listed_in`, a new row must belong to an association and concept pair that exists.
void CO2::FRMASE() {
  RunForm({
      .security_name = "Co2:FrmASE",
      .title = "Registro de Empleados por Asociación",
      .table = ASE::Record,
      .body = {EmployeeTab()},
      .listed_in = Employees,
      .secured_controls = {"?CallLookup", ASE::EMPLEADO, ASE::PORCENT, ASE::VR_FIJO, "?OK",
                           "?Cancel", "?Help"},
      .opened = DescribeEmployeeRow,
  });
}

}  // namespace nomina
