// An employee's templates and their components. Benefits and indicators are two readings of the
// same rows, numbered in one series.
#include "concepts/screens.h"
#include "employee_history/employee_records.h"
#include "employee_history/screens.h"
#include "frame/form.h"
#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "platform/window/desktop.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

// A new template gets an empty component for each concept of its pattern. The concepts are read
// before the header is written, so that a statement that fails is told with no transaction open.
// False keeps the form open.
bool ReadPatternConcepts(std::vector<std::string>& concepts) {
  const std::string statement =
      "SELECT * FROM CAD  WHERE  CAD.AGRUPACION = " + FNSQLFMT(EMPB::PLANTILLAPATRON()) +
      " ORDER BY CAD.CONCEPTO";
  concepts.clear();
  try {
    for (ResultRows rows = Access(CAD::Record).Send(statement); rows.Next();) {
      concepts.push_back(CAD::CONCEPTO());
    }
    return true;
  } catch (const DataError& error) {
    SetClipboard(statement);
    Stop(error.text() + " CAD " + error.server_text() + " " + statement);
    return false;
  }
}

// Inside the header's own transaction: a template stands with all its components or not at all.
void GenerateTemplateComponents(const std::vector<std::string>& concepts) {
  for (const std::string& code : concepts) {
    EMPC::Record.Clear();
    EMPC::CNSEMPB = EMPB::CNSEMPB;
    EMPC::EMPLEADO = EMPB::EMPLEADO;
    EMPC::CONCEPTO = code;
    Access(EMPC::Record).Insert();
  }
}

ListDeclaration Templates(Procedure form) {
  return {
      .table = EMPB::Record,
      .range = EMPB::Employee,
      .orders = {{"Por Cns", EMPB::EMPBLLAVE1}},
      .columns =
          {
              {"Cns", EMPB::CNSEMPB, "@s12"},
              {"Descripcion", EMPB::DESCRIPCION, "@s40"},
              {"Plantilla Patron", EMPB::PLANTILLAPATRON, "@s4"},
              {"Fecha Final", EMPB::F_FIN, "@d6.", "Del"},
              {"Estado", EMPB::ESTADO, "@s1"},
          },
      .form = std::move(form),
  };
}

// `columns` are those that follow the concept.
ListDeclaration Components(Procedure form, std::vector<Column> columns) {
  columns.insert(columns.begin(), {{"Concepto", EMPC::CONCEPTO, "@s4", "Concepto"},
                                   {"Descripcion", CPT::DESCRIPCION, "@s60", "Concepto"}});
  return {
      .table = EMPC::Record,
      .range = EMPC::Template,
      .orders = {{"Componentes", EMPC::EMPCLLAVE}},
      .each_row = [] { Find(CPT::CPTLLAVE, {EMPC::CONCEPTO}); },
      .columns = std::move(columns),
      .form = std::move(form),
  };
}

// A pattern that stands was found or chosen, so the buffer holds its grouping.
void DescribeByPattern(WindowManager&) {
  if (EMPB::DESCRIPCION.blank() && !EMPB::PLANTILLAPATRON.blank()) {
    EMPB::DESCRIPCION = AGC::DESCRIPCION;
  }
}

void TemplateForm(std::string security_name, std::string title) {
  std::vector<std::string> concepts;
  Items lines{
      Entry("Cns :", EMPB::CNSEMPB, "@s12").ReadOnly(),
      Entry("Plantilla Patron :", EMPB::PLANTILLAPATRON, "@s4")
          .Lookup(GroupingLookup())
          .OnAccept(DescribeByPattern),
      Entry("Descripcion :", EMPB::DESCRIPCION, "@s40"),
      Entry("Estado :", EMPB::ESTADO, "@s1"),
  };
  RunForm({
      .security_name = std::move(security_name),
      .title = std::move(title),
      .table = EMPB::Record,
      .body = {EmployeeHeader(), Tab("General", std::move(lines))},
      .table_security = false,
      .before_save =
          [&](auto& form) {
            return NumberNewRow(form, EMPB::CNSEMPB, "ZUKPEMPB") &&
                   (form.request() != InsertRecord || ReadPatternConcepts(concepts));
          },
      .with_row =
          [&](Request request) {
            if (request == InsertRecord) GenerateTemplateComponents(concepts);
          },
  });
}

