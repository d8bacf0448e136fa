/*
 * Plays a user's actions against a screen that runs on a ScreenThread, and sets up the security
 * rows that such screens read. An action on a control goes through Reach, which looks in the
 * window on top and throws when the control can't be used, and becomes an Event that Send hands to
 * the thread. The reading methods look at that same window, so they throw once the screen has
 * ended. Open has to come first, because nearly everything else uses the thread it makes. The
 * ScreenTest helpers write straight to the tables.
 */
#include "support/user.h"

#include <algorithm>
#include <stdexcept>

#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/security.h"
#include "siblings/kd80/services.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {

// The old thread goes first, because its function also writes response_ and could overwrite the
// NoResponse set here. The new function holds copies of screen and request, since it runs on after
// Open has returned.
void User::Open(const Procedure& screen, Request request) {
  thread_.reset();
  response_ = NoResponse;
  thread_ = std::make_unique<ScreenThread>([=, this] { response_ = Call(screen, request); }, *this);
  Send({});
}

// The check follows each event, so a screen that stops for the user with a transaction open fails
// the test at the action that led there. It doesn't end the test.
void User::Send(Event event) {
  thread_->Hand(std::move(event));
  EXPECT_FALSE(Database::Current().in_transaction()) << "A window waits inside a transaction";
}

// Counts from the top: of three windows, 0 gives index 2 and 2 gives index 0, while 3 throws. The
// range check has to precede the unsigned subtraction, which would wrap.
const Window& User::window(std::size_t under) const {
  if (done()) throw std::logic_error{"No window is open"};
  const std::vector<const Window*>& windows = thread_->windows();
  if (under >= windows.size()) throw std::logic_error{"No such window is open"};
  return *windows[windows.size() - 1 - under];
}

int User::Reach(const ControlName& control) const {
  if (!CanUse(control)) throw std::logic_error{control.text + " can't be used in " + title()};
  return window()[control].id;
}

void User::Edit(const ControlName& control, const std::string& text) {
  Send({.kind = Event::Kind::Edited, .control = Reach(control), .text = text});
}

// Sends two events, so the screen takes the new text before it is told of the Tab.
void User::Type(const ControlName& control, const std::string& text) {
  Edit(control, text);
  Hit(KeyCode::Tab);
}

void User::Press(const ControlName& button) { Send({Event::Kind::Pressed, Reach(button)}); }

// Sends the position of the first exact match, so the second of three texts goes as 1. For a
// sheet, the texts of its tabs follow its own items.
void User::Choose(const ControlName& control, const std::string& text) {
  Texts choices = window()[control].items;
  if (window()[control].kind == ControlKind::Sheet) {
    for (const Control& tab : window()[control].children) choices.push_back(tab.text);
  }
  const auto choice = std::ranges::find(choices, text);
  if (choice == choices.end()) throw std::logic_error{control.text + " doesn't offer " + text};
  Send({.kind = Event::Kind::Chosen,
        .control = Reach(control),
        .number = static_cast<int>(choice - choices.begin())});
}

// Sends the state wanted, not a toggle: ticking a ticked box sends 1 again.
void User::Tick(const ControlName& check_box, bool on) {
  Send({.kind = Event::Kind::Chosen, .control = Reach(check_box), .number = on ? 1 : 0});
}

void User::Hit(KeyCode key) { Send({.kind = Event::Kind::Key, .key = key}); }

void User::Keys(const std::string& characters) {
  for (const char character : characters)
    Send({.kind = Event::Kind::Character, .text = {character}});
}

void User::ClickRow(const ControlName& list, int row) {
  Send({.kind = Event::Kind::RowClicked, .control = Reach(list), .number = row});
}

// The text is read before the press, since afterwards another window may be on top.
std::string User::Dismiss(const ControlName& button) {
  std::string text = Shown("?Message");
  Press(button);
  return text;
}

std::string User::focus() const { return window().focus() ? window().focus()->name : ""; }

