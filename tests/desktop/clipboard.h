#pragma once

#include <QMimeData>

namespace nomina {

// A clipboard whose owner has gone still says that it holds text, and then gives none.
class Orphaned : public QMimeData {
 public:
  QStringList formats() const override { return {"text/plain"}; }

 protected:
  QVariant retrieveData(const QString&, QMetaType) const override { return {}; }
};

}  // namespace nomina
