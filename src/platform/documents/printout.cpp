// A PDF that Qt draws as it draws the screen: in the fixed-width font, and each letter that it
// lacks in the font that the screen falls back to for it. Qt embeds what the pages show of each
// font, with what letter each glyph is, so a reader finds every letter again. Columns that don't
// fit across a page go on in the next, beside the first column again; nothing is cut.
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <bitset>
#include <cmath>
#include <optional>

#include "platform/documents/writers.h"
#include "platform/values/path.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

// A letter page, landscape, in points.
constexpr double kPageWidth = 792;
constexpr double kMargin = 36;
constexpr double kLeading = 10;
constexpr double kSize = 7;
constexpr double kTitleSize = 9;
constexpr std::size_t kRowsPerPage = 50;
constexpr double kNarrowest = 0.9;  // Of its letters, for a page to take more columns.
constexpr std::size_t kGap = 2;     // Letters between columns.
// Ten dots to the point: Qt lays out the letters in whole dots.
constexpr int kResolution = 720;
constexpr double kDot = kResolution / 72.0;

QString Qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Among the Latin letters, those that the fixed-width font has are as wide as one another.
constexpr char16_t kLatinEnd = 0x180;
using Letters = std::bitset<kLatinEnd>;

// A cell as the page shows it.
struct Cell {
  std::string text;
  std::size_t letters = 0;  // The places that it takes on a line.
  bool even = true;         // Only evenly wide letters, of the fixed-width font itself.
};

class Printout final : public DocumentWriter {
 public:
  Printout(const std::filesystem::path& file, const DocumentLayout& layout) : layout_{layout} {
    if (qGuiApp == nullptr) throw DocumentError{"Para imprimir hace falta el escritorio."};
    file_.setFileName(Qs(ToText(file)));
    if (!file_.open(QIODevice::WriteOnly)) throw DocumentError{kWriteFailure};
    writer_.emplace(&file_);
    writer_->setResolution(kResolution);
    writer_->setTitle(Qs(layout.title));
    writer_->setPageLayout(QPageLayout{QPageSize{QPageSize::Letter}, QPageLayout::Landscape, {}});

    plain_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    plain_.setStyleHint(QFont::Monospace);
    plain_.setFixedPitch(true);
    plain_.setKerning(false);
    plain_.setPointSizeF(kSize);
    bold_ = plain_;
    bold_.setBold(true);
    title_ = bold_;
    title_.setPointSizeF(kTitleSize);
    metrics_.emplace(plain_, &*writer_);
    letter_ = metrics_->horizontalAdvance(QLatin1Char{'0'});
    // A raw font is sized for the screen; the page has dots of its own.
    plain_glyphs_ = QRawFont::fromFont(plain_);
    plain_glyphs_.setPixelSize(kSize * kDot);
    bold_glyphs_ = QRawFont::fromFont(bold_);
    bold_glyphs_.setPixelSize(kSize * kDot);
    for (char16_t letter = ' '; letter < kLatinEnd; ++letter) {
      const QString one{QChar{letter}};
      const QList<quint32> glyph = plain_glyphs_.glyphIndexesForString(one);
      even_[letter] = glyph.size() == 1 && glyph.front() != 0 &&
                      std::abs(metrics_->horizontalAdvance(one) - letter_) < 0.01;
    }
    letters_per_line_ = static_cast<std::size_t>((kPageWidth - 2 * kMargin) * kDot / letter_);

    if (!painter_.begin(&*writer_)) throw DocumentError{kWriteFailure};
    for (const DocumentColumn& column : layout.columns) {
      headings_.push_back(CellOf(column.heading));
      widths_.push_back(std::max(column.width, headings_.back().letters));
    }
  }

