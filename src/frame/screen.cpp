/*
 * Lets a user into a screen and applies what the security definitions say about it. OpenScreen
 * takes the pending request, checks access and hands an Admission to its callback, which builds a
 * Screen from it and, once the controls exist, has ApplyControlSecurity hide or disable some.
 * Requests and answers travel between screens in globals, as does the name of the procedure being
 * checked, so they are read, cleared and set at fixed points.
 */
#include "frame/screen.h"

#include <utility>

#include "frame/shared.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "siblings/kd80/globals.h"

namespace nomina {
namespace {

constexpr const char* kModule = "QVCO2";

bool CheckProcedureAccess(const std::string& security_name) {
  KRW::PROCESO = security_name;
  return O_VERIFI(KRW::USUARIO, KRW::APLICACION, security_name);
}

void ShowHelp(const std::string& help_name, const Window& window) {
  O_TRAERTF(DocumentName(help_name), KRW::APLICACION, kModule, window.name);
}

}  // namespace

// A request other than insert or change is answered with the delete right.
bool Rights::Allow(Request request) const {
  return request == InsertRecord ? insert : request == ChangeRecord ? change : remove;
}

void OpenScreen(const std::string& security_name,
                const std::function<Response(const Admission&)>& screen) {
  const ProcedureName running{security_name};
  // Taking the request also clears it, so a screen opened later without one doesn't inherit this
  // one's.
  const Request request = std::exchange(GlobalRequest, NoRequest);
  GlobalResponse = NoResponse;

  Response response = RequestCancelled;
  if (CheckProcedureAccess(security_name)) {
    // Copied out of the globals, so that this screen's rights stay the same whatever the screens
    // it opens do to the flags.
    const Rights rights{KRW::A_ADI != 0, KRW::A_MOD != 0, KRW::A_BOR != 0, KRW::A_VERONLY != 0};
    SharedErrors->Try([&] { response = screen({security_name, request, rights}); });
  }
  // Written last, because screens opened from this one leave their own answers in the same global.
  GlobalResponse = response;
}

Screen::Screen(const Admission& admission, std::string title, Items body)
    : WindowManager{std::move(title), std::move(body), *SharedErrors, admission.request},
      rights{admission.rights} {
  // Help, control security and the security dialog all look things up by this name, so it must be
  // set before any of them runs.
  name = admission.security_name;
  ModuleTranslator.TranslateWindow(*this);
  OnKey(KeyCode::AltF11, [](WindowManager& window) { ShowHelp(window.name, window); });
  OnKey(KeyCode::AltF12, [this](WindowManager&) { DefineProcedureSecurity(); });
}

Response Screen::Run(const Procedure& screen, Request wanted) {
  if (request() == ViewRecord) return RequestCancelled;
  return Call(screen, Granted(wanted));
}

std::vector<ControlName> Screen::ButtonsAndEntries() const {
  std::vector<ControlName> names;
  for (const Control* control : controls()) {
    if (control->kind == ControlKind::Button || control->kind == ControlKind::Entry) {
      names.emplace_back(control->name);
    }
  }
  return names;
}

void Screen::ApplyControlSecurity(const std::vector<ControlName>& secured) {
  const bool in_force = HasControlSecurity(name);
  for (const ControlName& each : secured) {
    Control& control = (*this)[each];
    // Recorded even when no security is in force, since the security dialog offers this list to
    // define it.
    secured_controls_.push_back(each.text);
    if (!in_force) continue;

    const std::string answer = LEERSCC(KRW::APLICACION, name, each.text, KRW::GRUPO);
    // The first character says when, the rest how. "1D" disables the control, "1" with anything
    // else hides it; "2D" disables it only while changing a row, and "2 " does nothing.
    const char when = answer[0];
    const std::string how = answer.substr(1);
    if (when == '1') {
      (SameText(how, "D") ? control.disabled_by_security : control.hidden_by_security) = true;
    } else if (when == '2' && request() == ChangeRecord && how != " ") {
      control.disabled_by_security = true;
    }
  }
}

// The open screen keeps the security that it opened with.
void Screen::DefineProcedureSecurity() {
  if (!Confirm("Define Seguridad en QVCO2| para el Procedimiento :| ? " + name,
               kModule + (" VERSION " + std::string{Clip(KRW::CNFOPCION)}), Icon::Exclamation,
               "&Cancelar")) {
    return;
  }
  // Set again, since a screen opened from this one has put its own name there.
  KRW::PROCESO = name;
  if (O_VERIFI(KRW::USUARIO, KRW::APLICACION, KRW80::kDefinitionRight)) {
    KRW045(secured_controls_, secured_fields, secured_tables);
  }
}

Item HelpButton(std::string help_name) {
  // The window's name is read at the click: the button is built before its Screen, and so before
  // that name is known.
  const auto show = [help_name = std::move(help_name)](WindowManager& window) {
    ShowHelp(help_name.empty() ? window.name : help_name, window);
  };
  return Button("?Help", "Ayuda", show).WithIcon(Icon::Help).SkipsTyping();
}

Item CalendarButton(std::string name) {
  const auto pick_date = [name](WindowManager& window) {
    Control& entry = *window[name].parent;
    // With the focus on the entry itself, its text is read as it stands. With the focus elsewhere,
    // what was typed there must be accepted first, or the picker doesn't open.
    if (!Window::Usable(entry) || (window.focus() != &entry && !window.AcceptTyping())) return;
    window.Focus(entry);
    // A bad date in the entry is no reason to withhold the picker, and stays if it is cancelled.
    const auto [typed, refusal] = window.BehaviourOf(entry).picture.Read(entry.text);
    const Date picked = O_CALENDAR(typed.date());
    // Only a blank pick over an unreadable text is dropped. A readable date is replaced by
    // whatever the picker returns, even a blank.
    if (refusal.empty() || !picked.blank()) window.Assign(entry, picked);
  };
  return Button(std::move(name), "C", pick_date).Tip("Calendario").SkipsTyping();
}

// Windows file names can't hold a colon.
std::string DocumentName(const std::string& security_name) {
  return Replace(security_name, ":", "_");
}

bool HasControlSecurity(const std::string& security_name) {
  return LEERSPR(KRW::APLICACION, security_name) == "1";
}

}  // namespace nomina
