// Seniority tables: each a class with its brackets.
#include "frame/browse.h"
#include "frame/form.h"
#include "siblings/kd80/tax_tables.h"
#include "tax_tables/screens.h"

namespace nomina {
namespace {

// Shared by the bracket list and its form, so that an amount reads the same in both.
constexpr const char* kAmountPicture = "@n13.3";

// The row this list stands on is the one in the CTA buffer, which Brackets filters by and FRMTAG
// displays.
ListDeclaration Classes() {
  Item code = Locator("Clase de Tabla :", CTA::CLASE_ANTG, "@s2").Status("Clase de Tabla");
  return {
      .table = CTA::Record,
      .status = "Consultando  Clases de  Antigüedad",
      .orders = {{"Por Clase de Tabla", CTA::CTALLAVE, std::move(code)}},
      .columns =
          {
              {"Clase de Tabla", CTA::CLASE_ANTG, "@s2"},
              {"Descripción", CTA::DESCRIPCION, "@s20"},
          },
      .form = CO2::FRMCTA,
  };
}

// The brackets of the class in the CTA buffer. The range does the coarse work and the filter the
// exact one: for class "a1" the range also brings the rows of "A1", and the filter drops them. The
// filter reads CTA each time it runs, so it follows the class list.
ListDeclaration Brackets() {
  return {
      .number = 2,
      .table = TAG::Record,
      .status = "Consultando Tablas de Antigüedad",
      .range = TAG::Class,
      // The range ignores case, as the database does; a class's code doesn't.
      .filter = [] { return TAG::CLASE_ANTG == CTA::CLASE_ANTG(); },
      .orders = {{"Limites", TAG::TAGLLAVE}},
      .columns =
          {
              {"Inferior", TAG::LIMITE_INF, kAmountPicture, "Limites"},
              {"Superior", TAG::LIMITE_SUP, kAmountPicture, "Limites"},
              {"Variable Antigüedad 01", TAG::VAR_ANTG_01, kAmountPicture},
              {"Tipo de Prima", TAG::TP_PRIM, "@s1"},
          },
      .form = CO2::FRMTAG,
      .captions = {"&Insertar", "Ca&mbiar", "Bor&rar"},
  };
}

// In the field itself, so that the bracket is saved as it is shown.
void TakeUnknownBonusForDays(Window& /*window*/) {
  // The letters are the initials of the drop list's choices in BracketEntries, and a new choice
  // must be added here too. A blank or an "X" becomes "D"; the "V" that a new bracket starts with
  // stays.
  if (TAG::TP_PRIM != "N" && TAG::TP_PRIM != "V" && TAG::TP_PRIM != "P") TAG::TP_PRIM = "D";
}

// The class is shown but can't be typed. It is read from CTA, not from the bracket, so the caller
// must have that row loaded and the same code in TAG::CLASE_ANTG.
Items BracketEntries() {
  return {
      Display(CTA::CLASE_ANTG, "@s2").Then({Display(CTA::DESCRIPCION, "@s20")}),
      Entry("Límite  Inferior :", TAG::LIMITE_INF, kAmountPicture).Status("Límite  Inferior"),
      Entry("Límite Superior :", TAG::LIMITE_SUP, kAmountPicture),
      Entry("Variable 01 :", TAG::VAR_ANTG_01, kAmountPicture).Status("Variable Antiguedad 01"),
      DropList("Tipo de Prima :", TAG::TP_PRIM, {"No", "Vlr", "Porc", "Dias"})
          .Status("Tipo de Prima"),
  };
}

}  // namespace

// The two lists are joined by the CTA buffer alone: moving in the first changes what the filter of
// the second admits. Each list names its own form, FRMCTA for a class and FRMTAG for a bracket.
void CO2::BRWTAG() {
  RunBrowse({
      .security_name = "Co2:BrwTAG",
      .title = "Tablas de Antiguedad",
      .status = "Consultando Tablas de Antigüedad",
      .body = {Line({List(Classes()), List(Brackets())})},
      .secured_controls = {CTA::CLASE_ANTG, "?Select:2", "?Insert:3", "?Change:3", "?Delete:3",
                           "?Insert", "?Change", "?Delete", "?Help", "?Close"},
  });
}

// Records only the class and its description; its brackets are entered one at a time in FRMTAG.
void CO2::FRMCTA() {
  Items entries{
      Entry("Clase de Tabla :", CTA::CLASE_ANTG, "@s2").Status("Clase de Tabla"),
      Entry("Descripción:", CTA::DESCRIPCION, "@s20"),
  };
  RunForm({
      .security_name = "Co2:FrmCTA",
      .title = "Registro de Clases de Tablas de Antiguedad",
      .status = "Registrando Clases de Tablas de Antigüedad",
      .table = CTA::Record,
      .body = {Tab("General", std::move(entries))},
  });
}

void CO2::FRMTAG() {
  // `defaults` fills in the kind of a new bracket, while `opened` settles a stored kind that the
  // drop list doesn't offer.
  RunForm({
      .security_name = "Co2:FrmTAG",
      .title = "Registro de Tablas de Antiguedad",
      .status = "Registrando Tablas de Antigüedad",
      .table = TAG::Record,
      .defaults = [] { TAG::TP_PRIM = "V"; },
      .body = {Tab("General", BracketEntries())},
      .opened = TakeUnknownBonusForDays,
  });
}

}  // namespace nomina
