#include "platform/qt/control_view.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>

#include "platform/qt/accessibility.h"
#include "platform/qt/icons.h"
#include "platform/qt/list_view.h"
#include "platform/qt/picture_loader.h"

namespace nomina {
namespace {

// Room for so many characters. Short texts are mostly codes, in capitals.
int WidthOf(const Control& control, const QWidget& widget, std::size_t at_most) {
  const QFontMetrics font = widget.fontMetrics();
  const int count = static_cast<int>(std::min(control.width, at_most));
  const int capitals = control.numeric ? 0 : std::min(count, 4);
  return capitals * font.horizontalAdvance('M') + (count - capitals) * font.horizontalAdvance('0');
}

// `left_out`: the letters that were cut from what the user typed or pasted.
Event Edited(const QString& text, int left_out = 0) {
  return {.kind = Event::Kind::Edited, .text = text.toStdString(), .number = left_out};
}

// Letters as a field stores them, one for each character: an emoji is one, not two halves.
int Letters(QStringView text) { return static_cast<int>(text.toUcs4().size()); }

struct Admitted {
  QString text;
  int left_out = 0;
};

// What of `incoming` fits in `room` letters (none: no limit). A letter written as a base and a
// combining mark, as some systems paste "é", is composed first, so that it counts and is stored as
// one; and the cut falls between whole letters, never within one.
Admitted Admit(const QString& incoming, std::optional<int> room) {
  Admitted admitted{incoming.normalized(QString::NormalizationForm_C)};
  const int letters = Letters(admitted.text);
  if (!room || letters <= *room) return admitted;
  QTextBoundaryFinder graphemes{QTextBoundaryFinder::Grapheme, admitted.text};
  qsizetype end = 0;
  int kept = 0;
  for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
    const int with_next = kept + Letters(QStringView{admitted.text}.sliced(end, next - end));
    if (with_next > *room) break;
    kept = with_next;
    end = next;
  }
  admitted.text.truncate(end);
  admitted.left_out = letters - kept;
  return admitted;
}

// Whether the key puts a letter in, rather than acting. AltGr, which puts letters in, is Control
// and Alt together on some systems.
bool Types(const QKeyEvent& key) {
  const QString text = key.text();
  const bool line_break = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers held = key.modifiers();
  const bool shortcut = held.testFlag(Qt::ControlModifier) && !held.testFlag(Qt::AltModifier);
  return !text.isEmpty() && (text.front().isPrint() || line_break) && !shortcut;
}

// A limit of letters that cuts what comes in before Qt inserts it. Cutting afterwards, from within
// Qt's own edit, would rewrite the whole text: that empties the undo history, and while Qt is still
// inserting it is not safe. What is already there is never cut, however long it is.
class Limit {
 public:
  int length = 0;              // 0 is no limit.
  int left_out = 0;            // Cut since the screen was last told.
  std::function<void()> told;  // Tells the screen; called when a cut left the text unchanged.

