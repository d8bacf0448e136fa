/*
 * Plays the user at the keyboard: it opens a database, signs on, launches a screen and sends it
 * keys, text and scroll bar moves. Each action finds the active window afresh through window() and
 * then drains the event queue with Settle, so a caller can time it as a whole. A screen has to be
 * opened before any other action, or window() gives up after 1,000 tries and throws.
 */
#include "bench/clerk.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "host/setup.h"
#include "module/qvco2.h"
#include "platform/database/sqlite/sqlite_connection.h"
#include "platform/managers/request.h"

namespace nomina {
namespace {

// A change may post a new layout, that a new page, and that a repaint.
void Settle() {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

}  // namespace

Clerk::Clerk(Application& application, const std::filesystem::path& file)
    : application_{application}, database_{OpenSqlite(file)} {
  if (!SignOn("BENCH")) throw std::runtime_error{"Start the benchmark through bench/run"};
}

void Clerk::Open(std::string_view screen) {
  application_.Launch([screen] { Call(QVCO2::FindScreen(screen)->procedure); });
  Settle();
}

void Clerk::Close() {
  application_.Quit();
  application_.Run();
}

void Clerk::Hit(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window().windowHandle(), key, modifiers);
  Settle();
}

void Clerk::Paste(const QString& text) {
  // The cast is to a reference, so it throws when the focus is on something other than a line
  // edit.
  auto& entry = dynamic_cast<QLineEdit&>(*window().focusWidget());
  entry.selectAll();
  entry.insert(text);
  Settle();
}

void Clerk::DragThumb(double way) {
  for (QScrollBar* bar : window().findChildren<QScrollBar*>()) {
    if (!bar->isVisible() || bar->orientation() != Qt::Vertical) continue;
    // Pressed, moved and released as a mouse would do it, so the release is signalled too. With a
    // maximum of 1,000, a way of 0.5 stops at 500.
    bar->setSliderDown(true);
    bar->setSliderPosition(static_cast<int>(way * bar->maximum()));
    bar->setSliderDown(false);
    return Settle();
  }
  throw std::runtime_error{"The window has no scroll bar"};
}

void Clerk::WaitFor(const char* control) {
  while (window().findChild<QWidget*>(control) == nullptr) Settle();
}

QWidget& Clerk::window() const {
  // A new window may take a moment more to get the keyboard.
  for (int tries = 0; tries < 1000 && QApplication::activeWindow() == nullptr; ++tries) Settle();
  if (QApplication::activeWindow() == nullptr) throw std::runtime_error{"No window is open"};
  return *QApplication::activeWindow();
}

int Clerk::RowsOnPage() const { return window().findChild<QTableView*>()->model()->rowCount(); }

}  // namespace nomina
