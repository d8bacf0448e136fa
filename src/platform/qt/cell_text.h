#pragma once

#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <array>

namespace nomina {

// Measures and draws the one line of a list's cell. A text of Latin-1 letters, as nearly all of a
// payroll's are, is set letter by letter from tables made once for the font: such letters need no
// shaping, and shaping them would cost most of a list's painting. Any other text goes the long way.
class CellText {
 public:
  explicit CellText(const QFont& font);

  const QFont& font() const { return font_; }
  int WidthOf(const QString& text) const;
  // From the start of the text's baseline.
  void Draw(QPainter& painter, QPointF start, const QString& text) const;

 private:
  static constexpr int kTabled = 256;

  bool Tabled(const QString& text) const;

  QFont font_;
  QRawFont raw_;
  std::array<quint32, kTabled> glyphs_{};
  std::array<qreal, kTabled> advances_{};
};

}  // namespace nomina
