// The random user of tests/faults again, for what the drawing layer adds: real keys and clicks, on
// two screens that are open at once.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "desktop/desktop_fixture.h"
#include "module/qvco2.h"
#include "support/chance.h"

namespace nomina {
namespace {

constexpr Qt::Key kKeys[] = {
    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Insert, Qt::Key_Delete,
    Qt::Key_Up,    Qt::Key_Down,    Qt::Key_Right,  Qt::Key_End,    Qt::Key_PageDown,
    Qt::Key_Space, Qt::Key_S,       Qt::Key_B,      Qt::Key_1,      Qt::Key_F11};
constexpr Qt::KeyboardModifier kHeld[] = {
    Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,
    Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};

QWidgetList OpenWindows() {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
  std::ranges::stable_sort(windows, {}, &QWidget::windowTitle);
  return windows;
}

void Fiddle(QWidget& window, Chance& chance) {
  const QPoint place{chance.Below(window.width()), chance.Below(window.height())};
  switch (chance.Below(8)) {
    case 0: return window.resize(place.x() * 2, place.y() * 2);
    case 1: return QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, place);
    case 2: return QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, place);
    case 3:
      return QTest::mouseClick(window.windowHandle(), Qt::LeftButton, chance.Pick(kHeld), place);
    default: return QTest::keyClick(window.windowHandle(), chance.Pick(kKeys), chance.Pick(kHeld));
  }
}

using RandomKeys = DesktopTest;

TEST_F(RandomKeys, BreakNothingWithTwoScreensOpen) {
  AddSampleCompany();
  Chance chance{"keys", folder.path()};
  QTimer leave_nested_loops;  // Those of Qt's own menus and of the file dialog.
  leave_nested_loops.callOnTimeout([] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
      dialog->reject();
  });
  leave_nested_loops.start(20);

  const auto screens = QVCO2::ExportedScreens();
  for (std::size_t first = 0; first < screens.size(); first += 2) {
    Launch(screens[first].name);
    Launch(screens[(first + 1) % screens.size()].name);
    for (int step = 0; step < Chance::Steps() / 10 && !OpenWindows().empty(); ++step) {
      Fiddle(*chance.Pick(OpenWindows()), chance);
      QApplication::processEvents();
    }
    application.Quit();
    application.Run();
  }
}

}  // namespace
}  // namespace nomina
