/*
 * Runs a declared window inside OpenScreen, so that a refused user builds no window and neither
 * `opened` nor `closed` is called.
 */
#include "frame/process.h"

namespace nomina {

void RunProcess(ProcessDeclaration process) {
  OpenScreen(process.security_name, [&](const Admission& admission) {
    Screen screen{admission, process.title, std::move(process.body)};
    // Security goes on before `opened`, so that handler meets controls already hidden or disabled.
    screen.ApplyControlSecurity(
        process.secured_controls.empty() ? screen.ButtonsAndEntries() : process.secured_controls);
    if (process.opened) process.opened(screen);
    const Response response = screen.Ask();
    if (process.closed) process.closed();
    return response;
  });
}

}  // namespace nomina