  // `letters`: the text's own, but for those that the insertion replaces.
  Admitted Admit(const QString& incoming, int letters) {
    Admitted admitted = nomina::Admit(
        incoming, length > 0 ? std::optional{std::max(0, length - letters)} : std::nullopt);
    left_out += admitted.left_out;
    return admitted;
  }
  // After an insertion that may have changed nothing, and so gave the screen no word of the cut.
  void Tell() {
    if (left_out > 0 && told) told();
  }
};

// The paste of a standard menu, which Qt names in newer versions and writes with its shortcut in
// all.
bool IsPaste(const QAction& action) {
  const QString shortcut = QKeySequence{QKeySequence::Paste}.toString(QKeySequence::NativeText);
  return action.objectName() == u"edit-paste" || action.text().section(u'\t', 1) == shortcut;
}

// The letters of `text` that an input method's commit takes the place of: the selection from `from`
// to `to`, which any input removes first, and then the span that the method names around the
// cursor, as one that turns the letter before it into another does.
int ReplacedByCommit(const QString& text, qsizetype from, qsizetype to,
                     const QInputMethodEvent& commit) {
  QString rest = text;
  rest.remove(from, to - from);
  const qsizetype start = std::clamp<qsizetype>(from + commit.replacementStart(), 0, rest.size());
  const qsizetype end =
      std::clamp<qsizetype>(start + commit.replacementLength(), start, rest.size());
  return Letters(text) - Letters(rest) + Letters(QStringView{rest}.sliced(start, end - start));
}

// What an input method commits (a dead key, a compose key, an on-screen keyboard, a method for
// Chinese or Japanese) is cut as a paste is, before Qt takes it. Its composition, which is only
// shown until it is committed, is left to Qt as it came. Nothing when the commit goes in whole.
std::unique_ptr<QInputMethodEvent> CutCommit(const QInputMethodEvent& event, Limit& limit,
                                             const QString& text, qsizetype from, qsizetype to) {
  const QString& commit = event.commitString();
  if (commit.isEmpty()) return nullptr;
  const Admitted admitted =
      limit.Admit(commit, Letters(text) - ReplacedByCommit(text, from, to, event));
  if (admitted.left_out == 0 && admitted.text == commit) return nullptr;
  auto cut = std::make_unique<QInputMethodEvent>(event.preeditString(), event.attributes());
  cut->setCommitString(admitted.text, event.replacementStart(), event.replacementLength());
  return cut;
}

// Where what comes in at `from` takes the place of the text before it: an accent that comes alone,
// as an on-screen keyboard types one after its letter, composes with that letter as a paste's own
// accents do, so that "e" and then U+0301 are one "é". `from` itself where nothing composes.
qsizetype ComposedFrom(const QString& text, qsizetype from, const QString& incoming) {
  if (from == 0 || incoming.isEmpty() || !incoming.front().isMark()) return from;
  QTextBoundaryFinder graphemes{QTextBoundaryFinder::Grapheme, text};
  graphemes.setPosition(from);
  const qsizetype start = std::max<qsizetype>(graphemes.toPreviousBoundary(), 0);
  const QString letter = text.sliced(start, from - start);
  return (letter + incoming).normalized(QString::NormalizationForm_C).startsWith(letter)
             ? from
             : start;
}

// A line of text. Its pastes come by key, by its menu, by the middle button or by dropping.
class LineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  Limit limit;

 protected:
  void keyPressEvent(QKeyEvent* key) override {
    if (key->matches(QKeySequence::Paste)) return Paste(QClipboard::Clipboard);
    if (isReadOnly() || !Types(*key)) return QLineEdit::keyPressEvent(key);
    const QString typed = WithLetterBefore(key->text());
    const Admitted admitted = limit.Admit(typed, Replaced());
    if (admitted.left_out == 0 && admitted.text == key->text())
      return QLineEdit::keyPressEvent(key);
    Insert(admitted.text);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
      if (!IsPaste(*action)) continue;
      QObject::disconnect(action, &QAction::triggered, this, nullptr);
      QObject::connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool pastes_selection =
        event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection();
    if (!pastes_selection) return QLineEdit::mouseReleaseEvent(event);
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    Paste(QClipboard::Selection);
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    const qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype to = hasSelectedText() ? selectionEnd() : from;
    const auto cut = isReadOnly() ? nullptr : CutCommit(*event, limit, text(), from, to);
    if (!cut) return QLineEdit::inputMethodEvent(event);
    QLineEdit::inputMethodEvent(cut.get());
    event->setAccepted(cut->isAccepted());
    limit.Tell();
  }

  void dropEvent(QDropEvent* event) override {
    const bool moves_own = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (moves_own || !event->mimeData()->hasText()) return QLineEdit::dropEvent(event);
    // A drop goes in beside the selection, not over it.
    QMimeData cut;
    cut.setText(limit.Admit(event->mimeData()->text(), Letters(text())).text);
    QDropEvent admitted{
        event->position(), event->possibleActions(), &cut, event->buttons(), event->modifiers()};
    admitted.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&admitted);
    event->setDropAction(admitted.dropAction());
    event->setAccepted(admitted.isAccepted());
    limit.Tell();
  }

 private:
  int Replaced() const { return Letters(text()) - Letters(selectedText()); }

  // `incoming`, with the letter before the selection where it composes with it; the selection then
  // takes in that letter.
  QString WithLetterBefore(const QString& incoming) {
    const qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype to = hasSelectedText() ? selectionEnd() : from;
    const qsizetype start = ComposedFrom(text(), from, incoming);
    if (start == from) return incoming;
    setSelection(static_cast<int>(to), static_cast<int>(start - to));
    return text().sliced(start, from - start) + incoming;
  }

  // Each paste is a step of undo of its own, as in Qt's own paste.
  void Paste(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    EndUndoStep();
    const QString composed = WithLetterBefore(pasted);
    Insert(limit.Admit(composed, Replaced()).text);
    EndUndoStep();
  }

  void Insert(const QString& admitted) {
    if (!admitted.isEmpty() || hasSelectedText()) insert(admitted);
    limit.Tell();
  }

  // Qt ends a step of undo whenever the cursor moves, and offers no other way to end one. So the
  // cursor goes a letter away and back, keeping the selection that it bounds.
  void EndUndoStep() {
    if (text().isEmpty()) return;
    const bool at_start = cursorPosition() == 0;
    at_start ? cursorForward(true) : cursorBackward(true);
    at_start ? cursorBackward(true) : cursorForward(true);
  }
};

