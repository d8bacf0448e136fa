#include "support/offscreen_qt.h"

#include <QGuiApplication>

namespace nomina {

OffscreenQt::OffscreenQt() {
  // Qt keeps them for as long as it runs.
  static int count = 3;
  static char name[] = "nomina-test";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* arguments[] = {name, option, platform, nullptr};
  qt_ = std::make_unique<QGuiApplication>(count, arguments);
}

OffscreenQt::~OffscreenQt() = default;

}  // namespace nomina
