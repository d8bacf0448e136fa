#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "platform/managers/browse_class.h"

namespace nomina {

// A screen of one to three lists. One whose lists have no form is a select window; either kind is a
// look-up when it is opened with SelectRecord.
struct BrowseDeclaration {
  std::string security_name;
  // Where "Ayuda" shows a document filed under another name.
  std::string help_name;
  std::string title;
  std::string status;
  Items body;     // Its lists, and whatever stands around them.
  Items buttons;  // The window's own, before "Salir" and "Ayuda".

  // The table code whose self-service condition narrows the first list.
  std::string self_service;
  // Where they aren't the first list's buttons and then the other buttons and entries in window
  // order.
  std::vector<ControlName> secured_controls;
  // The tables whose settings its security dialog offers, so that what bars a form can be set back
  // here: those that it and its forms audit or secure. Unless given, those of its lists that have a
  // form.
  std::optional<std::vector<const Table*>> secured_tables;

  // With the window built, before security is applied and before the lists are first read.
  Handler opened;
};

void RunBrowse(BrowseDeclaration browse);
// Whether its first list would show the row in that list's table's buffer, by the list's range and
// filter and the browse's self-service condition; so that a look-up's check is the list's own. What
// `opened` adds is not known here. Asks the database, and changes nothing.
bool Lists(const BrowseDeclaration& browse);

}  // namespace nomina
