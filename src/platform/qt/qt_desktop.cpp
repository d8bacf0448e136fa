#include "platform/qt/qt_desktop.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTreeView>
#include <algorithm>
#include <span>

namespace nomina {
namespace {

constexpr int kPatienceMs = 500;

void BringForward(WindowView& view) {
  view.raise();
  view.activateWindow();
}

// Delivers the layout requests that showing a window posts, and those that they post in turn, so
// that the window is first painted laid out. Left to the event loop, each level of nesting waits
// for a turn of its own, and a tab widget's, among the last, has the window painted again.
void LayOutNow() {
  struct Counter : QObject {
    int delivered = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      delivered += static_cast<int>(event->type() == QEvent::LayoutRequest);
      return false;
    }
  } counter;
  qApp->installEventFilter(&counter);
  constexpr int kDeepest = 32;
  for (int level = 0; level < kDeepest; ++level) {
    counter.delivered = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (counter.delivered == 0) break;
  }
  qApp->removeEventFilter(&counter);
}

// The columns of the file chooser's details.
enum FileColumn { kSize = 1, kType = 2, kModified = 3 };

// The file chooser's own model writes sizes and dates in the system's language. Here they are
// written in Spanish, the dates as the rest of the program writes them, whatever that language.
class SpanishFileDetails : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
    const QFileInfo file = files->fileInfo(mapToSource(index));
    if (index.column() == kSize && file.isFile()) return QLocale{}.formattedDataSize(file.size());
    if (index.column() == kModified) return QLocale{}.toString(file.lastModified(), kWhen);
    return QIdentityProxyModel::data(index, role);
  }

 private:
  static constexpr QStringView kWhen = u"dd.MM.yyyy HH:mm";
};

}  // namespace

QtDesktop::QtDesktop() {
  catch_up_.setSingleShot(true);
  catch_up_.callOnTimeout([this] { CatchUp(); });
  sweep_.setSingleShot(true);
  sweep_.setInterval(1000);
  sweep_.callOnTimeout([this] { Sweep(); });
  qApp->installEventFilter(this);
}

QtDesktop::~QtDesktop() { EndScreens(); }

void QtDesktop::Launch(std::function<void()> screen,
                       std::function<void(const std::string&)> ended) {
  Task& task = tasks_.emplace_back();
  task.thread = std::make_unique<ScreenThread>(std::move(screen), *this);
  task.ended = std::move(ended);
  Hand(task, {});
}

void QtDesktop::EndScreens() {
  const QScopedValueRollback no_events{busy_, true};
  std::exchange(tasks_, {}).clear();
}

