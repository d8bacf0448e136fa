// Message boxes. A vertical bar in a text starts a new line.
#pragma once

#include <string>

#include "platform/window/control.h"

namespace nomina {

void Message(const std::string& text, const std::string& caption = {}, Icon icon = Icon::None);

// True when the user answers "Sí". The other button is the default.
bool Confirm(const std::string& text, const std::string& caption, Icon icon = Icon::Question,
             const std::string& refusal = "&No");

// The stop dialog: returns when the user goes on, and never when the user ends the program.
void Stop(const std::string& text);

}  // namespace nomina
