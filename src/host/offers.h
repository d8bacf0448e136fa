// The screens that the menus offer, and what each expects of its caller.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nomina {

// Asks the user for something that a screen expects of its caller; false when the user cancels.
using Need = std::function<bool()>;

struct Offer {
  std::string screen;  // Its exported name.
  std::string text;    // Empty for one that is in no menu, and that only --open starts.
  std::vector<Need> needs;
  bool only_views = false;  // For a form.
};

struct SubsystemMenu {
  std::string title;
  std::vector<Offer> offers;
};

// One for each subsystem. A screen that needs nothing and is in no menu is not listed.
const std::vector<SubsystemMenu>& SubsystemMenus();

}  // namespace nomina
