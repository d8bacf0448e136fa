// Tax tables: each a class with its brackets.
#include "siblings/kd80/tax_tables.h"

#include <utility>

#include "frame/browse.h"
#include "frame/form.h"
#include "platform/database/file_manager.h"
#include "tax_tables/screens.h"

namespace nomina {
namespace {

// For the limits, in the list and in the form alike. The other values have pictures of their own:
// "@n11.2" in the list and "@n14.2" in the form.
constexpr const char* kLimitPicture = "@n-21.4";

void CopyTable(WindowManager& window) {
  // Nothing is passed: the copy takes its source from the CTI buffer, where the class list has
  // left its current row.
  Call(QVCO2::WNDUPCTI);
  // The copy may have added a class and brackets, which the lists show only once they are read
  // again.
  window.Reset();
}

// Besides its code and description, a class carries names for the four values and four texts of
// its brackets. The DESC columns name the VAR_IMP fields and the DES_C_C columns the CAMPO_IMP
// ones, as paired in NamePromptsByClass.
ListDeclaration Classes() {
  constexpr const char* kValues = "Descripcion de Variables";
  constexpr const char* kTexts = "Descripcion de Campos";
  Item code = Locator("Clase de Tabla :", CTI::CLASE_TIMP, "@s2").Status("Clase de Tabla");
  return {
      .table = CTI::Record,
      .status = "Consultando Clase de Impuestos",
      .orders = {{"Por Clase de Tabla", CTI::CTILLAVE, std::move(code)}},
      .columns =
          {
              {"Clase de Tabla", CTI::CLASE_TIMP, "@s2"},
              {"Descripción", CTI::DESCRIPCION, "@s20"},
              {"Variable 01", CTI::DESC01, "@s15", kValues},
              {"Variable 02", CTI::DESC02, "@s15", kValues},
              {"Variable 03", CTI::DESC03, "@s15", kValues},
              {"Variable 04", CTI::DESC04, "@s15", kValues},
              {"Campo 01", CTI::DES_C_C01, "@s30", kTexts},
              {"Campo 02", CTI::DES_C_C02, "@s30", kTexts},
              {"Campo 03", CTI::DES_C_C03, "@s30", kTexts},
              {"Campo 04", CTI::DES_C_C04, "@s30", kTexts},
          },
      .lines = 6,
      .form = CO2::FRMCTI,
      .shown_select = "?Select",
      .buttons = {Button("?Button10", "Duplicar", CopyTable).WithIcon(Icon::Copy)},
  };
}

// Serves twice: as the second list of BRWIMP and, through `listed_in`, in FRMTIM, so a change to
// the range or the filter reaches both. The filter needs the class's row in the CTI buffer. With
// "a1" there, a bracket stored under "A1" passes the range but not the filter.
ListDeclaration Brackets() {
  return {
      .number = 2,
      .table = TIM::Record,
      .status = "Consultando Variables de Impuestos",
      .range = TIM::Class,
      // The range ignores case, as the database does; a class's code doesn't.
      .filter = [] { return TIM::CLASE_TIMP == CTI::CLASE_TIMP(); },
      .orders = {{"Limites", TIM::TIMLLAVE}},
      .columns =
          {
              {"Clase de Tabla de Impuesto", TIM::CLASE_TIMP, "@s2"},
              {"Inferior", TIM::LIMITE_INF, kLimitPicture, "Limites"},
              {"Superior", TIM::LIMITE_SUP, kLimitPicture, "Limites"},
              {"Variable 01", TIM::VAR_IMP_01, "@n11.2", "Variables"},
              {"Variable 02", TIM::VAR_IMP_02, "@n11.2", "Variables"},
              {"Variable 03", TIM::VAR_IMP_03, "@n11.2", "Variables"},
              {"Variable de Impuesto - 04", TIM::VAR_IMP_04, "@n11.2", "Variables"},
              {"Campo - 01", TIM::CAMPO_IMP_01, "@s20", "Campos"},
              {"Campo - 02", TIM::CAMPO_IMP_02, "@s20", "Campos"},
              {"Campo - 03", TIM::CAMPO_IMP_03, "@s20", "Campos"},
              {"Campo - 04", TIM::CAMPO_IMP_04, "@s20", "Campos"},
          },
      .lines = 8,
      .form = CO2::FRMTIM,
      .captions = {"Ins&ertar", "Ca&mbiar", "Bor&rar"},
  };
}

// The eight names typed here become prompts in the bracket form; one left blank keeps the standard
// prompt there.
Items ClassEntries() {
  Items value_names{
      Entry("Descripción 1 :", CTI::DESC01, "@s15").Tip("Descripción"),
      Entry("Descripción 2 :", CTI::DESC02, "@s15").Tip("Descripción"),
      Entry("Descripción 3 :", CTI::DESC03, "@s15").Tip("Descripción 3"),
      Entry("Descripción 4 :", CTI::DESC04, "@s15").Status("Descripción 3").Tip("DESCRIPCIóN 4"),
  };
  const auto text_name = [](const char* prompt, const Field& field) -> Item {
    return Entry(prompt, field, "@s30").Status("Descripción").Tip("Campo 01");
  };
  Items text_names{
      text_name("Campo 01 :", CTI::DES_C_C01),
      text_name("Campo 02 :", CTI::DES_C_C02),
      text_name("Campo 03 :", CTI::DES_C_C03),
      text_name("Campo 04 :", CTI::DES_C_C04),
  };
  return {
      Entry("Clase de Tabla :", CTI::CLASE_TIMP, "@s2").Tip("Clase de Tabla"),
      Entry("Descripción :", CTI::DESCRIPCION, "@s20"),
      Group("Descripcion de Valores ", std::move(value_names)),
      Group("Descripcion de Campos", std::move(text_names)),
  };
}

// A bracket may name a class that doesn't exist; the buffer is then blank.
void ReadClassOfBracket(Window& /*window*/) { Find(CTI::CTILLAVE, {TIM::CLASE_TIMP}); }

// As the class spells it: in another case its list wouldn't show the bracket.
void TakeTypedClass(Window& window) {
  // The look-up comes first, since the line below relies on the CTI buffer holding either the
  // typed class or nothing.
  ReadClassOfBracket(window);
  // With a class stored as "A1", typing "a1" finds it and the bracket takes "A1". An unknown class
  // leaves CTI blank, and the test then keeps what was typed instead of wiping it.
  if (!CTI::CLASE_TIMP.blank()) TIM::CLASE_TIMP = CTI::CLASE_TIMP;
}

// Only when the form opens: typing another class doesn't rename them.
void NamePromptsByClass(Window& window) {
  // Loads the class whose names are read below; for a bracket without a known class they are all
  // blank and no prompt changes.
  ReadClassOfBracket(window);
  // Each bracket field with the class field that names it. The pairs hold fields, not their
  // values, so the names are read from the buffer inside the loop.
  const std::pair<Field, Field> names[]{
      {TIM::VAR_IMP_01, CTI::DESC01},      {TIM::VAR_IMP_02, CTI::DESC02},
      {TIM::VAR_IMP_03, CTI::DESC03},      {TIM::VAR_IMP_04, CTI::DESC04},
      {TIM::CAMPO_IMP_01, CTI::DES_C_C01}, {TIM::CAMPO_IMP_02, CTI::DES_C_C02},
      {TIM::CAMPO_IMP_03, CTI::DES_C_C03}, {TIM::CAMPO_IMP_04, CTI::DES_C_C04},
  };
  for (const auto& [entry, name] : names) {
    // If DESC01 is blank and DESC02 is "Tarifa", the first value keeps "Variable de Impuesto - 01
    // :" and the second is headed "Tarifa", with no colon added.
    if (!name.blank()) window.SetPrompt(entry, name.Get().text());
  }
}

// The prompts of the values and texts are only defaults, which NamePromptsByClass replaces when
// the form opens.
Items BracketEntries() {
  const auto with_last_tips = [](Item entry) -> Item {
    return std::move(entry).Status("Variable de Impuesto - 03").Tip("VARIABLE DE IMPUESTO - 04");
  };
  // One name makes both the prompt and the tip. Only the prompt is renamed later, so the tip goes
  // on telling which variable it is.
  const auto value = [](const std::string& name, const Field& field) -> Item {
    return Entry(name + " :", field, "@n14.2").Tip(name);
  };
  Items values{
      value("Variable de Impuesto - 01", TIM::VAR_IMP_01),
      value("Variable de Impuesto - 02", TIM::VAR_IMP_02),
      value("Variable de Impuesto - 03", TIM::VAR_IMP_03),
      with_last_tips(Entry("Variable de Impuesto - 04:", TIM::VAR_IMP_04, "@n14.2")),
  };
  Items texts{
      with_last_tips(Entry("Campo de Impuesto - 01", TIM::CAMPO_IMP_01, "@s20")),
      with_last_tips(Entry("Campo de Impuesto - 02", TIM::CAMPO_IMP_02, "@s20")),
      with_last_tips(Entry("Campo de Impuesto - 03", TIM::CAMPO_IMP_03, "@s20")),
      with_last_tips(Entry("Campo de Impuesto - 04", TIM::CAMPO_IMP_04, "@s20")),
  };
  // The description beside the class comes from the CTI buffer, so it is TakeTypedClass that
  // brings it up to date. An unknown class shows a blank one and isn't refused by that handler.
  return {
      Entry("Clase de Tabla de Impuesto :", TIM::CLASE_TIMP, "@s2")
          .Tip("Clase de Tabla de Impuesto")
          .OnAccept(TakeTypedClass)
          .Then({Display(CTI::DESCRIPCION, "@s20")}),
      Entry("Límite Inferior :", TIM::LIMITE_INF, kLimitPicture).Tip("Límite Inferior"),
      Entry("Límite Superior :", TIM::LIMITE_SUP, kLimitPicture).Tip("Límite Superior"),
      Group("Valores Adicionales", std::move(values)),
      Group("Campos Adicionales", std::move(texts)),
  };
}

}  // namespace

// The class list, the bracket list and the copy button share the CTI buffer: the class it holds
// decides which brackets are listed and which table CopyTable duplicates.
void CO2::BRWIMP() {
  RunBrowse({
      .security_name = "Co2:BrwIMP",
      .title = "Tablas de Impuestos",
      .status = "Consultando Impuestos",
      .body = {List(Classes()), List(Brackets())},
      .secured_controls = {"?Insert:3", "?Change:3", "?Delete:3", "?Insert", "?Change", "?Delete",
                           CTI::CLASE_TIMP, "?Select", "?Button10", "?Close", "?Help"},
  });
}

// New names for values and texts reach the bracket form the next time it opens, not one already
// open.
void CO2::FRMCTI() {
  RunForm({
      .security_name = "Co2:FrmCTI",
      .title = "Registro de Clases de Tablas de Impuesto",
      .status = "Registrando Clases de Tablas de Impuesto",
      .table = CTI::Record,
      .body = {Tab("General", ClassEntries())},
  });
}

void CO2::FRMTIM() {
  // Must come before the form runs, because both its opening and a newly typed class read another
  // row into CTI. The caller's row is put back on return. Otherwise, after typing "B2" in a
  // bracket opened from class "A1", BRWIMP would filter its brackets by "B2" while standing on
  // "A1".
  const SavedBuffer callers_class{CTI::Record};
  RunForm({
      .security_name = "Co2:FrmTIM",
      .title = " Registro de Tablas de Impuestos",
      .status = "Registrando Tablas de Impuestos",
      .table = TIM::Record,
      .body = {Tab("General", BracketEntries())},
      .listed_in = Brackets,
      .opened = NamePromptsByClass,
  });
}

}  // namespace nomina
