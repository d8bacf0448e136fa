// Qt's drawing, which the printout needs, without a display and for the rest of the process.
#pragma once

namespace nomina {

// On the main thread, before the first printout; again, it does nothing.
void StartOffscreenQt();

}  // namespace nomina
