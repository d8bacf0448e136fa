/*
 * Edits one row of the definition in the LGJ buffer, which must be loaded before FRMCRG runs. The
 * definition's kind and output decide the title, the tab and the entries. An insert first passes
 * through PrimeNewRow, which finds the next number and starts the CRG buffer, or calls the insert
 * off. The tabs edit the same CRG fields under different control names, and the handlers for
 * opening and security then adjust single controls by those names.
 */
#include <algorithm>
#include <optional>

#include "certificates/definition.h"
#include "certificates/screens.h"
#include "concepts/screens.h"
#include "frame/form.h"
#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "platform/window/desktop.h"
#include "siblings/kd80/policies.h"
#include "siblings/qvlq/qvlq.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {
namespace {

using namespace definition;

// The two layouts exclude each other, as both test the same output. A columnar definition that
// goes to neither is laid out on the General tab without the fixed-width part.
bool IsFixedWidth() { return IsColumnar() && GoesToFile(); }
bool IsExcelSheet() { return IsColumnar() && GoesToExcel(); }

// ---- A new row

constexpr int kLastRowNumber = 999;

// 0 for a definition without rows; nothing, once that is reported, when they can't be read.
std::optional<int> HighestRowNumber() {
  // The order is by text, in which "10" comes before "9", so the last row read need not have the
  // highest number and all of them are compared.
  const std::string query = "SELECT * FROM CRG  WHERE  CRG.INFORME = " + FNSQLFMT(LGJ::INFORME()) +
                            " ORDER BY CRG.RENGLON";
  try {
    double highest = 0;
    for (ResultRows rows = Access(CRG::Record).Send(query); rows.Next();) {
      // The running maximum is the lower bound, so the result can't fall: after "10", a "9" leaves
      // 10. The upper bound keeps it at 999 or less, which also keeps the bounds in order for the
      // next row.
      highest = std::clamp<double>(NumberIn(CRG::RENGLON()), highest, kLastRowNumber);
    }
    return static_cast<int>(highest);
  } catch (const DataError& error) {
    // The query goes to the clipboard as well as into the message. The empty result tells
    // PrimeNewRow to stop, where a 0 would have numbered the new row 001.
    SetClipboard(query);
    Stop(error.text() + " CRG " + query + " " + error.server_text());
    return std::nullopt;
  }
}

double ColumnCap() {
  const double cap = NumberIn(
      LEERVSV("Max:ColColum", 0, "Maximas Columnas de Informes Columnarios", "Numerica", "10"));
  // A setting of zero or less would refuse nearly every column, so it counts as 10.
  return cap > 0 ? cap : 10;
}

// The cap is compared with the last row, not the new one: stored layouts have one row beyond it.
bool HasRoomAfter(int last_row) {
  if (IsFixedWidth()) {
    // With a cap of 10, a last row of 10 still lets row 11 in, and a last row of 11 is refused.
    if (const double cap = ColumnCap(); last_row > cap) {
      Message("Maximo de lineas de Columnas " + Value{cap}.text(), " indique en Max:ColColum",
              Icon::Question);
      return false;
    }
  }
  // Applies to every layout: the number has three digits, so after 998 there is room for 999 and
  // no more.
  if (last_row < kLastRowNumber) return true;
  Message("No se puede agregar un renglón después del 999.", LGJ::INFORME, Icon::Exclamation);
  return false;
}

bool PrimeNewRow() {
  // Reading the rows goes through the CRG buffer, so this has to come before the buffer is cleared
  // and filled for the new row.
  const std::optional last_row = HighestRowNumber();
  if (!last_row || !HasRoomAfter(*last_row)) return false;

  CRG::Record.Clear();
  CRG::INFORME = LGJ::INFORME;
  // The form's entry for the number takes three characters. A last row of 10 gives "011", and a
  // definition without rows starts at "001".
  CRG::RENGLON = ZeroPad(*last_row + 1, 3);
  CRG::ARCHIVO_REL = LGJ::PRIMARIO;
  // Starting values depend on the kind. The data type is set here for an Excel sheet only; a
  // fixed-width file gets its own from FillBlankLayout, because the two layouts choose from
  // different lists.
  if (IsCertificate() || IsColumnar()) CRG::TIP_AGR = "Valor";
  if (IsCertificate()) CRG::NATURALEZA = "DB";
  if (IsExcelSheet()) CRG::T_DATO = "Agrupacion";
  return true;
}

// ---- What both layouts have

Item HoursOrValue() {
  return DropList({}, CRG::TIP_AGR, {"Horas", "Valor"}).Tip("Lo que suma la agrupación");
}

// A field is checked, and looked for, in the row's own related file.
LookupRule FieldLookup(Procedure select, std::string button) {
  // The file goes into three buffers, so that the key check on VRH and the selection screens start
  // from the same one. It is read from the row when the function runs, not when the window is
  // built.
  const auto hand_over_file = [] {
    PLT::ARCHIVO = CRG::ARCHIVO_REL;
    VRF::ARCHIVO = CRG::ARCHIVO_REL;
    VRH::ARCHIVO = CRG::ARCHIVO_REL;
  };
  return {VRH::VRHLLAVE2, std::move(select), std::move(button), hand_over_file};
}

// For what only some rows have: the others leave no gap for it.
Item OnlyIf(Condition applies, Item item) {
  // Collapsing goes with the condition, so whatever is hidden gives up its space as well.
  return std::move(item).ShownWhen(std::move(applies)).Collapsing();
}

// ---- A line of a certificate or report, or a field of a fixed-width file

const char* UntaxedPrompt() {
  // AGRUPA_NG serves two purposes: the untaxed concepts of a certificate or report, and the one
  // grouping of a columnar row. The wording is settled once, while the tab is being built.
  if (IsColumnar()) return "Agrupacion :";
  return IsCertificate() ? "Conceptos No Gravados :" : "Conceptos No Grabados :";
}

Item FixedWidthLayout() {
  // Position and length are the two required entries, since they place the field within the line
  // of the file.
  return Stack({
      Entry("Nombre del Campo :", CRG::NOM_CAMPO, "@s20"),
      Line({
          Entry("Posición Inicial :", CRG::POS_I, "@n3").Required(),
          Entry("Longitud :", CRG::LONGITUD, "@n2").Required(),
      }),
      Entry("Archivo Relacionado :", CRG::ARCHIVO_REL, "@s30"),
      Entry("Campo Relacionado :", CRG::CAMPO_REL, "@s30")
          .Lookup(FieldLookup(QVPL::SLCVRH, "?CallLookup:3")),
      Line({
          DropList("Tipo de Dato :", CRG::T_DATO,
                   {"String", "Real", "Real2d", "Real2dp", "FechaAMD", "FechaDMA", "FechaMDA"}),
          DropList("Alineación :", CRG::ALINEAR, {"Izquierda", "Derecha"}),
      }),
      Entry("Defaults :", CRG::DEFAULT_, "@s30"),
  });
}

void FillBlankLayout(Window& window) {
  // A row that comes without a file takes the definition's primary one, and the entry is then
  // disabled. A new row already got that file in PrimeNewRow, so if PRIMARIO was filled, its entry
  // stays open.
  if (CRG::ARCHIVO_REL.blank()) {
    CRG::ARCHIVO_REL = LGJ::PRIMARIO;
    window.Enable({CRG::ARCHIVO_REL}, false);
  }
  if (CRG::T_DATO.blank()) CRG::T_DATO = "String";
  if (CRG::ALINEAR.blank()) CRG::ALINEAR = "Derecha";
}

Item GeneralTab() {
  // A columnar row has one grouping, with a choice of hours or value beside it; the other kinds
  // have separate taxed and untaxed groupings. The second heading is dropped for certificates.
  Items content{
      Entry("Número del Renglón :", CRG::RENGLON, "@s3"),
      Entry("Descripción :", CRG::DESCRIPCION, "@s60"),
      Entry("Tipo de Registro :", CRG::TPREG, "@s20"),
      OnlyIf(std::not_fn(IsColumnar), Entry("Conceptos Gravados :", CRG::AGRUPA_SG, "@s4")
                                          .Lookup(GroupingLookup("?CallLookup"))),
      Line({
          Entry(UntaxedPrompt(), CRG::AGRUPA_NG, "@s4").Lookup(GroupingLookup("?CallLookup:2")),
          OnlyIf(IsColumnar, HoursOrValue()),
      }),
      Entry("Descripción de la 1a. Columna :", CRG::COLUMNA_1, "@s30"),
      OnlyIf(std::not_fn(IsCertificate), Entry("de la 2a. :", CRG::COLUMNA_2, "@s30")),
      OnlyIf(IsFixedWidth, FixedWidthLayout()),
      Entry("Regla de Validacion :", CRG::REGLA, "@s255"),
  };
  // An Excel sheet has its own tab for the same fields, so this one gives way to it. A certificate
  // shows this tab together with the accounting one.
  return OnlyIf([] { return HasKnownKind() && !IsExcelSheet(); },
                Tab("General", std::move(content)).Named("?TAB:1"));
}

Item AccountingTab() {
  constexpr const char* kBillingLines =
      "Item - Sumatoria de conceptos de la liquidación de Facturación sin Factor\n"
      "Base - Sumatoria de conceptos de Item de la Factura con Factor, ademas lleva Base en el "
      "archivo\n"
      "Factura - Sumatoria de conceptos de Item de la Factura con Factor, sin  llevar Base en el "
      "archivo\n"
      "Subtotal - Subtotal de sumar Item de la factura\n"
      "Total - Total o Neto de la Factura\n"
      "Contador - Contar los empleados facturados y aplicar factor";
  Items content{
      Entry("Cuenta Contable :", CRG::COD_CONTABLE, "@s30"),
      DropList("Tipo :", CRG::NATURALEZA, {"DB", "CR"}),
      DropList("Tipo Campo :", CRG::POLITICA,
               {"Item", "Base", "Factura", "Subtotal", "Total", "Contador"})
          .Tip(kBillingLines)
          .Status("Clase de renglón de la factura"),
      CheckBox("Es el Neto a Pagar ?", CRG::IND_NETO),
  };
  // Reports and columnar definitions do without these fields, and PrimeNewRow sets the "DB" nature
  // for certificates only.
  return OnlyIf(
      IsCertificate, Tab("Contabilizacion de Convenios", std::move(content)).Named("?TAB3"));
}

// ---- A column of an Excel sheet

bool FromGrouping() { return SameText(CRG::T_DATO(), "Agrupacion"); }
// The sources exclude each other, as all four compare the same field. A type from the fixed-width
// list, such as "String", matches none, so the entries that depend on a source stay hidden until
// one is picked.
bool FromField() { return SameText(CRG::T_DATO(), "Campo"); }
bool FromFunction() { return SameText(CRG::T_DATO(), "Funcion"); }
bool FromDefault() { return SameText(CRG::T_DATO(), "Default"); }
bool ReadsFile() { return FromField() || FromFunction(); }

// An entry that its source needs, and that no other source shows.
Item NeededIf(const Condition& source, Item entry) {
  // One condition both shows and requires the entry, so an entry that can't be seen is never
  // demanded.
  return OnlyIf(source, std::move(entry).RequiredWhen(source));
}

// A field's look-up brings its file along, so only a function needs the file's own button.
void OfferFileLookup(Window& window) { window.Show({"?CallLookup:6"}, FromFunction()); }

void TakeFileOfField(WindowManager&) {
  // The look-up may offer fields of other files, and the row must then move to the file of the
  // chosen field. A blank field says nothing about a file, so the one in the row stays.
  if (!CRG::CAMPO_REL.blank()) CRG::ARCHIVO_REL = VRF::ARCHIVO;
}

// A related file that security locked must not change by way of another file's field.
void KeepLockedFile(WindowManager& window) {
  const Control& file = window["?CRG:ARCHIVO_REL:2"];
  if (file.hidden_by_security || file.disabled_by_security) {
    // SLCVRFVRH gives way to the selection that the General tab uses. The look-up is reached
    // through the control's name, so the Excel tab's field entry must keep both that name and its
    // look-up.
    window.BehaviourOf(window["?CRG:CAMPO_REL:2"]).lookup->select = QVPL::SLCVRH;
  }
}

void ProposeHeading(WindowManager&) {
  // The Excel tab doesn't show the heading, so it follows the column's name. It is filled only
  // once: renaming the column later leaves the first heading in place.
  if (CRG::COLUMNA_1.blank()) CRG::COLUMNA_1 = CRG::NOM_CAMPO;
}

void ChooseFunction(WindowManager& window) {
  window.Focus("?CRG:REGLA:2");
  // Cleared so that nothing from an earlier choice remains, then given the row's file for the
  // selection to start from.
  PLX::Record.Clear();
  PLX::ARCHIVO = CRG::ARCHIVO_REL;
  // The expression is taken over only when the selection was completed; after a cancel the row
  // keeps its rule.
  if (Call(QVPL::WINSLCFUN, ChangeRecord) == RequestCompleted) CRG::REGLA = PLX::EXPRESION;
}

// The Excel tab's entry for a field that the General tab has too.
Item SecondEntry(std::string prompt, const Field& field, Picture picture) {
  // CRG::RENGLON becomes "?CRG:RENGLON:2", the form in which SecuredControls and KeepLockedFile
  // name it.
  return Entry(std::move(prompt), field, std::move(picture)).Named(ControlName{field}.text + ":2");
}

Item ExcelTab() {
  // The grouping line isn't wrapped in NeededIf, because only the grouping itself is required, not
  // the hours or value beside it.
  Item grouping = Line({
      SecondEntry("Agrupacion :", CRG::AGRUPA_NG, "@s4")
          .Lookup(GroupingLookup("?CallLookup:4"))
          .RequiredWhen(FromGrouping),
      HoursOrValue().Named("?CRG:TIP_AGR:2"),
  });
  Items content{
      SecondEntry("Cns :", CRG::RENGLON, "@s3"),
      SecondEntry("Descripción :", CRG::DESCRIPCION, "@s60"),
      SecondEntry("Columna :", CRG::NOM_CAMPO, "@s20").OnAccept(ProposeHeading),
      DropList("Tipo de Dato :", CRG::T_DATO, {"Agrupacion", "Campo", "Funcion", "Default"})
          .Named("?CRG:T_DATO:2")
          .OnAccept(OfferFileLookup),
      OnlyIf(FromGrouping, std::move(grouping)),
      NeededIf(ReadsFile, SecondEntry("Archivo Relacionado :", CRG::ARCHIVO_REL, "@s30")
                              .Lookup({VRF::VRFLLAVE, QVPL::SLCVRF, "?CallLookup:6"})),
      NeededIf(FromField, SecondEntry("Campo Relacionado :", CRG::CAMPO_REL, "@s30")
                              .Lookup(FieldLookup(QVPL::SLCVRFVRH, "?CallLookup:5"))
                              .OnAccept(TakeFileOfField)),
      NeededIf(FromDefault, SecondEntry("Defaults :", CRG::DEFAULT_, "@s30")),
      NeededIf(FromFunction,
               SecondEntry("Funcion :", CRG::REGLA, "@s255")
                   .Width(55)
                   .Then({Button("?Button9", "...", ChooseFunction).Tip("Buscar una función")})),
  };
  return OnlyIf(IsExcelSheet, Tab("Excel", std::move(content)).Named("?TAB2"));
}

// ---- The form

const char* Title() {
  // Called while the form is being declared, so the title reflects the definition as it stands at
  // that moment.
  if (IsCertificate()) return "Registro de Certificados";
  if (IsColumnar()) return "Registro de Informes Columnarios";
  if (IsReport()) return "Registro de Informes Reporteador";
  return "Registro de Renglones de Certificados";
}

std::vector<ControlName> SecuredControls() {
  // The quoted names must match the controls built above, including the look-up buttons, whose
  // numbers don't follow the order of this list.
  return {
      CRG::RENGLON,
      CRG::DESCRIPCION,
      CRG::AGRUPA_SG,
      "?CallLookup",
      CRG::TPREG,
      "?CallLookup:2",
      CRG::AGRUPA_NG,
      CRG::COLUMNA_1,
      CRG::COLUMNA_2,
      CRG::LONGITUD,
      CRG::NOM_CAMPO,
      CRG::CAMPO_REL,
      "?CallLookup:3",
      CRG::POS_I,
      CRG::ARCHIVO_REL,
      CRG::DEFAULT_,
      CRG::REGLA,
      "?CRG:RENGLON:2",
      "?CRG:DESCRIPCION:2",
      "?CRG:NOM_CAMPO:2",
      "?CRG:AGRUPA_NG:2",
      "?CallLookup:4",
      "?CallLookup:6",
      "?CRG:ARCHIVO_REL:2",
      "?CRG:CAMPO_REL:2",
      "?CallLookup:5",
      "?CRG:DEFAULT_:2",
      "?CRG:REGLA:2",
      "?Button9",
      CRG::COD_CONTABLE,
      "?OK",
      "?Cancel",
  };
}

// The entries among them, in the same order.
std::vector<SecuredField> SecuredFields() {
  std::vector<SecuredField> fields;
  for (const ControlName& control : SecuredControls()) {
    // Controls named after a CRG field start this way: "?CRG:AGRUPA_NG:2" is kept, while
    // "?CallLookup:4" and "?OK" are passed over.
    if (control.text.starts_with("?CRG:")) fields.emplace_back(control);
  }
  return fields;
}

}  // namespace

void CO2::FRMCRG() {
  // A false result from prepare calls the insert off before anything is shown; other requests skip
  // the priming and keep their record as it is.
  RunForm({
      .security_name = "Co2:FrmCRG",
      .title = Title(),
      .table = CRG::Record,
      .prepare = [](Request request) { return request != InsertRecord || PrimeNewRow(); },
      .body =
          {
              Line({Display(LGJ::INFORME, "@s20"), Display(LGJ::TITULO, "@s60")}),
              OnlyIf(
                  HasKnownKind, Sheet("?CurrentTab", {GeneralTab(), ExcelTab(), AccountingTab()})),
          },
      .has_help = false,
      .secured_fields = SecuredFields(),
      .secured_controls = SecuredControls(),
      .opened =
          [](WindowManager& window) {
            // Blanks are filled for stored rows too, not just new ones.
            if (IsFixedWidth()) FillBlankLayout(window);
            // The drop list's handler runs on a choice, so the button's first state has to be set
            // on opening.
            OfferFileLookup(window);
          },
      .secured = KeepLockedFile,
  });
}

}  // namespace nomina
