/*
 * Edits one definition in the LGJ buffer. The kind in TIPO decides which tab shows, and the output
 * in OUPUT decides whether a file name, a workbook button and a first row are asked for. The
 * conditions read the buffer through functions, so they follow what the user picks, while handlers
 * on the drop lists fill a blank output and reword a prompt. The report and columnar tabs share
 * several fields, so the second control of such a field has a name of its own.
 */
#include "certificates/definition.h"
#include "certificates/screens.h"
#include "concepts/screens.h"
#include "frame/form.h"
#include "platform/window/desktop.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/policies.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {
namespace {

using namespace definition;

// The columnar tab's entry for NOM_ARH. The report tab shows the same field under its default
// name, so prompt, focus and security have to address this one explicitly.
constexpr const char* kExportName = "?lgj:nom_arh:2";

// The report tab offers no "Excel", so there only "Archivo" brings up the file name.
bool NeedsFileName() { return GoesToFile() || GoesToExcel(); }

// Each kind has its own tab; a definition of no known kind shows them all.
Condition ForKind(Condition is_kind) {
  // With "Columnario" as the kind only the columnar tab passes; with a blank kind HasKnownKind is
  // false and all three do.
  return [is_kind = std::move(is_kind)] { return is_kind() || !HasKnownKind(); };
}

void FillBlankOutput(WindowManager&) {
  // A change of kind keeps an output that was already chosen. A certificate gets none, since its
  // tab doesn't ask for one.
  if (!LGJ::OUPUT.blank()) return;
  if (IsColumnar()) LGJ::OUPUT = "No";
  if (IsReport()) LGJ::OUPUT = "Pantalla";
}

void NameExportTarget(WindowManager& window) {
  // The prompt was already set on opening or by the last choice of an output.
  if (window.accepting_all()) return;
  window.SetPrompt(kExportName, GoesToExcel() ? "Nombre de Hoja :" : "Nombre de Archivo :");
}

void ChooseWorkbook(WindowManager& window) {
  window.Focus(kExportName);
  const FileChoice workbook{
      .title = "Archivo de Excel",
      .start = LGJ::NOM_ARH,
      .masks = {{"Excel", "*.xls"}, {"Todos", "*.*"}},
  };
  // Stays empty when the dialog yields no file, and the name already in the buffer is then kept.
  std::optional<std::string> path;
  OnDesktop([&](Desktop& desktop) { path = desktop.ChooseFile(workbook); });
  if (path) LGJ::NOM_ARH = *path;
}

LookupRule TemplateLookup() {
  // The assignment to the global TIPOPLT travels inside the rule, as a function that PolicyLookup
  // receives, along with the name of the button.
  return PolicyLookup("?CallLookup:2", [] { GLO::TIPOPLT = "Documento"; });
}

Item CertificateTab() {
  Items content{
      Group(
          "Empresa Emisora",
          {
              Line({Entry("Nombre :", LGJ::NMB_EMI, "@s35"), Entry("Nit :", LGJ::NIT_EMI, "@s14")}),
              Entry("Direccion :", LGJ::DIR_EMI, "@s35"),
          }),
      Group("Empresa Pagadora",
            {Line({Entry("Nombre :", LGJ::PAGADOR, "@s35"), Entry("Nit :", LGJ::NIT, "@s14")})}),
      Entry("Lugar :", LGJ::LUGAR, "@s18"),
      Line({Entry("Municipio :", LGJ::MUNICIPIO, "@s18"),
            Entry("Departamento :", LGJ::DPTO, "@s18")}),
      Entry("Agrupación de Deducciones de Ret. Fte :", LGJ::AGRUPA_RF, "@s4")
          .Lookup(GroupingLookup("?CallLookup")),
      Entry("Relación Laboral con porcentaje :", LGJ::REL_LAB, "@s2"),
  };
  return Tab("Certificados", std::move(content)).ShownWhen(ForKind(IsCertificate));
}

Item ReportTab() {
  Items content{
      Entry("Definicion del Reporte (rpt??????.def) :", LGJ::REPORT, "@s255"),
      Entry("Definicion de Datos (dbs??????.def) :", LGJ::DATABASE_, "@s255"),
      DropList("Informe a :", LGJ::OUPUT, {"Pantalla", "Impresora", "Archivo"})
          .MatchingCase()
          .OnAccept(NameExportTarget),
      Entry("Nombre de Archivo :", LGJ::NOM_ARH, "@s100").ShownWhen(NeedsFileName),
      Entry("Numero de Copias :", LGJ::NRO_COPIAS, "@n2"),
      Entry("Especificaciones :", LGJ::ESPECIF, "@s255"),
  };
  return Tab("Reporteador", std::move(content)).ShownWhen(ForKind(IsReport));
}

Item ColumnarTab() {
  // Choosing "Excel" shows the file name, its "..." button and the first row; "Archivo" shows the
  // name alone; "No" hides them all. The name is required under the same condition that shows it,
  // so a hidden entry never holds up the form.
  Items content{
      DropList(
          "Archivo Primario :", LGJ::PRIMARIO, {"QVQ", "NVN", "ACU", "PTOM", "PTLQ", "EMP", "QVC"}),
      DropList("Exportar :", LGJ::OUPUT, {"Archivo", "Excel", "No"})
          .Named("?LGJ:OUPUT:2")
          .MatchingCase()
          .OnAccept(NameExportTarget),
      Entry("Nombre de Archivo :", LGJ::NOM_ARH, "@s100")
          .Named(kExportName)
          .ShownWhen(NeedsFileName)
          .RequiredWhen(NeedsFileName)
          .Then({Button("?LookupFile", "...", ChooseWorkbook)
                     .Tip("Buscar el archivo")
                     .ShownWhen(GoesToExcel)}),
      Entry("Filtro o Regla de Validacion :", LGJ::FILTRO, "@s255"),
      Entry("Ordenamiento :", LGJ::ORDEN, "@s255"),
      Entry("Rompimiento :", LGJ::ROMPIMIENTO, "@s255"),
      Entry("Fila Inicial :", LGJ::ESPECIF, "@s255")
          .Named("?LGJ:ESPECIF:2")
          .Width(6)
          .ShownWhen(GoesToExcel),
  };
  return Tab("Columnario", std::move(content)).ShownWhen(ForKind(IsColumnar));
}

std::vector<SecuredField> SecuredFields() {
  // These two pairs give a name that differs from the control's own: one drops the field's
  // trailing underscore, the other the ":2" suffix.
  const SecuredField data_file{LGJ::DATABASE_, "?LGJ:DATABASE"};
  const SecuredField export_name{kExportName, "?lgj:nom_arh"};
  return {
      LGJ::INFORME,   LGJ::TITULO,  LGJ::REFERENCIA,  LGJ::FMT_CIR, LGJ::NMB_EMI,
      LGJ::NIT_EMI,   LGJ::DIR_EMI, LGJ::PAGADOR,     LGJ::NIT,     LGJ::LUGAR,
      LGJ::MUNICIPIO, LGJ::DPTO,    LGJ::AGRUPA_RF,   LGJ::REL_LAB, LGJ::REPORT,
      data_file,      LGJ::NOM_ARH, LGJ::NRO_COPIAS,  LGJ::ESPECIF, export_name,
      LGJ::FILTRO,    LGJ::ORDEN,   LGJ::ROMPIMIENTO,
  };
}

// As the security dialog lists them, which is not window order: the grouping's button comes first.
std::vector<ControlName> SecuredControls() {
  // The quoted names must match those given where the controls are built: "?CallLookup:2" belongs
  // to the template look-up and "?CallLookup" to the grouping one. Renaming a control there means
  // renaming it here.
  return {
      LGJ::INFORME,     LGJ::TITULO,      LGJ::REFERENCIA, LGJ::FMT_CIR,  "?CallLookup:2",
      LGJ::NMB_EMI,     LGJ::NIT_EMI,     LGJ::DIR_EMI,    LGJ::PAGADOR,  LGJ::NIT,
      LGJ::LUGAR,       LGJ::MUNICIPIO,   LGJ::DPTO,       "?CallLookup", LGJ::AGRUPA_RF,
      LGJ::REL_LAB,     LGJ::REPORT,      LGJ::DATABASE_,  LGJ::NOM_ARH,  LGJ::NRO_COPIAS,
      LGJ::ESPECIF,     kExportName,      "?LookupFile",   LGJ::FILTRO,   LGJ::ORDEN,
      LGJ::ROMPIMIENTO, "?LGJ:ESPECIF:2", "?OK",           "?Cancel",
  };
}

}  // namespace