Event Chosen(int choice) { return {.kind = Event::Kind::Chosen, .number = choice}; }

template <class Widget>
class ViewOf : public ControlView {
 public:
  QWidget* widget() const override { return widget_; }

 protected:
  explicit ViewOf(QWidget* parent) : widget_{new Widget{parent}} {}
  Widget* widget_;
};

// A label with a width wraps at it.
class LabelView : public ViewOf<QWidget> {
 public:
  LabelView(const Control& control, QWidget* parent) : ViewOf{parent} {
    auto* line = new QHBoxLayout{widget_};
    line->setContentsMargins({});
    line->setSpacing(14);
    if (control.icon != Icon::None) {
      auto* icon = new QLabel;
      icon->setPixmap(IconOf(control.icon).pixmap(32));
      line->addWidget(icon, 0, Qt::AlignTop);
    }
    // A plain word takes no spare room, which would part it from what follows.
    line->addWidget(label_, control.kind == ControlKind::Label && control.width == 0 ? 0 : 1);
    label_->setTextFormat(Qt::PlainText);
    if (control.kind == ControlKind::Display) {
      QFont font = label_->font();
      font.setWeight(QFont::DemiBold);
      label_->setMinimumWidth(WidthOf(control, *label_, 30));
      label_->setFont(font);
    } else if (control.width > 0) {
      const int natural = label_->fontMetrics().size(0, Qs(control.text)).width() + 8;
      label_->setWordWrap(true);
      label_->setMinimumWidth(
          std::clamp(natural, 240, std::max(240, WidthOf(control, *label_, 120))));
    }
  }

  void Show(const Control& control, const Window&) override {
    constexpr int kLongest = 1500;  // More would push a message's buttons off the screen.
    label_->setText(Qs(control.text).left(kLongest));
  }

 private:
  QLabel* label_ = new QLabel;
};

// The default picture stands until the photo has come, so that neither the list nor the keyboard
// ever waits for one.
class ImageView : public ViewOf<QLabel> {
 public:
  explicit ImageView(QWidget* parent) : ViewOf{parent} {
    widget_->setFixedSize(84, 104);
    widget_->setFrameShape(QFrame::StyledPanel);
    widget_->setAlignment(Qt::AlignCenter);
  }

  void Show(const Control& control, const Window&) override {
    const std::pair wanted{control.text, control.icon};
    if (std::exchange(shown_, wanted) == wanted) return;
    Draw({});
    if (control.text.empty()) {
      loader_.Forget();
    } else {
      loader_.Load(Qs(control.text), Room());
    }
  }

 private:
  QSize Room() const { return widget_->contentsRect().size(); }
  void Draw(const QImage& image) {
    widget_->setPixmap(
        image.isNull() ? IconOf(shown_.second).pixmap(Room()) : QPixmap::fromImage(image));
  }

  std::pair<std::string, Icon> shown_;
  PictureLoader loader_{[this](const QImage& image) { Draw(image); }};
};

class SpinBox : public QAbstractSpinBox {
 public:
  using QAbstractSpinBox::lineEdit;
  using QAbstractSpinBox::QAbstractSpinBox;

  void stepBy(int steps) override {
    send({.kind = Event::Kind::Key, .key = steps > 0 ? KeyCode::Up : KeyCode::Down});
  }
  EventSink send;

