#pragma once

#include <QTest>
#include <QWidget>

#include "platform/qt/application.h"
#include "support/user.h"

namespace nomina {

// The control that a widget is part of, by its name; "nothing" for none.
std::string ControlOf(const QWidget* widget);
// The control that holds the focus, by its name.
std::string FocusName();

// Real windows and real key events, on an offscreen monitor of 1366×768.
class DesktopTest : public DatabaseTest {
 protected:
  // As the host would: by exported name, asking first for what the screen needs.
  void Launch(std::string_view screen);
  // Launches the screen and takes the first row of whatever the host asks for on its behalf, until
  // the screen's own window is on top. False where it never comes.
  bool LaunchOnTop(std::string_view screen);

  // The window that has the keyboard; null when none is open.
  static QWidget* Active();
  static std::string Title();
  // Keys go to whichever window has the keyboard, without waiting for it to change.
  static void Hit(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  static void Type(const QString& text);
  template <class Widget = QWidget>
  static Widget* Find(const char* control) {
    return Active()->findChild<Widget*>(control);
  }
  // The page that a list draws, each row as its cells joined by "|".
  static Texts Rows(const char* list = "?Browse:1");
  // Whether the status bar, or a message, of the active window says this.
  static bool Says(const QString& text);

  bool ended = false;

 private:
  static bool GoOffscreen();
  const bool offscreen_ = GoOffscreen();

 protected:
  Application application;
};

}  // namespace nomina