// A computed component shows no value, and keeps any that it has; every other one needs one.
Item ValueEntry(std::string prompt, Picture picture) {
  const auto not_computed = [] { return NumberIn(EMPC::CALCULADO()) != 1; };
  return Entry(std::move(prompt), EMPC::VALOR, std::move(picture))
      .Required()
      .ShownWhen(not_computed);
}

// `lines` are those that follow the concept.
void ComponentForm(std::string security_name, std::string title, Items lines) {
  const Items first{
      Display("Plantilla :", EMPB::CNSEMPB, "@s12")
          .Then({Display(EMPB::DESCRIPCION, "@s40"), Stretch()}),
      Entry("Concepto :", EMPC::CONCEPTO, "@s4")
          .Lookup(ConceptLookup())
          .Describe(CPT::DESCRIPCION, "@s60"),
  };
  lines.insert(lines.begin(), first.begin(), first.end());
  RunForm({
      .security_name = std::move(security_name),
      .title = std::move(title),
      .table = EMPC::Record,
      .defaults = [] { EMPC::EMPLEADO = EMPB::EMPLEADO; },
      .body = {EmployeeHeader(), Tab("General", std::move(lines))},
      .table_security = false,
  });
}

}  // namespace

// ---- Benefits

BrowseDeclaration BenefitTemplates() {
  const std::vector<Column> columns{
      {"Prioridad", EMPC::PRIORIDAD, "@n3"},
      {"Calculado", EMPC::CALCULADO, "@s1"},
      {"Valor", EMPC::VALOR, "@n13.2"},
      {"Valor Liquidado", EMPC::VALORLIQ, "@n10.2"},
  };
  return EmployeeRecords("Qvco2:BrwEMPB", "Plantilla de Beneficios por Empleado",
                         Templates(QVCO2::FRMEMPB), Components(QVCO2::FRMEMPC, columns));
}

void QVCO2::BRWEMPB() { RunBrowse(BenefitTemplates()); }

void QVCO2::FRMEMPB() {
  TemplateForm("Qvco2:FrmEMPB", "Registro de Plantilla de Beneficios por Empleado");
}

void QVCO2::FRMEMPC() {
  ComponentForm(
      "Qvco2:FrmEMPC", "Registro de Componentes de Beneficios",
      {
          CheckBox("Calculado ?", EMPC::CALCULADO),
          ValueEntry("Valor :", "@n13.2"),
          Entry("Prioridad :", EMPC::PRIORIDAD, "@n3"),
      });
}

// ---- Indicators

void QVCO2::BRWEMPB_I() {
  const std::vector<Column> columns{
      {"Peso", EMPC::VALOR, "@n-20.13"},
      {"Presupuesto", EMPC::VALORLIQ, "@n-22.13"},
  };
  RunBrowse(EmployeeRecords("Qvco2:BrwEMPB_I", "Plantilla de Indicadores por Empleado",
                            Templates(FRMEMPB_I), Components(FRMEMPC_I, columns)));
}

void QVCO2::FRMEMPB_I() {
  TemplateForm("Qvco2:FrmEMPB_I", "Registro de Plantilla de Indicadores por Empleado");
}

void QVCO2::FRMEMPC_I() {
  ComponentForm(
      "Qvco2:FrmEMPC_I", "Registro de Indicadores",
      {
          ValueEntry("Peso % :", "@n-20.13").Collapsing(),
          Entry("Presupuesto :", EMPC::VALORLIQ, "@n-22.13"),
      });
}

}  // namespace nomina
