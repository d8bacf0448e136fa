#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/setup.h"
#include "platform/managers/request.h"
#include "platform/window/screen_thread.h"
#include "support/test_database.h"

namespace nomina {

// Plays the user against the window model. Everything applies to the window on top; working a
// control that a real user could not reach throws.
//
// A screen has record buffers of its own thread. To hand it a row or take one from it, do so inside
// the function that is opened: `user.Open([&] { CO2::BRWTMT(); code = TMT::COD_MOTIVO; })`.
class User : public Desktop {
 public:
  // Ends whatever this user had open.
  void Open(const Procedure& screen, Request request = NoRequest);

  // Types over what the control holds and leaves it by Tab.
  void Type(const ControlName& control, const std::string& text);
  // The same without leaving it.
  void Edit(const ControlName& control, const std::string& text);
  void Press(const ControlName& button);
  // An item of a drop list or option, or a tab of a sheet, by its text.
  void Choose(const ControlName& control, const std::string& text);
  void Tick(const ControlName& check_box, bool on = true);
  void Hit(KeyCode key);
  // Characters for a list or a button.
  void Keys(const std::string& characters);
  void ClickRow(const ControlName& list, int row);
  void Send(Event event);
  // Returns the text of the message box on top, and presses that button of it.
  std::string Dismiss(const ControlName& button = "?OK");

  bool done() const { return thread_->finished(); }
  Response response() const { return response_; }
  // The one on top, or the one that many places under it, which shows around the one on top.
  const Window& window(std::size_t under = 0) const;
  // Empty once the screen has ended.
  std::string title() const { return done() ? "" : window().title; }
  // The name of the control with the focus.
  std::string focus() const;
  // What the control shows: its text, or that of its chosen item.
  std::string Shown(const ControlName& control) const;
  bool Sees(const ControlName& control) const { return Window::Visible(window()[control]); }
  bool CanUse(const ControlName& control) const { return Window::Usable(window()[control]); }
  // The page of a list, each row as its cells joined by "|".
  Texts Rows(const ControlName& list = "?Browse:1") const;
  // The first cell of each row, and of the highlighted one.
  Texts Codes(const ControlName& list = "?Browse:1") const;
  std::string Highlighted(const ControlName& list = "?Browse:1") const;

  // The desktop, as the screens find it.
  std::string clipboard;
  Texts opened_files;
  int open_file_result = kOpened;
  std::optional<std::string> file_to_choose;
  bool program_ended = false;

 private:
  void SetClipboard(const std::string& text) override { clipboard = text; }
  int OpenFile(const std::string& path) override;
  std::optional<std::string> ChooseFile(const FileChoice&) override { return file_to_choose; }
  void EndProgram() override { program_ended = true; }

  int Reach(const ControlName& control) const;

  Response response_ = NoResponse;
  std::unique_ptr<ScreenThread> thread_;
};

class ScreenTest : public DatabaseTest {
 protected:
  using DatabaseTest::DatabaseTest;

  // Changes the rights of the signed-on user's group on one screen; "icdv" gives all four.
  static void Grant(const std::string& security_name, const std::string& rights);
  static void RefuseAccess(const std::string& security_name);
  // A rule of control security for that group: "1 " hides, "1D" disables, "2D" does on a change.
  static void SecureControl(const std::string& security_name, const std::string& control,
                            const std::string& rule);
  // A rule of field security for all groups: `flag` is a column of SFC, such as "SFCNV".
  static void SecureField(const std::string& prefix, const std::string& control,
                          const std::string& flag, const std::string& value = "1");
  // The signed-on user's self-service condition for a table code.
  static void RestrictSelfService(const std::string& table_code, const std::string& condition);
  static void SetVariable(const std::string& code, const std::string& value);

  User user;
};

}  // namespace nomina