 private:
  StepEnabled stepEnabled() const override {
    return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled;
  }
};

// Qt emits its signals of an edit from within the edit, and the screen answers at once. What the
// screen would show in answer is shown once Qt is done, so that nothing rewrites the text under Qt.
class Answer {
 public:
  // Runs the screen's answer to an edit.
  template <class Send>
  void Edited(Send&& send) {
    const QScopedValueRollback in_edit{in_edit_, true};
    send();
  }
  // Calls `show` now, or once Qt's edit is over.
  void Show(QObject* widget, std::function<void()> show) {
    if (!in_edit_) return show();
    pending_ = std::move(show);
    QMetaObject::invokeMethod(
        widget,
        [this] {
          if (pending_) std::exchange(pending_, {})();
        },
        Qt::QueuedConnection);
  }

 private:
  bool in_edit_ = false;
  std::function<void()> pending_;
};

class EntryView : public ControlView {
 public:
  EntryView(const Control& control, QWidget* parent, const EventSink& send) {
    int margins = 14;
    if (control.kind == ControlKind::Spin) {
      auto* spin = new SpinBox{parent};
      spin->send = send;
      widget_ = spin;
      edit_ = spin->lineEdit();
      margins += 22;
    } else {
      widget_ = edit_ = line_ = new LineEdit{parent};
    }
    widget_->setFixedWidth(WidthOf(control, *edit_, 60) + margins);
    if (control.numeric) edit_->setAlignment(Qt::AlignRight);
    if (control.secret) edit_->setEchoMode(QLineEdit::Password);
    const auto edited = [this, send] {
      answer_.Edited([&] {
        send(Edited(edit_->text(), line_ ? std::exchange(line_->limit.left_out, 0) : 0));
      });
    };
    QObject::connect(edit_, &QLineEdit::textEdited, edited);
    if (line_ != nullptr) line_->limit.told = edited;
  }

  QWidget* widget() const override { return widget_; }

  void Show(const Control& control, const Window& window) override {
    const int limit = static_cast<int>(control.max_length);
    if (line_ != nullptr) {
      line_->limit.length = limit;
    } else if (limit > 0 && edit_->maxLength() != limit) {
      edit_->setMaxLength(limit);  // A spin box's number has no letter of two halves.
    }
    answer_.Show(edit_, [this, text = Qs(control.text), focused = window.focus() == &control,
                         edited = control.edited] {
      if (edit_->text() == text) return;
      edit_->setText(text);
      edit_->setCursorPosition(0);
      if (focused) TakeFocus(edited);
    });
    if (edit_->isReadOnly() != control.read_only) {
      widget_->setProperty("readOnly", control.read_only);
      QPalette palette = widget_->parentWidget()->palette();
      if (control.read_only) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
      widget_->setPalette(palette);
    }
  }

  void TakeFocus(const Control& control) override { TakeFocus(control.edited); }

 private:
  // Typing replaces a value that stands, and continues one that is being typed.
  void TakeFocus(bool edited) {
    widget_->setFocus();
    if (edited) {
      edit_->end(false);
    } else {
      edit_->selectAll();
    }
  }

  QWidget* widget_;
  QLineEdit* edit_;
  LineEdit* line_ = nullptr;  // A spin box has a line of its own.
  Answer answer_;
};

