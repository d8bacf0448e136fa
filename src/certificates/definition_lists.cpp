// The browse of the definitions, and their four look-ups.
#include <optional>

#include "certificates/definition.h"
#include "certificates/screens.h"
#include "frame/browse.h"
#include "siblings/kd80/globals.h"

namespace nomina {
namespace {

using namespace definition;
using Columns = std::vector<Column>;

// Of a definition.
const Column kCode{"Informe :", LGJ::INFORME, "@s20"};
const Column kTitle{"Titulo del Informe", LGJ::TITULO, "@s60"};
const Column kReference{"Referencia :", LGJ::REFERENCIA, "@s20"};
const Column kKind{"Tipo de Informe", LGJ::TIPO, "@s20"};
const Column kPrimary{"Archivo Primario", LGJ::PRIMARIO, "@s5"};
const Column kOutput{"Informe a:", LGJ::OUPUT, "@s16"};
const Column kFileName{"Nombre de Archivo", LGJ::NOM_ARH, "@s100"};
const Column kIssuerNit{"Nit Empresa Emisora", LGJ::NIT_EMI, "@s14"};
const Column kIssuer{"Nombre Empresa Emisora", LGJ::NMB_EMI, "@s35"};
const Column kAddress{"Direccion Empresa Emisora", LGJ::DIR_EMI, "@s35"};
const Column kPayer{"Descripción de la Empresa Pagadora", LGJ::PAGADOR, "@s35"};
const Column kPayerNit{"Nit", LGJ::NIT, "@s14"};
const Column kFormat{"Formato Ceriticado de Ingresos/Retencion", LGJ::FMT_CIR, "@s5"};
const Column kProvince{"Dpto", LGJ::DPTO, "@s18"};
const Column kTown{"Municipio", LGJ::MUNICIPIO, "@s18"};
const Column kPlace{"Lugar", LGJ::LUGAR, "@s18"};

// Of a row.
const Column kNumber{"Número del Renglón", CRG::RENGLON, "@s3"};
const Column kDescription{"Descripción", CRG::DESCRIPCION, "@s60"};
const Column kFirstHeading{"1a. Columna", CRG::COLUMNA_1, "@s30"};
const Column kSecondHeading{"2a. Columna", CRG::COLUMNA_2, "@s30"};
const Column kUntaxed{"Conceptos No Grabados", CRG::AGRUPA_NG, "@s4"};
const Column kTaxed{"Conceptos Grabados", CRG::AGRUPA_SG, "@s4"};

// Used where two lists share a window. A look-up without rows leaves the number of lines unset.
constexpr std::size_t kLinesOfEachList = 7;

void DuplicateDefinition(WindowManager& window) {
  // The copy takes its source from the LGJ buffer, so the highlighted definition has to be fetched
  // first. When that fails, nothing is copied.
  if (!ListOf(window).FetchHighlighted()) return;
  Call(QVCO2::DUPCERINGRET);
  // The copy adds a definition behind the list's back; resetting the window lets it appear.
  window.Reset();
}

// The name is a parameter because the browse and the certificate look-up call their buttons
// differently, and the browse lists its own among the secured controls.
Item DuplicateButton(std::string name, std::string caption) {
  return Button(std::move(name), std::move(caption), DuplicateDefinition).WithIcon(Icon::Copy);
}

// A list of one kind has no order by kind.
std::vector<SortOrder> Orders(bool one_kind, Items beside_code) {
  // For one kind the order by code runs on LGJLLAVE2, the key that gives the order by kind when
  // all kinds are listed. The extra items go with this first order only.
  std::vector<SortOrder> orders{
      {"Por Informe", one_kind ? LGJ::LGJLLAVE2 : LGJ::LGJLLAVE,
       Locator("Informe :", LGJ::INFORME, "@s20"), std::move(beside_code)},
      {"Por Titulo", LGJ::LGJLLAVE1, Locator("Titulo del Informe :", LGJ::TITULO, "@s60")},
  };
  if (!one_kind) {
    // The locator is a drop list bound to no field: the kind is picked from the known three
    // instead of typed. It needs an explicit name because there is no field to take one from.
    orders.push_back({"Por Tipo", LGJ::LGJLLAVE2,
                      DropList("Tipo de Informe :", {}, Kinds()).Named("?LGJ:TIPO")});
  }
  // Added last so that the reference closes both sequences: code, title, reference for one kind,
  // and code, title, kind, reference for all.
  orders.push_back(
      {"Por Referencia", LGJ::LGJLLAVE3, Locator("Referencia :", LGJ::REFERENCIA, "@s20")});
  return orders;
}

Item RowsList(Range range, Columns columns, Procedure form = {}) {
  // Declared as list 2 because it stands below the definitions. Without a form, as in the
  // look-ups, the rows are there to be read; the browse passes FRMCRG to have them edited.
  return List({
      .number = 2,
      .table = CRG::Record,
      .range = std::move(range),
      .orders = {{"Renglones", CRG::CRGLLAVE}},
      .columns = std::move(columns),
      .lines = kLinesOfEachList,
      .form = std::move(form),
  });
}

// What tells one look-up from another. Members left out have a meaning: no filter adds no
// condition, and no rows gives a window with a single list.
struct Selector {
  std::string security_name;
  std::string title;
  std::string kind;  // Blank offers every kind.
  Condition filter;
  Items beside_code;
  Columns columns;
  // Optional, as an Item has to be something, and RunSelector must know whether to make room for a
  // second list.
  std::optional<Item> rows;
};

void RunSelector(Selector selector) {
  const bool one_kind = !selector.kind.empty();
  // The range function refers to the selector instead of copying it. That holds because the
  // selector is this function's own parameter and RunBrowse is called before it goes away.
  ListDeclaration definitions{
      .table = LGJ::Record,
      .range = one_kind ? Range{LGJ::TIPO, [&] { return selector.kind; }} : Range{},
      .filter = selector.filter,
      .orders = Orders(one_kind, selector.beside_code),
      .columns = selector.columns,
  };
  if (selector.rows) definitions.lines = kLinesOfEachList;
  Items lists{List(std::move(definitions))};
  // Goes after the definitions, in keeping with the number 2 that RowsList gives it.
  if (selector.rows) lists.push_back(*selector.rows);
  RunBrowse({.security_name = selector.security_name, .title = selector.title, .body = lists});
}

bool ReadsWantedTable() {
  // With PLTPRIMARIO "NVN" only definitions whose primary file is NVN pass; when it is blank, or
  // just spaces, all do. The global is left as it is, so a caller sets or clears it before each
  // use of SLCLGJCOL.
  return Clip(GLO::PLTPRIMARIO).empty() || SameText(LGJ::PRIMARIO(), GLO::PLTPRIMARIO);
}

}  // namespace

void CO2::BRWLGJ() {
  const Column deductions{"Agrupación de Deducciones de Ret. Fte", LGJ::AGRUPA_RF, "@s4"};
  // Built without RunSelector, since this screen needs what a look-up doesn't have: forms behind
  // both lists and a list of secured controls.
  const Item definitions = List({
      .table = LGJ::Record,
      .orders = Orders(false, {DuplicateButton("?Button10", "Duplicar Informe")}),
      .columns = {kCode, kTitle, kReference, kKind, kPrimary, kOutput, kIssuerNit, kIssuer,
                  kAddress, kPayer, kPayerNit, kProvince, kTown, kPlace, deductions, kFileName},
      .lines = kLinesOfEachList,
      .form = CO2::FRMLGJ,
  });
  const Column field{"Nombre del Campo", CRG::NOM_CAMPO, "@s20"};
  const Column start{"Posición Inicial", CRG::POS_I, "@n3"};
  const Column length{"Longitud", CRG::LONGITUD, "@n2"};
  // The range ties the rows to their definition. FRMCRG depends on that: it reads the kind,
  // output, code and primary file from the LGJ buffer to lay out and number a row.
  const Item rows = RowsList(
      CRG::Definition,
      {kNumber, kFirstHeading, kSecondHeading, kUntaxed, kTaxed, kDescription, field, start,
       length},
      CO2::FRMCRG);
  RunBrowse({
      .security_name = "Co2:BrwLGJ",
      .title = "Definicion de Informes",
      .body = {definitions, rows},
      .secured_controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", LGJ::INFORME,
                           "?Button10", LGJ::TITULO, LGJ::REFERENCIA, "?Close", "?Help", "?Insert",
                           "?Change", "?Delete"},
  });
}

