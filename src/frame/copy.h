#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/screen.h"

namespace nomina {

// A window that has the database copy the row in a table's buffer, and the rows that belong to it,
// under a new code: all of them or none. It stays open until a copy succeeds or the user leaves,
// and the buffer holds the source throughout.
struct CopyDeclaration {
  std::string security_name;
  std::string title;
  Items body;  // Without "Aceptar" (?Button2) and "Salir" (?Close).
  std::vector<ControlName> secured_controls;
  // With the window built, before it is shown.
  Handler opened;

  const Table& table;  // One whose rows a single code identifies.
  Field new_code;      // Its entry is required.
  // The INSERT statements, the one into `table` first. Asked at each "Aceptar".
  std::function<std::vector<std::string>()> inserts;

  // Of the messages that say why nothing was copied. The new code follows the caption.
  std::string caption;
  Icon icon = Icon::None;
  bool failed_insert_to_clipboard = false;
};

void RunCopy(CopyDeclaration copy);

}  // namespace nomina
