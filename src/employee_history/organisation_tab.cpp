/*
 * Builds a tab with a hidden line for each possible level, then reveals those that the company
 * uses. OrganisationTab comes first and gives each line its control names and a provisional
 * look-up. ShowCompanyLevels then walks the company's TRC rows, has VERDTR bring in each level's
 * definition, and matches its name with the table. ShowLevel reads that definition from the DTR
 * buffer, so it must run before the next level replaces it.
 */
#include "employee_history/organisation_tab.h"

#include <algorithm>
#include <array>

#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "siblings/hbqd0/hbqd0.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/services.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

struct Level {
  // The name of the control that shows the code's description: Area, with number 4, gives
  // "?LOC:DESCRIPCION_4". It is used both to create the control and to find it again.
  std::string description() const { return "?LOC:DESCRIPCION_" + std::to_string(number); }

  const char* name;
  int number;
  const Field& code;
  const char* button;
  const char* prompt;  // For a level whose definition has none.
};

// The order here is the order of the lines on the tab; the numbers don't follow it. The names must
// match what VERDTR answers, or the level stays hidden. A new level also needs the array's size
// raised.
const std::array<Level, 11> kLevels{{
    {"Depto", 1, EMPM::DPTO, "?Button9", "Departamento :"},
    {"Area", 4, EMPM::AREA, "?Button12", "Area :"},
    {"Ccosto", 2, EMPM::CCOSTO, "?Button10", "Centro de Costo :"},
    {"Ubicacion", 9, EMPM::UBICACION, "?Button17", "Ubicación Geografica :"},
    {"Nivel", 5, EMPM::NIVEL, "?Button13", "Nivel :"},
    {"Grupo", 7, EMPM::GRUPO, "?Button15", "Grupo :"},
    {"SubGrupo", 8, EMPM::SUBGRUPO, "?Button16", "Subgrupo :"},
    {"Seccion", 3, EMPM::SECCION, "?Button11", "Seccion :"},
    {"Sucursal", 6, EMPM::SUC_CIA, "?Button14", "Sucursal :"},
    {"Division", 10, EMPM::DIVISION, "?Button18", "División :"},
    {"Subdivision", 11, EMPM::SUBDIVISION, "?Button19", "SubDivisión :"},
}};

// The codes of a level are either common to all companies or each company's own. Choosing one takes
// no right on the form.
LookupRule CodeLookup(const char* button, const std::string& level, bool per_company) {
  // The lambdas copy the level's name, which they need long after the call: by the time the user
  // opens a look-up, the DTR buffer it came from may hold another level.
  return {
      .key = per_company ? DTX::DTXLLAVE1 : DTS::DTSLLAVE,
      .select = [=] { Call(per_company ? HBQD0::BRWDTX : HBQD0::BRWDTS, SelectRecord); },
      .button = button,
      .prime =
          [=] {
            GLO::INDICE = level;
            (per_company ? DTX::CLASIFICA : DTS::CLASIFICA) = level;
            // Only the companies' own codes have a company in their key.
            if (per_company) DTX::COMPANIA = GLO::CIAUSR;
          },
  };
}

// With the level's definition in the DTR buffer.
void ShowLevel(WindowManager& form, const Level& level) {
  const bool per_company = DTR::IND_CIA != 0;
  // Replaces the provisional look-up. The source of the description must change with it, or a code
  // from one table would be described from the other.
  form.BehaviourOf(form[level.code]).lookup = CodeLookup(level.button, DTR::NOMBRE, per_company);
  form.BehaviourOf(form[level.description()]).describes =
      per_company ? DTX::DESCRIPCION : DTS::DESCRIPCION;
  // A definition without a prompt leaves the one from kLevels in place.
  if (!DTR::PROMPT.blank()) form.SetPrompt(level.code, DTR::PROMPT);
  // The tab is shown again with each line, so it stays hidden when no level matches.
  form.Show({"?TAB2", level.code});
}

}  // namespace

Item OrganisationTab() {
  Items lines;
  for (const Level& level : kLevels) {
    // Whether the codes are per company isn't known yet, so the look-up starts out on the common
    // ones.
    lines.push_back(
        Entry(level.prompt, level.code, "@s20")
            .Lookup(CodeLookup(level.button, level.name, false))
            .Then({Display({}, "@s40").Named(level.description())})
            .Hidden()
            .Collapsing());
  }
  return Tab("Estructura Organizacional", std::move(lines)).Named("?TAB2").Hidden();
}

void ShowCompanyLevels(WindowManager& form) {
  const std::string statement =
      "SELECT * FROM TRC  WHERE  TRC.COMPANIA = " + FNSQLFMT(GLO::CIAUSR) + " ORDER BY TRC.INDICE";
  try {
    for (ResultRows used = Access(TRC::Record).Send(statement); used.Next();) {
      GLO::INDICE = TRC::INDICE;
      const std::string name = VERDTR(TRC::INDICE, 0);
      const auto level =
          std::ranges::find_if(kLevels, [&](auto& each) { return SameText(each.name, name); });
      // A level that kLevels doesn't know is passed over without a message.
      if (level != kLevels.end()) ShowLevel(form, *level);
    }
  } catch (const DataError& error) {
    // Lines shown before the failure stay visible.
    Stop(error.text() + " " + error.server_text());
  }
}

}  // namespace nomina
