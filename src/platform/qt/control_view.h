#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/window/event.h"
#include "platform/window/window.h"

namespace nomina {

using EventSink = std::function<void(Event)>;

inline QString Qs(const std::string& text) { return QString::fromStdString(text); }

// The widget of one control. It keeps no pointer into the window: that is only read in `Show`,
// while its screen is at rest.
class ControlView {
 public:
  virtual ~ControlView() = default;

  // Owned by the window's widget.
  virtual QWidget* widget() const = 0;
  virtual void Show(const Control& control, const Window& window) = 0;
  virtual void TakeFocus(const Control& /*control*/) { widget()->setFocus(); }
  // Gives it what assistive technology calls it.
  virtual void Name(const QString& name) {
    if (widget()->accessibleName() != name) widget()->setAccessibleName(name);
  }
  // Tells the screen what it could not be told while it was busy or covered; false if nothing.
  virtual bool CatchUp() { return false; }
};

// For any control that is no container. `send` gets the events of this control.
std::unique_ptr<ControlView> MakeView(const Control& control, QWidget* parent, EventSink send);

}  // namespace nomina
