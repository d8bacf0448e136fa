#pragma once

#include "module/qvco2.h"
#include "platform/qt/application.h"

namespace nomina {

// Runs the screen as its caller, after asking for what it needs. A form gets a new row, which only
// a user with the right to insert may save.
void Open(const QVCO2::ExportedScreen& screen);

// The signed-on user's main window, whose menus launch the screens in the application.
MainWindow MenuWindow(Application& application);

}  // namespace nomina
