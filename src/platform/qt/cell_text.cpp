/*
 * Looks up the glyph and advance of the first 256 character codes once for a font, then measures
 * and draws from those tables. WidthOf and Draw both ask Tabled first, so a text is measured and
 * drawn by the same route. One letter outside the tables sends the whole text through Qt's own
 * layout.
 */
#include "platform/qt/cell_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QtMath>
#include <algorithm>

namespace nomina {

CellText::CellText(const QFont& font) : font_{font}, raw_{QRawFont::fromFont(font)} {
  QString letters;
  for (int code = 0; code < kTabled; ++code) letters.append(QChar{code});
  const QList<quint32> glyphs = raw_.glyphIndexesForString(letters);
  if (glyphs.size() != kTabled) return;  // Nothing is tabled: every text goes the long way.
  const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
  for (int code = 0; code < kTabled; ++code) {
    // A letter that the font lacks is drawn from another, which only the long way finds.
    glyphs_[static_cast<std::size_t>(code)] = code < ' ' ? 0 : glyphs[code];
    advances_[static_cast<std::size_t>(code)] = advances[code].x();
  }
}

// An empty text passes, and so has width 0. The range test must come first, as it keeps the lookup
// within the 256 entries.
bool CellText::Tabled(const QString& text) const {
  return std::ranges::all_of(text, [this](QChar letter) {
    return letter.unicode() < kTabled && glyphs_[letter.unicode()] != 0;
  });
}

int CellText::WidthOf(const QString& text) const {
  if (!Tabled(text)) return qCeil(QFontMetricsF{font_}.horizontalAdvance(text));
  // Fractions are summed and rounded up once: three letters of 6.4 give 19.2, so 20.
  qreal width = 0;
  for (const QChar letter : text) width += advances_[letter.unicode()];
  return qCeil(width);
}

void CellText::Draw(QPainter& painter, QPointF start, const QString& text) const {
  if (!Tabled(text)) {
    painter.setFont(font_);
    return painter.drawText(start, text);
  }
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(text.size());
  positions.reserve(text.size());
  qreal left = 0;
  for (const QChar letter : text) {
    glyphs.append(glyphs_[letter.unicode()]);
    positions.append({left, 0});
    left += advances_[letter.unicode()];
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(start, run);
}

}  // namespace nomina
