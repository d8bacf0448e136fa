#include "platform/window/desktop.h"

#include "platform/window/screen_thread.h"

namespace nomina {

void OnDesktop(const std::function<void(Desktop&)>& errand) {
  ScreenThread::Current().RunOnDesktop(errand);
}

void SetClipboard(const std::string& text) {
  OnDesktop([&](Desktop& desktop) { desktop.SetClipboard(text); });
}

}  // namespace nomina
