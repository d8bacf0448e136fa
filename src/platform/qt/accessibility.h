// What assistive technology is told of the windows, beyond Qt's own.
#pragma once

#include <QComboBox>

namespace nomina {

// A window's drop list: assistive technology calls it by its prompt.
class DropListBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
};

// Qt forgets its interface factories when its application ends, so each application installs them.
void InstallAccessibleInterfaces();

}  // namespace nomina
