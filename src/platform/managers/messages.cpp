/*
 * Shows each message in a window of its own and reduces the answer to whether it closed with
 * RequestCompleted. Agree closes with that; Decline is a close button, so it gives the same answer
 * as Esc.
 */
#include "platform/managers/messages.h"

#include "platform/managers/window_manager.h"
#include "platform/values/text.h"
#include "platform/window/screen_thread.h"

namespace nomina {
namespace {

Item Agree(std::string name, std::string caption) {
  return Button(std::move(name), std::move(caption), [](WindowManager& window) {
    window.Close(RequestCompleted);
  });
}

Item Decline(std::string name, std::string caption) {
  return CloseButton(std::move(name), std::move(caption)).WithIcon(Icon::None);
}

// The last button is the default. True when the one that agrees was pressed.
bool ShowBox(const std::string& text, const std::string& caption, Icon icon, Items buttons) {
  // Taken before the buttons are moved into the box; there must be at least one.
  const std::string default_button = buttons.back().control.name;
  buttons.insert(buttons.begin(), Stretch());
  // Line ends are unified first, then bars become line ends: "A|B\r\nC" shows three lines.
  Item body = Label(Replace(Replace(text, "\r\n", "\n"), "|", "\n")).Named("?Message").Width(70);

  ErrorClass unused;
  WindowManager box{caption, {std::move(body).WithIcon(icon), Buttons(std::move(buttons))}, unused};
  box.Focus(default_button);
  return box.Ask() == RequestCompleted;
}

}  // namespace

void Message(const std::string& text, const std::string& caption, Icon icon) {
  ShowBox(text, caption, icon, {Agree("?OK", "Aceptar")});
}

bool Confirm(const std::string& text, const std::string& caption, Icon icon,
             const std::string& refusal) {
  return ShowBox(text, caption, icon, {Agree("?Yes", "&Sí"), Decline("?No", refusal)});
}

// Going on is the last button, hence the default, and Esc goes on too.
void Stop(const std::string& text) {
  if (ShowBox(text, "Error", Icon::Stop,
              {Agree("?End", "&Terminar el programa"), Decline("?OK", "&Continuar")})) {
    OnDesktop([](Desktop& desktop) { desktop.EndProgram(); });
    // Unwinds the caller, so nothing after the call to Stop runs; the desktop has to be told
    // before this.
    throw ProgramEnding{};
  }
}

}  // namespace nomina
