#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/field_security.h"
#include "frame/screen.h"
#include "platform/managers/list.h"

namespace nomina {

// What the status bar says that the form is doing. For a view it then says "View Record".
struct ActionTexts {
  std::string insert;
  std::string change;
};

// A screen that inserts, changes, deletes or views the row in its table's buffer. The entries for
// the row's own code are required.
struct FormDeclaration {
  std::string security_name;
  // Where "Ayuda" shows a document filed under another name.
  std::string help_name;
  std::string title;
  std::string status;
  ActionTexts actions;
  const Table& table;

  // Whatever the request, once the audit trail has its before image. False opens nothing.
  std::function<bool(Request)> prepare;
  // The values that a new row starts with, besides those of its list's range.
  std::function<void()> defaults;

  Items body;
  // The list that shows its rows, where they are shown only there. Where that list follows a
  // parent, an insert or a move must name one that exists.
  std::function<ListDeclaration()> listed_in;
  // Where they aren't "Aceptar", "Cancelar" and "Ayuda".
  std::string cancel_caption = "Cancelar";
  bool has_help = true;

  // False for a table that has neither field security nor an audit trail.
  bool table_security = true;
  // Where they aren't the entries, and the buttons and entries, in window order.
  std::vector<SecuredField> secured_fields;
  std::vector<ControlName> secured_controls;

  // With the window built: before security is applied, and after.
  Handler opened;
  Handler secured;
  // With every control accepted, just before an insert or change is written. False writes nothing
  // and keeps the form open.
  std::function<bool(WindowManager&)> before_save;
  // With the row written, inside its transaction: what must be saved with it, all or nothing. A
  // DataError that it throws undoes the row too, and the form stays open.
  std::function<void(Request)> with_row;
};

void RunForm(FormDeclaration form);

}  // namespace nomina
