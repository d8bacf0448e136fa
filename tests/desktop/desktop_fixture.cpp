/*
 * Drives real application windows for the tests: a screen is launched by name, pending events are
 * pumped, and keys then go to whichever window is active. Active() pumps events before it looks,
 * so a helper that goes through it sees the outcome of the keys before it. Says() reads the active
 * window as it stands, without pumping.
 */
#include "desktop/desktop_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <algorithm>

#include "host/menus.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

void Settle() {
  // Handling one event can post others, as when a key opens a window, so a single pass may not be
  // enough.
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

}  // namespace

std::string ControlOf(const QWidget* widget) {
  // The focus may be on an inner part of a control, so this climbs the parents to the nearest name
  // that starts with "?".
  for (const QWidget* each = widget; each != nullptr; each = each->parentWidget()) {
    if (each->objectName().startsWith('?')) return each->objectName().toStdString();
  }
  return "nothing";
}

std::string FocusName() { return ControlOf(QApplication::focusWidget()); }

bool DesktopTest::GoOffscreen() {
  // That platform remarks on every request that only a window manager could grant.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support")) std::cerr << text.toStdString() << '\n';
  });
  // Qt reads this when its application object is created; offscreen_ is declared before
  // application in the class, so that it is set by then.
  return qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
}

void DesktopTest::Launch(std::string_view screen) {
  ended = false;
  application.Launch([screen] { Open(*QVCO2::FindScreen(screen)); },
                     [this](const std::string& failure) {
                       // An empty text is a normal end. Any other fails the test, but still counts
                       // as ended, so LaunchOnTop() stops asking.
                       EXPECT_EQ(failure, "");
                       ended = true;
                     });
  Settle();
}

bool DesktopTest::LaunchOnTop(std::string_view screen) {
  const auto on_top = [&] { return SameText(Active()->objectName().toStdString(), screen); };
  Launch(screen);
  // The bound of eight keeps a screen that never comes on top from looping for ever.
  for (int asked = 0; asked < 8 && !ended && !on_top(); ++asked) Hit(Qt::Key_Return);
  return !ended && on_top();
}

QWidget* DesktopTest::Active() {
  Settle();
  QWidget* window = QApplication::activeWindow();
  return window != nullptr && window->isVisible() ? window : nullptr;
}

std::string DesktopTest::Title() { return Active() ? Active()->windowTitle().toStdString() : ""; }

void DesktopTest::Hit(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Active()->windowHandle(), key, modifiers);
}

void DesktopTest::Type(const QString& text) {
  for (const QChar letter : text) {
    // The key code comes from the capital, the text from the letter as given: "x" is sent as Key_X
    // with the text "x".
    QTest::sendKeyEvent(QTest::Click, Active()->windowHandle(),
                        static_cast<Qt::Key>(letter.toUpper().unicode()), QString{letter}, {});
  }
}

bool DesktopTest::Says(const QString& text) {
  const QList labels = QApplication::activeWindow()->findChildren<QLabel*>();
  return std::ranges::any_of(labels, [&](const QLabel* label) { return label->text() == text; });
}

Texts DesktopTest::Rows(const char* list) {
  const QAbstractItemModel& model = *Find(list)->findChild<QTableView*>()->model();
  Texts rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    Texts cells;
    for (int column = 0; column < model.columnCount(); ++column) {
      cells.push_back(model.index(row, column).data().toString().toStdString());
    }
    rows.push_back(Join(cells, "|"));
  }
  return rows;
}

}  // namespace nomina