// Every paste and drop reaches a text box through insertFromMimeData.
class TextBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  Limit limit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override { return source->hasText(); }

  // Qt's own would read the first of the source's formats even when it offers none, as the
  // clipboard does once its owner has gone.
  void insertFromMimeData(const QMimeData* source) override {
    if (!source->hasText()) return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n');  // A line break is one letter.
    QMimeData cut;
    const QString composed = WithLetterBefore(text);
    cut.setText(limit.Admit(composed, Replaced()).text);
    if (!cut.text().isEmpty() || textCursor().hasSelection()) {
      QPlainTextEdit::insertFromMimeData(&cut);
    }
    limit.Tell();
  }

  void keyPressEvent(QKeyEvent* key) override {
    if (isReadOnly() || !Types(*key)) return QPlainTextEdit::keyPressEvent(key);
    const QString typed = key->text() == u"\r" ? QStringLiteral("\n") : key->text();
    const QString composed = WithLetterBefore(typed);
    const Admitted admitted = limit.Admit(composed, Replaced());
    if (admitted.left_out == 0 && admitted.text == typed) return QPlainTextEdit::keyPressEvent(key);
    if (!admitted.text.isEmpty() || textCursor().hasSelection()) insertPlainText(admitted.text);
    limit.Tell();
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    const QTextCursor cursor = textCursor();
    std::unique_ptr<QInputMethodEvent> cut;
    if (!isReadOnly()) {
      cut = CutCommit(*event, limit, toPlainText(), cursor.selectionStart(), cursor.selectionEnd());
    }
    if (!cut) return QPlainTextEdit::inputMethodEvent(event);
    QPlainTextEdit::inputMethodEvent(cut.get());
    event->setAccepted(cut->isAccepted());
    limit.Tell();
  }

 private:
  int Replaced() const { return Letters(toPlainText()) - Letters(textCursor().selectedText()); }

  // `incoming`, with the letter before the selection where it composes with it; the selection then
  // takes in that letter.
  QString WithLetterBefore(const QString& incoming) {
    QTextCursor cursor = textCursor();
    const QString text = toPlainText();
    const qsizetype from = cursor.selectionStart();
    const qsizetype start = ComposedFrom(text, from, incoming);
    if (start == from) return incoming;
    const int to = cursor.selectionEnd();
    cursor.setPosition(to);
    cursor.setPosition(static_cast<int>(start), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    return text.sliced(start, from - start) + incoming;
  }
};

class TextBoxView : public ViewOf<TextBox> {
 public:
  TextBoxView(const Control& control, QWidget* parent, const EventSink& send) : ViewOf{parent} {
    widget_->setMinimumSize(
        WidthOf(control, *widget_, 100),
        static_cast<int>(control.height) * widget_->fontMetrics().lineSpacing() + 12);
    widget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const auto edited = [this, send] {
      answer_.Edited([&] {
        shown_ = widget_->toPlainText();
        send(Edited(shown_, std::exchange(widget_->limit.left_out, 0)));
      });
    };
    QObject::connect(widget_, &QPlainTextEdit::textChanged, edited);
    widget_->limit.told = edited;
  }
  ~TextBoxView() override { widget_->blockSignals(true); }

  void Show(const Control& control, const Window&) override {
    widget_->limit.length = static_cast<int>(control.max_length);
    widget_->setReadOnly(control.read_only);
    answer_.Show(widget_, [this, text = Qs(control.text)] {
      if (shown_ == text) return;
      const QSignalBlocker not_the_user{widget_};
      shown_ = text;
      widget_->setPlainText(shown_);
    });
  }

 private:
  QString shown_;
  Answer answer_;
};

class CheckBoxView : public ViewOf<QCheckBox> {
 public:
  CheckBoxView(QWidget* parent, const EventSink& send) : ViewOf{parent} {
    QObject::connect(widget_, &QCheckBox::clicked, [send](bool on) { send(Chosen(on ? 1 : 0)); });
  }

  void Show(const Control& control, const Window&) override {
    widget_->setText(Qs(control.text));
    widget_->setChecked(control.choice == 1);
  }
};

class OptionView : public ViewOf<QWidget> {
 public:
  OptionView(const Control& control, QWidget* parent, const EventSink& send) : ViewOf{parent} {
    const int count = static_cast<int>(control.items.size());
    const int rows = count > 4 ? (count + 1) / 2 : 1;
    auto* grid = new QGridLayout{widget_};
    grid->setContentsMargins(0, 2, 0, 2);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(2);
    group_->setExclusive(false);  // The screen says which is on, and it may be none.
    for (int i = 0; i < count; ++i) {
      auto* radio = new QRadioButton{Qs(control.items[static_cast<std::size_t>(i)])};
      radio->setFocusPolicy(Qt::TabFocus);
      group_->addButton(radio, i);
      grid->addWidget(radio, i % rows, i / rows);
    }
    QObject::connect(group_, &QButtonGroup::idClicked, [send](int id) { send(Chosen(id)); });
  }

  void Show(const Control& control, const Window& window) override {
    for (QAbstractButton* radio : group_->buttons()) {
      radio->setChecked(group_->id(radio) == control.choice);
    }
    if (window.focus() == &control) TakeFocus(control);
  }

