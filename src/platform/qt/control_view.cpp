#include "platform/qt/control_view.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>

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

// `left_out`: the characters that were cut from what the user typed or pasted.
Event Edited(const QString& text, int left_out = 0) {
  return {.kind = Event::Kind::Edited, .text = text.toStdString(), .number = left_out};
}

// What goes beyond the length is cut from what was just put in before the cursor, so that a paste
// loses its own end and not the text after it, and counted for the window to say so.
int CutToLength(QString& text, int& cursor, int length) {
  const int excess = static_cast<int>(text.size()) - length;
  if (length <= 0 || excess <= 0) return 0;
  const int from = std::max(0, cursor - excess);
  text.remove(from, cursor - from);
  cursor = from;
  text.truncate(length);
  return excess;
}

// Instead of the line's own limit, which would cut a paste without a word.
class LengthValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& cursor) const override {
    left_out += CutToLength(text, cursor, length);
    return Acceptable;
  }

  int length = 0;
  mutable int left_out = 0;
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
      widget_ = edit_ = new QLineEdit{parent};
      length_ = new LengthValidator{edit_};
      edit_->setValidator(length_);
    }
    widget_->setFixedWidth(WidthOf(control, *edit_, 60) + margins);
    if (control.numeric) edit_->setAlignment(Qt::AlignRight);
    if (control.secret) edit_->setEchoMode(QLineEdit::Password);
    QObject::connect(edit_, &QLineEdit::textEdited, [this, send](const QString& text) {
      send(Edited(text, length_ ? std::exchange(length_->left_out, 0) : 0));
    });
  }

  QWidget* widget() const override { return widget_; }

  void Show(const Control& control, const Window& window) override {
    const int limit = static_cast<int>(control.max_length);
    if (length_ != nullptr) {
      length_->length = limit;
    } else if (limit > 0 && edit_->maxLength() != limit) {
      edit_->setMaxLength(limit);
    }
    if (edit_->text() != Qs(control.text)) {
      edit_->setText(Qs(control.text));
      edit_->setCursorPosition(0);
      if (window.focus() == &control) TakeFocus(control);
    }
    if (edit_->isReadOnly() != control.read_only) {
      widget_->setProperty("readOnly", control.read_only);
      QPalette palette = widget_->parentWidget()->palette();
      if (control.read_only) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
      widget_->setPalette(palette);
    }
  }

  // Typing replaces a value that stands, and continues one that is being typed.
  void TakeFocus(const Control& control) override {
    widget_->setFocus();
    if (control.edited) {
      edit_->end(false);
    } else {
      edit_->selectAll();
    }
  }

 private:
  QWidget* widget_;
  QLineEdit* edit_;
  LengthValidator* length_ = nullptr;  // A spin box has a validator of its own.
};

class TextBoxView : public ViewOf<QPlainTextEdit> {
 public:
  TextBoxView(const Control& control, QWidget* parent, const EventSink& send) : ViewOf{parent} {
    widget_->setMinimumSize(
        WidthOf(control, *widget_, 100),
        static_cast<int>(control.height) * widget_->fontMetrics().lineSpacing() + 12);
    widget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QObject::connect(widget_, &QPlainTextEdit::textChanged, [this, send] {
      shown_ = widget_->toPlainText();
      send(Edited(shown_, KeepToLength()));
    });
  }
  ~TextBoxView() override { widget_->blockSignals(true); }

  void Show(const Control& control, const Window&) override {
    length_ = static_cast<int>(control.max_length);
    widget_->setReadOnly(control.read_only);
    if (shown_ == Qs(control.text)) return;
    const QSignalBlocker not_the_user{widget_};
    shown_ = Qs(control.text);
    widget_->setPlainText(shown_);
  }

 private:
  int KeepToLength() {
    QTextCursor cursor = widget_->textCursor();
    int position = cursor.position();
    const int left_out = CutToLength(shown_, position, length_);
    if (left_out > 0) {
      const QSignalBlocker not_the_user{widget_};
      widget_->setPlainText(shown_);
      cursor = widget_->textCursor();
      cursor.setPosition(position);
      widget_->setTextCursor(cursor);
    }
    return left_out;
  }

  QString shown_;
  int length_ = 0;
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
