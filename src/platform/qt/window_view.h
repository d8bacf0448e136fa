#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/control_view.h"

class QBoxLayout;
class QGridLayout;
class QKeyEvent;
class QLabel;

namespace nomina {

// Draws one window. Each widget's object name is that of its control.
class WindowView : public QWidget {
 public:
  // It opens over `caller`, if there is one.
  WindowView(const Window& window, EventSink send, const WindowView* caller);

  std::uint64_t serial() const { return serial_; }
  void Show(const Window& window);
  void ShowBusy();
  // See ControlView::CatchUp.
  bool CatchUp();

  // What a key means to the screen; nothing for one that the widget with the focus handles itself.
  std::optional<Event> EventOf(const QKeyEvent& key) const;
  // The control that a click in this widget starts typing into; -1 for none.
  int TypedControlAt(const QWidget* widget) const;
  // The control that this widget belongs to, unless it is the one with the focus; -1 for none.
  int ControlAt(const QWidget* widget) const;

 private:
  struct Part {
    std::unique_ptr<ControlView> view;
    QLabel* prompt = nullptr;
    bool typed = false;
  };

  QGridLayout* LayOutStack(const std::vector<const Control*>& controls);
  int ShareOfLine(const Control& control) const;
  void AddToLine(QBoxLayout& line, const Control& control);
  QLabel* MakePrompt(const Control& control);
  QWidget* MakeContainer(const Control& control);
  void Register(const Control& control, std::unique_ptr<ControlView> view);
  EventSink SinkOf(const Control& control) const;
  void ShowControl(const Control& control, const Window& window, const std::string& spoken);
  void ShowStatus(const Window& window);
  void Place(const WindowView* caller);
  void closeEvent(QCloseEvent* event) override;

  std::uint64_t serial_;
  EventSink send_;
  std::vector<Part> parts_;  // By control id.
  QLabel* status_ = nullptr;
  QLabel* action_ = nullptr;
  int focus_ = -1;
  ControlKind focus_kind_ = ControlKind::Stack;
  bool focus_read_only_ = false;
};

}  // namespace nomina