void QtDesktop::Hand(Task& task, Event event) {
  // Without a pause between slices of long work, the user's keys and clicks never get a turn.
  const int pause_ms = event.kind == Event::Kind::Idle ? 2 : 0;
  std::string failure;
  {
    const QScopedValueRollback no_events{busy_, true};
    QElapsedTimer waited;
    waited.start();
    bool shown_busy = false;
    try {
      task.thread->Hand(std::move(event), [&] {
        if (waited.hasExpired(kPatienceMs) && !std::exchange(shown_busy, true)) {
          QApplication::setOverrideCursor(Qt::WaitCursor);
          if (task.top() != nullptr) task.top()->ShowBusy();
        }
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      });
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (shown_busy) QApplication::restoreOverrideCursor();
    Draw(task);
  }
  catch_up_.start(pause_ms);
  if (task.thread->finished() && task.ended) task.ended(failure);
}

void QtDesktop::Draw(Task& task) {
  const std::vector<const Window*>& windows = task.thread->windows();
  const WindowView* top_before = task.top();
  std::size_t kept = 0;
  while (kept < std::min(windows.size(), task.views.size()) &&
         windows[kept]->serial() == task.views[kept]->serial()) {
    task.views[kept]->Show(*windows[kept]);
    ++kept;
  }
  for (; task.views.size() > kept; task.views.pop_back()) {
    task.closed.push_back(std::move(task.views.back()));
  }
  for (const Window* window : std::span{windows}.subspan(kept)) {
    const auto send = [this, &task, serial = window->serial()](Event event) {
      if (busy_ || task.top() == nullptr || task.top()->serial() != serial) return;
      Hand(task, std::move(event));
    };
    task.views.push_back(std::make_unique<WindowView>(*window, send, task.top()));
    task.top()->show();
    LayOutNow();
  }
  // The keyboard moves on before a window goes, so that no key falls between the two.
  if (task.top() != nullptr && task.top() != top_before) BringForward(*task.top());
  for (const auto& view : task.closed) view->hide();
  if (!task.closed.empty() || task.thread->finished()) sweep_.start();
}

void QtDesktop::CatchUp() {
  if (busy_) return;  // It is asked for again when the screen comes to rest.
  for (Task& task : tasks_) {
    if (task.top() == nullptr || task.top()->CatchUp()) continue;
    if (task.thread->windows().back()->wants_idle) Hand(task, {Event::Kind::Idle});
  }
}

void QtDesktop::Sweep() {
  if (busy_) return sweep_.start();
  for (Task& task : tasks_) std::exchange(task.closed, {}).clear();
  tasks_.remove_if([](const Task& task) { return task.thread->finished(); });
}

QtDesktop::Task* QtDesktop::TaskOf(const WindowView& view) {
  const auto is_view = [&](const auto& each) { return each.get() == &view; };
  const auto task = std::ranges::find_if(tasks_, [&](const Task& each) {
    return std::ranges::any_of(each.views, is_view) || std::ranges::any_of(each.closed, is_view);
  });
  return task == tasks_.end() ? nullptr : &*task;
}

bool QtDesktop::eventFilter(QObject* target, QEvent* event) {
  const bool matters = event->isInputEvent() || event->type() == QEvent::Resize ||
                       event->type() == QEvent::WindowActivate || event->type() == QEvent::FocusIn;
  if (!matters || !target->isWidgetType() || busy_) return false;
  const auto& widget = static_cast<const QWidget&>(*target);
  const auto* view = dynamic_cast<const WindowView*>(widget.window());
  Task* task = view == nullptr ? nullptr : TaskOf(*view);
  if (task == nullptr) return false;

  if (event->type() == QEvent::ShortcutOverride) {
    // Alt and a letter is the screen's to interpret, in order with the other keys.
    event->accept();
    return true;
  }
  return view == task->top() ? FilterForTop(*task, widget, *event)
                             : FilterForCovered(*task, *event);
}

bool QtDesktop::FilterForTop(Task& task, const QWidget& target, QEvent& event) {
  const WindowView* view = task.top();
  switch (event.type()) {
    case QEvent::KeyPress: {
      // A key comes first from the widget with the focus, and was given its meaning then or left
      // to that widget. One that the widget declines comes again from each widget around it, by
      // when the focus may have moved: Enter in the calendar's year takes the year and moves on
      // to the days, and must not then also accept the calendar.
      if (const QWidget* focus = view->focusWidget(); focus != nullptr && &target != focus) {
        return false;
      }
      std::optional<Event> meaning = view->EventOf(static_cast<QKeyEvent&>(event));
      if (meaning) Hand(task, std::move(*meaning));
      return meaning.has_value();
    }
    case QEvent::MouseButtonPress:
      if (const int control = view->TypedControlAt(&target); control >= 0) {
        Hand(task, {Event::Kind::Focused, control});
        // A number stays selected: typing before its "0" would make it ten times as large.
        const auto* entry = qobject_cast<const QLineEdit*>(&target);
        const bool is_number = entry != nullptr && entry->alignment().testFlag(Qt::AlignRight);
        return is_number || task.top() != view || view->TypedControlAt(&target) >= 0;
      }
      return false;
    case QEvent::FocusIn: {
      // The screen moves the focus only while it draws. Any other move is the user's, made by a
      // screen reader or voice control, unless it only gives back the focus that a window had.
      const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
      const bool gives_back =
          reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
      if (const int control = view->ControlAt(&target); control >= 0 && !gives_back) {
        Hand(task, {Event::Kind::Focused, control});
      }
      return false;
    }
    case QEvent::Wheel:  // A value must not change because the wheel passed over it.
      return qobject_cast<const QComboBox*>(&target) ||
             qobject_cast<const QAbstractSpinBox*>(&target);
    case QEvent::Resize: catch_up_.start(0); return false;
    default: return false;
  }
}

// A window is modal to its caller alone. Qt's own modality would drop the keys that were typed
// before the new window had the keyboard; here they go on to it.
bool QtDesktop::FilterForCovered(const Task& task, QEvent& event) {
  WindowView* top = task.top();
  if (top != nullptr && event.type() == QEvent::KeyPress) {
    const std::unique_ptr<QEvent> key{event.clone()};
    QApplication::sendEvent(top->focusWidget() != nullptr ? top->focusWidget() : top, key.get());
  }
  if (top != nullptr &&
      (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::WindowActivate)) {
    BringForward(*top);
  }
  return event.isInputEvent() && event.type() != QEvent::MouseButtonRelease;
}

void QtDesktop::SetClipboard(const std::string& text) {
  QApplication::clipboard()->setText(Qs(text));
}

int QtDesktop::OpenFile(const std::string& path) {
  const QFileInfo file{Qs(path)};
  if (!file.exists()) return kFileNotFound;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))
             ? kOpened
             : kNoAssociation;
}

std::optional<std::string> QtDesktop::ChooseFile(const FileChoice& choice) {
  QStringList filters;
  for (const FileMask& mask : choice.masks)
    filters += Qs(mask.description + " (" + mask.pattern + ")");
  QFileDialog dialog{
      QApplication::activeWindow(), Qs(choice.title), Qs(choice.start), filters.join(";;")};
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFileMode(choice.must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setAcceptMode(choice.must_exist ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // The system's own chooser would speak the system's language.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new SpanishFileDetails{&dialog});
  // Room for whole sizes, types and dates, which the dialog's first size would cut short.
  if (auto* details = dialog.findChild<QTreeView*>()) {
    const QFontMetrics font = details->fontMetrics();
    const auto widen = [header = details->header()](int column, int width) {
      header->resizeSection(column, std::max(header->sectionSize(column), width + 24));
    };
    int widest_size = 0;  // Below 1024 of each unit, the widest is just under it.
    for (const qint64 size : {qint64{1023}, qint64{1048570}, qint64{1073736000}}) {
      widest_size =
          std::max(widest_size, font.horizontalAdvance(QLocale{}.formattedDataSize(size)));
    }
    widen(kSize, widest_size);
    widen(kType, font.horizontalAdvance("hoja de cálculo de Excel 2007"));
    widen(kModified, font.horizontalAdvance("00.00.0000 00:00"));
    // The system names the types, some at greater length; each folder's are known once it is read.
    if (auto* files = qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel())) {
      QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [details] {
        QTimer::singleShot(0, details, [details] {
          const QAbstractItemView& view = *details;  // Where a column's width is public.
          for (const int column : {kSize, kType, kModified}) {
            details->header()->resizeSection(
                column,
                std::max(details->header()->sectionSize(column), view.sizeHintForColumn(column)));
          }
        });
      });
    }
  }
  dialog.resize(dialog.size().expandedTo({880, 480}));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().value(0)).toStdString();
}

// Queued, so that it also works before the event loop has started.
void QtDesktop::EndProgram() {
  QTimer::singleShot(0, this, [] { QApplication::exit(); });
}

}  // namespace nomina
