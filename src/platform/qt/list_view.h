#pragma once

#include "platform/qt/control_view.h"

namespace nomina {

// A table of exactly one page, with a scroll bar that asks the screen for other pages.
std::unique_ptr<ControlView> MakeListView(const Control& control, QWidget* parent, EventSink send);

}  // namespace nomina