  void Write(const Row& row) override {
    std::vector<Cell>& cells = rows_.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) {
      cells.push_back(CellOf(layout_.columns[i].Text(row[i])));
      widths_[i] = std::max(widths_[i], cells.back().letters);
    }
    if (rows_.size() == kRowsPerPage) PutRows();
  }

  void Finish() override {
    if (!rows_.empty() || pages_ == 0) PutRows();
    if (!painter_.end()) throw DocumentError{kWriteFailure};
    writer_.reset();
    file_.close();
    if (file_.error() != QFileDevice::NoError) throw DocumentError{kWriteFailure};
  }

 private:
  bool AllEvenlyWide(std::string_view text) const {
    return std::ranges::all_of(
        ToUtf16(text), [&](char16_t unit) { return unit < kLatinEnd && even_[unit]; });
  }

  Cell CellOf(std::string text) const {
    if (AllEvenlyWide(text)) {
      const std::size_t letters = Length(text);
      return {std::move(text), letters, true};
    }
    const double wide = metrics_->horizontalAdvance(Qs(text));
    return {std::move(text), static_cast<std::size_t>(std::ceil(wide / letter_ - 0.01)), false};
  }

  void PutRows() {
    const auto longest =
        static_cast<std::size_t>(static_cast<double>(letters_per_line_) / kNarrowest);
    for (const Band& band : BandsOf(widths_, longest, kGap)) PutPage(band);
    rows_.clear();
    // A full disk is told as soon as it is found, not when the last page is done.
    if (file_.error() != QFileDevice::NoError) throw DocumentError{kWriteFailure};
  }

  void PutPage(const Band& band) {
    if (pages_++ > 0 && !writer_->newPage()) throw DocumentError{kWriteFailure};
    std::size_t across = 0;
    for (const std::size_t i : band) across += widths_[i] + (i == band.front() ? 0 : kGap);
    double y = kMargin + kLeading;
    painter_.setFont(title_);
    painter_.drawText(QPointF{kMargin * kDot, y * kDot},
                      Qs(layout_.title + " - Página " + std::to_string(pages_)));

    painter_.save();
    painter_.translate(kMargin * kDot, 0);
    // A band a little wider than the line is drawn with narrower letters.
    painter_.scale(std::min(1.0, static_cast<double>(letters_per_line_) /
                                     static_cast<double>(std::max<std::size_t>(across, 1))),
                   1);
    painter_.setFont(bold_);
    PutLine(headings_, band, y += kLeading, bold_glyphs_);
    DrawGlyphs(bold_glyphs_);
    painter_.setFont(plain_);
    painter_.drawText(QPointF{0, (y += kLeading) * kDot}, QString(static_cast<int>(across), '-'));
    for (const std::vector<Cell>& cells : rows_) PutLine(cells, band, y += kLeading, plain_glyphs_);
    DrawGlyphs(plain_glyphs_);
    painter_.restore();
  }

  // The evenly wide letters of a line go as runs of glyphs, each set in its letter's place; a cell
  // of any other is laid out by Qt, in the fonts that it falls back to, where its column starts.
  // The blanks that pad the cells are left out, for they would only weigh on the file.
  void PutLine(const std::vector<Cell>& cells, const Band& band, double y, const QRawFont& font) {
    const double baseline = y * kDot;
    QString even;  // From the start of the line, a place to each letter; those put are blank.
    std::size_t at = 0;
    for (const std::size_t i : band) {
      if (i != band.front()) at += kGap;
      const Cell& cell = cells[i];
      const std::size_t starts =
          at + (layout_.columns[i].numeric() ? widths_[i] - cell.letters : 0);
      if (cell.even) {
        even.resize(static_cast<qsizetype>(starts), ' ');
        even += Qs(cell.text);
      } else if (!cell.text.empty()) {
        // Before it, for a reader to find the line's text in its order.
        PutGlyphs(even, baseline, font);
        DrawGlyphs(font);
        painter_.drawText(QPointF{static_cast<double>(starts) * letter_, baseline}, Qs(cell.text));
      }
      at += widths_[i];
    }
    PutGlyphs(even, baseline, font);
  }

  // Adds the letters that aren't blank to the glyphs that wait to be drawn, which are drawn at
  // once: each run drawn has a cost of its own, and in the file too.
  void PutGlyphs(QString& letters, double baseline, const QRawFont& font) {
    const QList<quint32> all = font.glyphIndexesForString(letters);
    for (qsizetype i = 0; i < letters.size(); ++i) {
      if (letters[i] == ' ') continue;
      glyphs_.push_back(all[i]);
      places_.push_back({static_cast<double>(i) * letter_, baseline});
    }
    letters.fill(' ');
  }

  // Draws the glyphs that wait, before anything else is drawn, for a reader to find the text in
  // its order.
  void DrawGlyphs(const QRawFont& font) {
    if (glyphs_.empty()) return;
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(places_);
    painter_.drawGlyphRun({}, run);
    glyphs_.clear();
    places_.clear();
  }

  const DocumentLayout& layout_;
  QFile file_;
  std::optional<QPdfWriter> writer_;  // It writes into the file, which outlives it.
  QPainter painter_;
  QFont plain_;
  QFont bold_;
  QFont title_;
  std::optional<QFontMetricsF> metrics_;
  QRawFont plain_glyphs_;
  QRawFont bold_glyphs_;
  Letters even_;
  QList<quint32> glyphs_;  // Of the line, and those before it on the page, not yet drawn.
  QList<QPointF> places_;
  double letter_ = 0;  // The width of every evenly wide letter, in dots.
  std::size_t letters_per_line_ = 0;

  std::vector<Cell> headings_;
  std::vector<std::size_t> widths_;      // They only grow, so that the pages look alike.
  std::vector<std::vector<Cell>> rows_;  // Those not yet on a page.
  std::size_t pages_ = 0;
};

}  // namespace

std::unique_ptr<DocumentWriter> OpenPrintout(const std::filesystem::path& file,
                                             const DocumentLayout& layout) {
  return std::make_unique<Printout>(file, layout);
}

}  // namespace nomina
