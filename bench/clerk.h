#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>

#include "platform/database/database.h"
#include "platform/qt/application.h"

namespace nomina {

// Works the real screens of one database through real key events. Each action returns when its
// outcome has been painted.
class Clerk {
 public:
  Clerk(Application& application, const std::filesystem::path& file);

  void Open(std::string_view screen);
  void Close();
  void Hit(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // Into the entry with the focus, as one edit.
  void Paste(const QString& text);
  // Drags the thumb of the list's scroll bar that far down, and lets it go.
  void DragThumb(double way);
  // Lets the program work until the window on top has this control.
  void WaitFor(const char* control);

  QWidget& window() const;
  int RowsOnPage() const;

 private:
  Application& application_;
  Database database_;
};

}  // namespace nomina