  // The focus stands on one of its buttons, which says whose choice it is: "Horario: Si".
  void Name(const QString& name) override {
    ViewOf::Name(name);
    QString group = name;
    while (group.endsWith(u' ') || group.endsWith(u':')) group.chop(1);
    for (QAbstractButton* radio : group_->buttons()) {
      const QString said = group + QStringLiteral(": ") + radio->text();
      if (radio->accessibleName() != said) radio->setAccessibleName(said);
    }
  }

  void TakeFocus(const Control& control) override {
    group_->button(std::max(control.choice, 0))->setFocus(Qt::TabFocusReason);
  }

 private:
  QButtonGroup* group_ = new QButtonGroup{widget_};
};

class DropListView : public ViewOf<DropListBox> {
 public:
  DropListView(const Control& control, QWidget* parent, const EventSink& send) : ViewOf{parent} {
    for (const std::string& item : control.items) widget_->addItem(Qs(item));
    QObject::connect(widget_, &QComboBox::activated, [send](int index) { send(Chosen(index)); });
  }

  void Show(const Control& control, const Window&) override {
    widget_->setCurrentIndex(control.choice);
  }
};

class CalendarView : public ViewOf<QCalendarWidget> {
 public:
  CalendarView(QWidget* parent, const EventSink& send) : ViewOf{parent} {
    widget_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QObject::connect(widget_, &QCalendarWidget::selectionChanged, [calendar = widget_, send] {
      send(Edited(calendar->selectedDate().toString(kFormat)));
    });
    // Turning the page takes the day along, so that what Enter accepts is always in view.
    QObject::connect(
        widget_, &QCalendarWidget::currentPageChanged, [calendar = widget_](int year, int month) {
          const QDate day = calendar->selectedDate();
          calendar->setSelectedDate(day.addMonths((year - day.year()) * 12 + month - day.month()));
        });
    QObject::connect(widget_, &QCalendarWidget::activated, [send] {
      send({.kind = Event::Kind::Key, .key = KeyCode::Enter});
    });
  }

  void Show(const Control& control, const Window&) override {
    const QSignalBlocker not_the_user{widget_};
    widget_->setSelectedDate(QDate::fromString(Qs(control.text), kFormat));
  }

 private:
  static constexpr QStringView kFormat = u"dd.MM.yyyy";
};

class ButtonView : public ViewOf<QPushButton> {
 public:
  ButtonView(const Control& control, QWidget* parent, const EventSink& send) : ViewOf{parent} {
    widget_->setIcon(IconOf(control.icon));
    widget_->setAutoDefault(false);
    if (control.is_companion()) widget_->setFixedWidth(30);
    if (control.icon == Icon::Export) widget_->setCursor(Qt::PointingHandCursor);
    QObject::connect(widget_, &QPushButton::clicked, [send] { send({Event::Kind::Pressed}); });
  }

  void Show(const Control& control, const Window& window) override {
    widget_->setText(Qs(control.text));
    const bool button_has_focus = window.focus() && window.focus()->kind == ControlKind::Button;
    widget_->setDefault(
        button_has_focus ? window.focus() == &control : window.default_button == control.name);
  }

  void TakeFocus(const Control&) override { widget_->setFocus(Qt::TabFocusReason); }
};

}  // namespace

std::unique_ptr<ControlView> MakeView(const Control& control, QWidget* parent, EventSink send) {
  switch (control.kind) {
    case ControlKind::Image: return std::make_unique<ImageView>(parent);
    case ControlKind::Entry:
    case ControlKind::Spin: return std::make_unique<EntryView>(control, parent, send);
    case ControlKind::TextBox: return std::make_unique<TextBoxView>(control, parent, send);
    case ControlKind::CheckBox: return std::make_unique<CheckBoxView>(parent, send);
    case ControlKind::Option: return std::make_unique<OptionView>(control, parent, send);
    case ControlKind::DropList: return std::make_unique<DropListView>(control, parent, send);
    case ControlKind::Calendar: return std::make_unique<CalendarView>(parent, send);
    case ControlKind::Button: return std::make_unique<ButtonView>(control, parent, send);
    case ControlKind::List: return MakeListView(control, parent, std::move(send));
    default: return std::make_unique<LabelView>(control, parent);
  }
}

}  // namespace nomina