// A negative choice means that nothing is chosen and gives "". With the items "No" and "Porc",
// choice 1 gives "Porc".
std::string User::Shown(const ControlName& name) const {
  const Control& control = window()[name];
  if (control.items.empty()) return control.text;
  return control.choice < 0 ? "" : control.items[static_cast<std::size_t>(control.choice)];
}

Texts User::Rows(const ControlName& list) const {
  Texts rows;
  for (const Texts& cells : window()[list].page.rows) rows.push_back(Join(cells, "|"));
  return rows;
}

Texts User::Codes(const ControlName& list) const {
  Texts codes;
  for (const Texts& cells : window()[list].page.rows) codes.push_back(cells.front());
  return codes;
}

// No highlight, a negative row, gives ""; a row beyond the page throws.
std::string User::Highlighted(const ControlName& list) const {
  const int row = window()[list].page.highlight;
  return row < 0 ? "" : Codes(list).at(static_cast<std::size_t>(row));
}

// Opens nothing: it records the path and answers with the result that the test has set.
int User::OpenFile(const std::string& path) {
  opened_files.push_back(path);
  return open_file_result;
}

// Replaces whatever rows the screen had. The order of the letters doesn't matter: "vi" stores
// true, false, false, true for i, c, d and v.
void ScreenTest::Grant(const std::string& security_name, const std::string& rights) {
  const auto has = [&](char right) { return rights.find(right) != std::string::npos; };
  Query("DELETE FROM DER WHERE PROCESO = " + FNSQLFMT(security_name));
  Add(DER::Record.fields(),
      {{KRW::APLICACION, security_name, KRW::GRUPO, 1, has('i'), has('c'), has('d'), has('v')}});
}

// Grant comes first to make sure that there is a row, as the update alone would change nothing
// without one.
void ScreenTest::RefuseAccess(const std::string& security_name) {
  Grant(security_name, "");
  Query("UPDATE DER SET ACCESO = 0 WHERE PROCESO = " + FNSQLFMT(security_name));
}

// The first character of the rule and the rest go to separate columns: "2D" becomes "2" and "D".
// An empty rule throws.
void ScreenTest::SecureControl(const std::string& security_name, const std::string& control,
                               const std::string& rule) {
  Query("DELETE FROM SPR WHERE PROCESO = " + FNSQLFMT(security_name));
  Add(SPR::Record.fields(), {{KRW::APLICACION, security_name, "1"}});
  Add(SCC::Record.fields(),
      {{KRW::APLICACION, security_name, control, KRW::GRUPO, rule.substr(0, 1), rule.substr(1)}});
}

// The row of SFC is added only when missing, so several calls can set different flags on one
// field. The row of SFL is only updated and must exist already.
void ScreenTest::SecureField(const std::string& prefix, const std::string& control,
                             const std::string& flag, const std::string& value) {
  const std::string of_table = " WHERE ARCHIVO = " + FNSQLFMT(prefix);
  const std::string of_field = of_table + " AND NOMBRECAMPO = " + FNSQLFMT(control);
  Query("UPDATE SFL SET SFLSEGC = '1'" + of_table);
  if (Query("SELECT 1 FROM SFC" + of_field).empty()) Add(SFC::Record.fields(), {{prefix, control}});
  Query("UPDATE SFC SET " + flag + " = " + FNSQLFMT(value) + of_field);
}

// Deletes the conditions of all users for the table code, not just those of the signed-on one.
void ScreenTest::RestrictSelfService(const std::string& table_code, const std::string& condition) {
  Query("DELETE FROM SSV WHERE TABLA = " + FNSQLFMT(table_code));
  Query("INSERT INTO SSV VALUES (" + FNSQLFMT(GLO::USUARIO) + ", " + FNSQLFMT(table_code) + ", " +
        FNSQLFMT(condition) + ")");
}

void ScreenTest::SetVariable(const std::string& code, const std::string& value) {
  Query("DELETE FROM VSV WHERE CODIGO = " + FNSQLFMT(code));
  Add({VSV::CODIGO, VSV::VALOR}, {{code, value}});
}

}  // namespace nomina
