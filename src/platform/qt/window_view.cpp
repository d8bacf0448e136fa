#include "platform/qt/window_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>

namespace nomina {
namespace {

bool Collapses(const Control& control) {
  return control.collapses || control.hidden_by_security ||
         (control.parent != nullptr && !Window::Visible(*control.parent) &&
          Collapses(*control.parent));
}

void SetShown(QWidget& widget, bool shown, bool keeps_place) {
  if (QSizePolicy policy = widget.sizePolicy(); policy.retainSizeWhenHidden() != keeps_place) {
    policy.setRetainSizeWhenHidden(keeps_place);
    widget.setSizePolicy(policy);
  }
  // Until its window is shown, a widget counts as hidden without anybody having hidden it.
  if (!shown || widget.testAttribute(Qt::WA_WState_ExplicitShowHide)) widget.setVisible(shown);
}

// The keys that mean the same wherever the focus is.
KeyCode WindowKey(const QKeyEvent& key) {
  const bool control = key.modifiers().testFlag(Qt::ControlModifier);
  const bool alt = key.modifiers().testFlag(Qt::AltModifier);
  switch (key.key()) {
    case Qt::Key_Tab:
      if (!key.modifiers().testFlag(Qt::ShiftModifier))
        return control ? KeyCode::NextTab : KeyCode::Tab;
      [[fallthrough]];
    case Qt::Key_Backtab: return control ? KeyCode::PreviousTab : KeyCode::BackTab;
    case Qt::Key_PageDown: return control ? KeyCode::NextTab : KeyCode::None;
    case Qt::Key_PageUp: return control ? KeyCode::PreviousTab : KeyCode::None;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_F11: return alt ? KeyCode::AltF11 : KeyCode::None;
    case Qt::Key_F12: return alt ? KeyCode::AltF12 : KeyCode::None;
    // Spanish keyboards have the accent where others have the quote.
    case Qt::Key_Apostrophe:
    case Qt::Key_acute:
    case Qt::Key_Dead_Acute: return control && !alt ? KeyCode::History : KeyCode::None;
    default: return KeyCode::None;
  }
}

// The keys that a control leaves to the screen, because its widget has no use for them.
KeyCode ControlKey(const QKeyEvent& key, ControlKind kind, bool read_only) {
  using enum ControlKind;
  const bool moves_within = kind == TextBox || kind == DropList || kind == Calendar;
  const bool has_cursor = moves_within || kind == Entry || kind == Spin;
  const auto unless = [](bool taken, KeyCode code) { return taken ? KeyCode::None : code; };
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return unless(kind == TextBox && !read_only, KeyCode::Enter);
    case Qt::Key_Up: return unless(moves_within, KeyCode::Up);
    case Qt::Key_Down:
      if (key.modifiers().testFlag(Qt::AltModifier) && (kind == Entry || kind == Spin))
        return KeyCode::F4;
      return unless(moves_within, KeyCode::Down);
    case Qt::Key_PageUp: return unless(moves_within, KeyCode::PageUp);
    case Qt::Key_PageDown: return unless(moves_within, KeyCode::PageDown);
    case Qt::Key_Left: return unless(has_cursor || kind == List, KeyCode::Left);
    case Qt::Key_Right: return unless(has_cursor || kind == List, KeyCode::Right);
    case Qt::Key_Home: return unless(has_cursor, KeyCode::Home);
    case Qt::Key_End: return unless(has_cursor, KeyCode::End);
    case Qt::Key_Insert: return unless(has_cursor, KeyCode::Insert);
    case Qt::Key_F6:
      return key.modifiers().testFlag(Qt::ShiftModifier) ? KeyCode::ShiftF6 : KeyCode::F6;
    case Qt::Key_F7: return KeyCode::F7;
    case Qt::Key_F4:  // Alt+F4 is left to the window system, which closes windows with it.
      return unless(kind == DropList || key.modifiers().testFlag(Qt::AltModifier), KeyCode::F4);
    case Qt::Key_Delete: return unless(has_cursor, KeyCode::Delete);
    default: return KeyCode::None;
  }
}

}  // namespace

EventSink WindowView::SinkOf(const Control& control) const {
  return [send = send_, id = control.id](Event event) {
    if (event.control < 0) event.control = id;
    send(std::move(event));
  };
}

