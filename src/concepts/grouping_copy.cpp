/*
 * Copies a grouping, its AGC row and its CAD rows, under a code and description that the user
 * types. The source is whatever the AGC buffer holds, so the caller must have read it first; the
 * target is kept in the LOC variables. RunCopy gets the proposal for the target, the field with
 * the new code and the function that builds the two INSERT statements.
 */
#include "concepts/screens.h"
#include "frame/copy.h"
#include "platform/values/text.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/globals.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

namespace LOC {
const Variables Record{"LOC"};
const Text AGRUPACION{Record, "AGRUPACION", 4};
const Text DESCRIPCION{Record, "DESCRIPCION", 30};
}  // namespace LOC

// The LOC variables outlive the window, so this overwrites what an earlier copy left in them.
void ProposeTarget(WindowManager&) {
  LOC::AGRUPACION = "XXXX";
  LOC::DESCRIPCION = "Nueva Agrupacion ";
}

// A function and not ready-made text, because the target is known only once the user has typed it.
std::vector<std::string> Inserts() {
  const std::string target = FNSQLFMT(LOC::AGRUPACION());
  const std::string of_source = " WHERE AGRUPACION = " + FNSQLFMT(AGC::AGRUPACION());
  // Without separators the server reads a date the same in any language.
  const std::string today = FNSQLFMT(Replace(Date::Today().Iso(), "-", ""));
  // Neither INSERT names its columns, so the selected values must follow the order of the table's
  // own columns. The grouping's row goes in before its concepts.
  return {
      " INSERT INTO AGC  SELECT " + target + "," + FNSQLFMT(LOC::DESCRIPCION()) + " FROM AGC " +
          of_source,
      " INSERT INTO CAD  SELECT " + target +
          ", CONCEPTO, DESCRIPCION, SIGNO, PORCENT, CAMPO1, CAMPO2," + today + "," +
          FNSQLFMT(GLO::USUARIO) + " FROM CAD         " + of_source,
  };
}

Items SourceAndTarget() {
  const Items source{
      Display(AGC::AGRUPACION, "@s4").Named("?LOC:AGRUPACION_ANT"),
      Display(AGC::DESCRIPCION, "@s30"),
  };
  const Items target{
      Entry("Agrupacion :", LOC::AGRUPACION, "@s4"),
      Entry("Descripcion :", LOC::DESCRIPCION, "@s30"),
  };
  return {
      Group("Agrupacion Origen", {Line(source)}).Named("?GROUP1"),
      Group("Agrupacion Destino", target).Named("?GROUP2"),
  };
}

}  // namespace

void QVCO2::DUPCAD() {
  RunCopy({
      .security_name = "Qvco2:DupCAD",
      .title = "Duplicacion de Agrupaciones",
      .body = SourceAndTarget(),
      .secured_controls = {"?loc:agrupacion", LOC::DESCRIPCION, "?Close", "?Button2"},
      .opened = ProposeTarget,
      .table = AGC::Record,
      .new_code = LOC::AGRUPACION,
      .inserts = Inserts,
      .caption = " Agrupacion ",
      .icon = Icon::Stop,
      .failed_insert_to_clipboard = true,
  });
}

}  // namespace nomina