void CO2::SLCLGJCOL() {
  // The definition form asks for this same field as the first row of an Excel sheet.
  const Column specifications{"Especificaciones", LGJ::ESPECIF, "@s255"};
  RunSelector({
      .security_name = "Co2:SlcLGJCol",
      .title = "Informes Columnarios",
      .kind = kColumnar,
      .filter = ReadsWantedTable,
      .columns = {kCode, kTitle, kKind, kPrimary, kOutput, kFileName, kReference, kIssuerNit,
                  kIssuer, kAddress, kPayer, kFormat, specifications},
      .rows = RowsList(CRG::Definition, {kNumber, kUntaxed, kFirstHeading, kSecondHeading}),
  });
}

void CO2::SLCLGJRET() {
  const Column deductions{"Agru. Ded. de Ret. Fte.", LGJ::AGRUPA_RF, "@s4"};
  const Column taxed{"Grabados", CRG::AGRUPA_SG, "@s4", "Conceptos del Cerficado"};
  // Takes its heading from the other column, so that both carry exactly the same group text.
  const Column untaxed{"No Grabados", CRG::AGRUPA_NG, "@s4", taxed.group};
  RunSelector({
      .security_name = "Co2:SlcLGJRet",
      .title = "Informes de Certificados",
      .kind = kCertificate,
      .beside_code = {DuplicateButton("?Button4", "Duplicar Certificado")
                          .Tip("Para crea el certificado pa un nuevo año")},
      .columns = {kCode, kTitle, kReference, kKind, kPrimary, kIssuerNit, kIssuer, kAddress, kPayer,
                  kPayerNit, kFormat, kProvince, kTown, kPlace, deductions},
      .rows = RowsList(CRG::Definition, {kNumber, taxed, untaxed, kDescription}),
  });
}

void CO2::SLCLGJRPT() {
  const Column report_file{"Definicion del Reporte (rpt??????.def)", LGJ::REPORT, "@s255"};
  // Offers the same kind as SLCLGJCOL but ignores PLTPRIMARIO: with that global set to "NVN", the
  // other list narrows and this one doesn't.
  RunSelector({
      .security_name = "Co2:SlcLGJRpt",
      .title = "Informes de Reporteador",
      .kind = kColumnar,  // Despite its title: callers may rely on being given these.
      .columns = {kCode, kTitle, kReference, report_file, kKind, kPrimary, kIssuerNit, kIssuer,
                  kAddress, kPayer, kFormat},
  });
}

void CO2::SLGJGJGEN() {
  // With no kind given, the range is empty and the order by kind is offered as well.
  RunSelector({
      .security_name = "Co2:SlgJGJgen",
      .title = "Informes General",
      .columns = {kCode, kTitle, kReference, kKind, kPrimary, kIssuerNit, kIssuer, kAddress, kPayer,
                  kFormat},
      .rows = RowsList({}, {kNumber, kUntaxed, kTaxed}),  // Those of every definition.
  });
}

}  // namespace nomina