void WindowView::Show(const Window& window) {
  // The window system would put the program's name in place of an empty title.
  setWindowTitle(window.title.empty() ? QStringLiteral(" ") : Qs(window.title));
  const std::vector<std::string> names = window.SpokenNames();
  for (const Control* control : window.controls()) {
    ShowControl(*control, window, names[static_cast<std::size_t>(control->id)]);
  }
  ShowStatus(window);

  const Control* focus = window.focus();
  if (focus == nullptr) return;
  focus_kind_ = focus->kind;
  focus_read_only_ = focus->read_only;
  ControlView& view = *parts_[static_cast<std::size_t>(focus->id)].view;
  const bool moved = std::exchange(focus_, focus->id) != focus->id;
  if (moved || !view.widget()->isAncestorOf(focusWidget())) view.TakeFocus(*focus);
}

void WindowView::ShowControl(const Control& control, const Window& window,
                             const std::string& spoken) {
  const Part& part = parts_[static_cast<std::size_t>(control.id)];
  const bool visible = Window::Visible(control);
  if (part.prompt != nullptr) {
    const bool stays =
        control.keeps_prompt && !control.hidden_by_security && Window::Visible(*control.parent);
    part.prompt->setText(Qs(control.prompt));
    part.prompt->setEnabled(Window::Enabled(control));
    SetShown(*part.prompt, visible || stays, !Collapses(control));
  }
  if (!part.view) return;
  QWidget& widget = *part.view->widget();
  // Named before it shows what may take the focus, so that the focus is announced by its name.
  part.view->Name(Qs(spoken));
  part.view->Show(control, window);
  SetShown(widget, visible, !Collapses(control));
  const bool enabled = Window::Enabled(control) && (control.is_typed() || !control.read_only);
  widget.setEnabled(enabled);

  // The tip is also what assistive technology describes it by, and some follow what it holds. The
  // button beside an entry is no stop of Tab, so its tip tells the key that presses it, while
  // there is one: F4 presses no disabled button.
  const QString tip = Qs(control.is_companion() && enabled ? control.tip + " (F4)" : control.tip);
  if (widget.toolTip() != tip) widget.setToolTip(tip);
}

void WindowView::ShowStatus(const Window& window) {
  if (status_ == nullptr) return;
  std::string text = window.status;
  if (const Control* focus = window.focus()) {
    if (!focus->tip.empty()) text = focus->tip.substr(0, focus->tip.find('\n'));
    if (!focus->status.empty()) text = focus->status;
  }
  const bool warns = !window.notice.empty();
  status_->setText(Qs(warns ? window.notice : text));
  status_->setForegroundRole(warns ? QPalette::BrightText : QPalette::PlaceholderText);
  action_->setText(Qs(window.action));
}

void WindowView::ShowBusy() {
  if (status_ != nullptr) status_->setText("Procesando…");
}

bool WindowView::CatchUp() {
  return std::ranges::any_of(parts_, [](Part& part) { return part.view && part.view->CatchUp(); });
}

std::optional<Event> WindowView::EventOf(const QKeyEvent& key) const {
  const bool typing_year =
      focus_kind_ == ControlKind::Calendar && qobject_cast<QSpinBox*>(focusWidget()) != nullptr;
  KeyCode code = WindowKey(key);
  if (code == KeyCode::None && typing_year) return std::nullopt;
  if (code == KeyCode::None) code = ControlKey(key, focus_kind_, focus_read_only_);
  if (code != KeyCode::None) return Event{.kind = Event::Kind::Key, .key = code};

  if (key.modifiers() == Qt::AltModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
    return Event{.kind = Event::Kind::Mnemonic, .text = {static_cast<char>(key.key())}};
  }
  using enum ControlKind;
  const bool takes_text =
      (focus_kind_ >= Entry && focus_kind_ <= TextBox) || focus_kind_ == DropList;
  if (takes_text || key.text().isEmpty() || !key.text().front().isPrint()) return std::nullopt;
  return Event{.kind = Event::Kind::Character, .text = key.text().toStdString()};
}

int WindowView::TypedControlAt(const QWidget* widget) const {
  const int id = ControlAt(widget);
  return id >= 0 && parts_[static_cast<std::size_t>(id)].typed ? id : -1;
}

int WindowView::ControlAt(const QWidget* widget) const {
  // From the widget outwards, so that a control is found before the containers around it.
  for (const QWidget* each = widget; each != nullptr && each != this; each = each->parentWidget()) {
    const auto part = std::ranges::find_if(parts_, [&](const Part& candidate) {
      return candidate.view && candidate.view->widget() == each;
    });
    if (part == parts_.end()) continue;
    const int id = static_cast<int>(part - parts_.begin());
    return id == focus_ ? -1 : id;
  }
  return -1;
}

// The screen decides whether it closes.
void WindowView::closeEvent(QCloseEvent* event) {
  event->ignore();
  send_({Event::Kind::Close});
}

}  // namespace nomina
