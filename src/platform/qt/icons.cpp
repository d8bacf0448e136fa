/*
 * Draws the icons in code and hands them out through a cache shared by the whole application. A
 * request looks up the pixmap by the icon's number, and only on a miss is the picture drawn and
 * stored. Small signs are strokes on a grid of 16, while the portrait and the message box signs
 * are painted at their own larger sizes.
 */
#include "platform/qt/icons.h"

#include <QPainter>
#include <QPixmapCache>

namespace nomina {
namespace {

// No alpha byte is needed: QColor ignores it when built from a QRgb and makes the colour opaque.
constexpr QRgb kGreen = 0x2E7D32;
constexpr QRgb kRed = 0xC62828;
constexpr QRgb kAmber = 0xD98200;
constexpr QRgb kBlue = 0x1F5FA8;
constexpr QRgb kGrey = 0x55606B;

// Strokes, and a ring if one is given, on a square of 16.
QPixmap Drawing(QRgb colour, const QList<QList<QPointF>>& strokes, QRectF ring = {}) {
  constexpr int kScale = 4;
  QPixmap pixmap{16 * kScale, 16 * kScale};
  pixmap.fill(Qt::transparent);
  QPainter painter{&pixmap};
  painter.setRenderHint(QPainter::Antialiasing);
  // Strokes keep their units of 16 while the pixmap has 64 pixels a side; the pen of 1.6 comes out
  // 6.4 pixels wide.
  painter.scale(kScale, kScale);
  painter.setPen(QPen{QColor{colour}, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
  for (const QList<QPointF>& stroke : strokes) painter.drawPolyline(stroke);
  if (!ring.isEmpty()) painter.drawEllipse(ring);
  painter.end();
  return pixmap;
}

// A head and shoulders, in place of a photo.
QPixmap Silhouette() {
  QPixmap pixmap{168, 208};
  pixmap.fill(QColor{0xEDF1F5});
  QPainter painter{&pixmap};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor{0xB4BFCB});
  painter.drawEllipse(QPoint{84, 78}, 36, 42);
  // Reaches from 130 down to 270, so the pixmap's edge at 208 cuts it to shoulders, 10 pixels
  // below the head.
  painter.drawEllipse(QPoint{84, 200}, 70, 70);
  painter.end();
  return pixmap;
}

// A white sign on a disc, for a message box.
QPixmap Badge(QRgb colour, const QString& sign) {
  constexpr int kSize = 96;
  QPixmap pixmap{kSize, kSize};
  pixmap.fill(Qt::transparent);
  QPainter painter{&pixmap};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor{colour});
  painter.drawEllipse(pixmap.rect());
  QFont font = painter.font();
  font.setPixelSize(kSize * 2 / 3);
  font.setBold(true);
  painter.setFont(font);
  // Text is drawn with the pen, which was off for the disc.
  painter.setPen(Qt::white);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, sign);
  painter.end();
  return pixmap;
}

QPixmap Draw(Icon icon) {
  switch (icon) {
    case Icon::None: return {};
    case Icon::Accept: return Drawing(kGreen, {{{3, 8.5}, {6.5, 12}, {13, 4}}});
    // Two strokes, since points within one are joined up.
    case Icon::Cancel: return Drawing(kRed, {{{4, 4}, {12, 12}}, {{12, 4}, {4, 12}}});
    case Icon::Insert: return Drawing(kGreen, {{{8, 3}, {8, 13}}, {{3, 8}, {13, 8}}});
    case Icon::Change:
      return Drawing(kBlue, {{{3, 13}, {3.5, 10}, {11, 2.5}, {13.5, 5}, {6, 12.5}, {3, 13}}});
    case Icon::Delete:
      return Drawing(kRed, {{{3, 4.5}, {13, 4.5}},
                            {{6.5, 2.5}, {9.5, 2.5}},
                            {{4.5, 4.5}, {5, 13.5}, {11, 13.5}, {11.5, 4.5}}});
    case Icon::Exit:
      return Drawing(kGrey, {{{7, 3}, {3, 3}, {3, 13}, {7, 13}},
                             {{7, 8}, {13.5, 8}},
                             {{11, 5.5}, {13.5, 8}, {11, 10.5}}});
    case Icon::Help:
      // The last stroke is only 0.1 long: the round caps make it the dot.
      return Drawing(
          kBlue,
          {{{6.2, 6}, {7, 4.9}, {9, 4.9}, {9.8, 6.4}, {8, 8}, {8, 8.8}}, {{8, 11.3}, {8, 11.4}}},
          {1.3, 1.3, 13.4, 13.4});
    case Icon::Copy:
      return Drawing(kBlue, {{{6, 6}, {13, 6}, {13, 13.5}, {6, 13.5}, {6, 6}},
                             {{3, 10}, {3, 2.5}, {10, 2.5}}});
    case Icon::Export:
      return Drawing(kBlue, {{{3, 10}, {3, 13}, {13, 13}, {13, 10}},
                             {{8, 10}, {8, 2.5}},
                             {{5, 5.5}, {8, 2.5}, {11, 5.5}}});
    case Icon::Search: return Drawing(kBlue, {{{10, 10}, {13.5, 13.5}}}, {2.5, 2.5, 8.5, 8.5});
    case Icon::Person: return Silhouette();
    case Icon::Information: return Badge(kBlue, "i");
    case Icon::Question: return Badge(kBlue, "?");
    case Icon::Exclamation: return Badge(kAmber, "!");
    case Icon::Stop: return Badge(kRed, "×");
  }
  // Reached only by a value outside the cases.
  return {};
}

}  // namespace

// Drawn once: every window shows a few, and drawing one costs more than building its button.
QIcon IconOf(Icon icon) {
  if (icon == Icon::None) return {};
  const QString key = QStringLiteral("nomina-icon-%1").arg(static_cast<int>(icon));
  QPixmap pixmap;
  // The cache may drop a pixmap to make room; it is then simply drawn again.
  if (!QPixmapCache::find(key, &pixmap)) {
    pixmap = Draw(icon);
    QPixmapCache::insert(key, pixmap);
  }
  return pixmap;
}

}  // namespace nomina
