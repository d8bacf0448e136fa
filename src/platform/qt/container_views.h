// The views of containers whose widgets the window has already laid out.
#pragma once

#include <QTabWidget>

#include "platform/qt/control_view.h"

namespace nomina {

// The tab widget of a sheet. Changing its page leaves the focus to the screen.
QTabWidget* MakeSheetWidget(QWidget* parent);
// A stack, or a group in its QGroupBox.
std::unique_ptr<ControlView> MakeBoxView(QWidget* box);
// `common`, if any, holds the children that are no tabs; it moves to whichever tab is in front.
std::unique_ptr<ControlView> MakeSheetView(QTabWidget* tabs, QWidget* common,
                                           const EventSink& send);

}  // namespace nomina
