#pragma once

#include <string>

#include "platform/managers/list.h"

namespace nomina {

// The window of every look-up that a sibling library offers: one list to choose a row from. It
// follows the screens' protocol of `GlobalRequest` and `GlobalResponse`.
void RunSelectWindow(std::string title, ListDeclaration list, ErrorClass& errors);

}  // namespace nomina
