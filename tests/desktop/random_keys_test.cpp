// The random user of tests/faults again, for what the drawing layer adds: real keys, clicks and
// pastes, on two screens that are open at once.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <ranges>

#include "desktop/clipboard.h"
#include "desktop/desktop_fixture.h"
#include "module/qvco2.h"
#include "support/chance.h"

namespace nomina {
namespace {

constexpr Qt::Key kKeys[] = {
    Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Insert,   Qt::Key_Delete, Qt::Key_Up,
    Qt::Key_Down, Qt::Key_Right,   Qt::Key_End,    Qt::Key_PageDown, Qt::Key_Space,  Qt::Key_S,
    Qt::Key_B,    Qt::Key_1,       Qt::Key_F11,    Qt::Key_F12};
constexpr Qt::KeyboardModifier kHeld[] = {
    Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,
    Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};

QWidgetList OpenWindows() {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
  std::ranges::stable_sort(windows, {}, &QWidget::windowTitle);
  return windows;
}

// As QTest's own, but each event goes only to a window that is still there: the events that each
// press delivers may be the timer's, which closes a menu of Qt's own, and so deletes it.
void KeyClick(QWindow* window, Qt::Key key, Qt::KeyboardModifiers held = {}) {
  const QPointer alive{window};
  const char ascii = QTest::keyToAscii(key);
  const QString text = ascii != 0 ? QString{QChar::fromLatin1(ascii)} : QString{};
  const std::pair<Qt::KeyboardModifier, Qt::Key> modifiers[] = {
      {Qt::ShiftModifier, Qt::Key_Shift},
      {Qt::ControlModifier, Qt::Key_Control},
      {Qt::AltModifier, Qt::Key_Alt}};
  const auto send = [&](bool press, Qt::Key code, Qt::KeyboardModifiers state, const QString& as) {
    if (alive) QTest::simulateEvent(window, press, code, state, as, false);
  };
  Qt::KeyboardModifiers down;
  for (const auto& [modifier, code] : modifiers) {
    if (!held.testFlag(modifier)) continue;
    send(true, code, down, {});
    down |= modifier;
  }
  send(true, key, held, text);
  send(false, key, held, text);
  for (const auto& [modifier, code] : modifiers | std::views::reverse) {
    if (held.testFlag(modifier)) send(false, code, down, {});
  }
}

// The release goes only to a window that is still there.
void MouseClick(QWindow* window, Qt::MouseButton button, Qt::KeyboardModifiers held, QPoint place) {
  const QPointer alive{window};
  QTest::mousePress(window, button, held, place);
  if (alive) QTest::mouseRelease(window, button, held, place);
}

// What a clerk may have copied from anywhere: long texts, letters that no field can store, letters
// written as a base and a combining mark, or nothing at all.
QMimeData* Clipboard(Chance& chance) {
  const QString texts[] = {
      QString::fromStdString(chance.Text()),
      QString::fromUtf8("Línea uno\r\nLínea dos\n").repeated(400),
      (QString::fromUtf8("😀 € ᾯ 円 e\u0301 \t") + QChar{0}).repeated(chance.Below(40) + 1),
      QString(9'000, 'x'),
  };
  if (chance.OneIn(5)) return new Orphaned;
  auto* data = new QMimeData;
  if (!chance.OneIn(5)) data->setText(chance.Pick(texts));
  return data;
}

// Brings forward each tab that the widget lies on, as a click on the tab would.
void BringForward(QWidget* widget) {
  for (QWidget* page = widget; page->parentWidget() != nullptr; page = page->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) {
      if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
    }
  }
  QApplication::processEvents();
}

// The entries and text boxes of the window, on whichever tab they are.
std::vector<QPointer<QWidget>> Typed(QWidget& window) {
  std::vector<QPointer<QWidget>> typed;
  for (QWidget* each : window.findChildren<QWidget*>()) {
    const bool takes_text =
        qobject_cast<QLineEdit*>(each) != nullptr || qobject_cast<QPlainTextEdit*>(each) != nullptr;
    if (takes_text && each->isEnabled()) typed.emplace_back(each);
  }
  return typed;
}

// Clicks into the entry or text box and pastes, by one key or the other.
void Paste(QWidget& window, const QPointer<QWidget>& target, Chance& chance) {
  // The screen may close the window, or bring another forward, at each step.
  const QPointer held{&window};
  if (target.isNull()) return;
  BringForward(target);
  if (target.isNull() || !target->isVisible()) return;
  auto* box = qobject_cast<QPlainTextEdit*>(target);
  QTest::mouseClick(box != nullptr ? box->viewport() : target.data(), Qt::LeftButton, {}, {4, 4});
  QGuiApplication::clipboard()->setMimeData(Clipboard(chance));
  if (held.isNull() || !held->isVisible()) return;
  if (chance.OneIn(2)) {
    KeyClick(held->windowHandle(), Qt::Key_V, Qt::ControlModifier);
  } else {
    KeyClick(held->windowHandle(), Qt::Key_Insert, Qt::ShiftModifier);
  }
}

void Paste(QWidget& window, Chance& chance) {
  const std::vector typed = Typed(window);
  if (!typed.empty()) Paste(window, chance.Pick(typed), chance);
}

// Once into each entry and text box of a window that was not met before.
void PasteIntoEach(std::vector<QPointer<QWidget>>& met, Chance& chance) {
  for (QWidget* window : OpenWindows()) {
    const auto is_window = [&](const QPointer<QWidget>& each) { return each == window; };
    if (std::ranges::any_of(met, is_window)) continue;
    met.emplace_back(window);
    for (const QPointer<QWidget>& target : Typed(*window)) {
      if (QApplication::activeWindow() != window) break;  // A message came up.
      Paste(*window, target, chance);
    }
  }
}

void Fiddle(QWidget& window, Chance& chance) {
  // A window resized to nothing, as case 0 may leave one, is clicked at its corner.
  const QPoint place{
      chance.Below(std::max(window.width(), 1)), chance.Below(std::max(window.height(), 1))};
  QWindow* handle = window.windowHandle();
  switch (chance.Below(9)) {
    case 0: return window.resize(place.x() * 2, place.y() * 2);
    case 1: return MouseClick(handle, Qt::RightButton, {}, place);
    case 2:
      if (window.windowType() == Qt::Popup) return MouseClick(handle, Qt::LeftButton, {}, place);
      return QTest::mouseDClick(handle, Qt::LeftButton, {}, place);
    case 3: return MouseClick(handle, Qt::LeftButton, chance.Pick(kHeld), place);
    case 4: return Paste(window, chance);
    default: return KeyClick(handle, chance.Pick(kKeys), chance.Pick(kHeld));
  }
}

class RandomKeys : public DesktopTest {
 protected:
  void DefineSecurity() {
    if (Active() == nullptr) return;
    Hit(Qt::Key_F12, Qt::AltModifier);
    if (QWidget* yes = Active() ? Find("?Yes") : nullptr) QTest::mouseClick(yes, Qt::LeftButton);
  }
};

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
    // Now and then with the security dialog of the second in front, for its help text.
    if (chance.OneIn(3)) DefineSecurity();
    std::vector<QPointer<QWidget>> met;
    for (int step = 0; step < Chance::Steps() / 10 && !OpenWindows().empty(); ++step) {
      PasteIntoEach(met, chance);
      if (OpenWindows().empty()) break;
      Fiddle(*chance.Pick(OpenWindows()), chance);
      QApplication::processEvents();
    }
    application.Quit();
    application.Run();
  }
}

// A window that the user has made as small as it goes still takes clicks and keys, at its corner.
TEST_F(RandomKeys, FiddleWithAWindowResizedToNothing) {
  Chance chance{"nothing", folder.path()};
  Launch("CO2:BRWTMT");
  for (int step = 0; step < 100 && !OpenWindows().empty(); ++step) {
    QWidget& window = *OpenWindows().front();
    window.resize(0, 0);
    Fiddle(window, chance);
    QApplication::processEvents();
  }
  application.Quit();
  application.Run();
}

}  // namespace
}  // namespace nomina
