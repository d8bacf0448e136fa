#include "support/offscreen_qt.h"

#include <QGuiApplication>

namespace nomina {

void StartOffscreenQt() {
  if (qGuiApp != nullptr) return;
  static int count = 3;
  static char name[] = "nomina-test";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* arguments[] = {name, option, platform, nullptr};
  // Never destroyed: Qt's own objects that outlive main would find it gone.
  new QGuiApplication{count, arguments};
}

}  // namespace nomina
