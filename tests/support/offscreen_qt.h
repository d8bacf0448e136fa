// Qt's drawing, which the printout needs, without a display.
#pragma once

#include <memory>

class QGuiApplication;

namespace nomina {

// While it lives; made and ended on the main thread, as Qt wants.
class OffscreenQt {
 public:
  OffscreenQt();
  OffscreenQt(const OffscreenQt&) = delete;
  ~OffscreenQt();

 private:
  std::unique_ptr<QGuiApplication> qt_;
};

}  // namespace nomina
