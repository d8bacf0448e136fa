#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/screen.h"

namespace nomina {

// A window of fields and buttons that runs a process or a query. Only access counts for it, not the
// insert, change and delete rights.
struct ProcessDeclaration {
  std::string security_name;
  std::string title;
  Items body;  // With its own buttons.
  // Where they aren't the buttons and entries in window order.
  std::vector<ControlName> secured_controls;

  // With the window built, before it is shown. Closing it here leaves it unshown.
  Handler opened;
  // After the window has closed, if the user was let in.
  std::function<void()> closed;
};

void RunProcess(ProcessDeclaration process);

}  // namespace nomina
