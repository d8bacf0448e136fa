#pragma once

#include <functional>
#include <string>
#include <vector>

#include "module/qvco2.h"
#include "platform/qt/application.h"

namespace nomina {

// Asks the user for something that a screen expects of its caller; false when the user cancels.
using Need = std::function<bool()>;

struct Offer {
  std::string screen;  // Its exported name.
  std::string text;    // Empty for one that is in no menu, and that only --open starts.
  std::vector<Need> needs;
};

struct SubsystemMenu {
  std::string title;
  std::vector<Offer> offers;
};

// One for each subsystem. A screen that needs nothing and is in no menu is not listed.
const std::vector<SubsystemMenu>& SubsystemMenus();

// Runs the screen as its caller, after asking for what it needs. A form gets a new row, which only
// a user with the right to insert may save.
void Open(const QVCO2::ExportedScreen& screen);

// The signed-on user's main window, whose menus launch the screens in the application.
MainWindow MenuWindow(Application& application);

}  // namespace nomina