void CO2::FRMLGJ() {
  RunForm({
      .security_name = "Co2:FrmLGJ",
      .title = "Parámetros de Certificados",
      .table = LGJ::Record,
      .defaults =
          [] {
            // The kind and output are set together, so a new definition starts with the columnar
            // tab showing and no file name asked for.
            LGJ::TIPO = kColumnar;
            LGJ::OUPUT = "No";
          },
      .body =
          {
              Entry("Informe :", LGJ::INFORME, "@s20"),
              Entry("Titulo del Informe :", LGJ::TITULO, "@s60"),
              Entry("Referencia :", LGJ::REFERENCIA, "@s20"),
              DropList("Tipo de Informe :", LGJ::TIPO, Kinds()).OnAccept(FillBlankOutput),
              Entry("Dll Generacion :", LGJ::FMT_CIR, "@s5").Lookup(TemplateLookup()),
              CertificateTab(),
              ReportTab(),
              ColumnarTab(),
          },
      .has_help = false,
      .secured_fields = SecuredFields(),
      .secured_controls = SecuredControls(),
      .opened =
          [](WindowManager& window) {
            // Opening also completes stored definitions that lack a primary file or an output. The
            // output is filled before the prompt is set, because NameExportTarget reads it.
            if (LGJ::PRIMARIO.blank()) LGJ::PRIMARIO = "NVN";
            FillBlankOutput(window);
            NameExportTarget(window);
          },
  });
}

}  // namespace nomina
