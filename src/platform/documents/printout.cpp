// A PDF in a fixed-width font that every reader has. Columns that don't fit across a page go on in
// the next, beside the first column again; nothing is cut.
#include <algorithm>

#include "platform/documents/writers.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

// A letter page, landscape, in points.
constexpr int kPageWidth = 792;
constexpr int kPageHeight = 612;
constexpr int kMargin = 36;
constexpr int kLeading = 10;
constexpr std::size_t kRowsPerPage = 50;
constexpr std::size_t kCharactersPerLine = 171;  // At 7 points, each 0.6 of that wide.
constexpr std::size_t kLongestLine = 190;        // With the letters a little narrower.
constexpr std::size_t kGap = 2;

// The objects that every page refers to; those of the pages follow.
constexpr std::size_t kCatalog = 1;
constexpr std::size_t kPageTree = 2;
constexpr std::size_t kFonts = 3;

std::string Reference(std::size_t object) { return std::to_string(object) + " 0 R"; }

// Shows the text on the next line.
std::string Shown(std::string_view text) {
  std::string literal = "(";
  for (const char letter : ToWindows1252(Clip(text))) {
    if (letter == '(' || letter == ')' || letter == '\\') literal += '\\';
    literal += letter;
  }
  return literal + ")'\n";
}

std::string Font(const std::string& name) {
  return "<</Type/Font/Subtype/Type1/Encoding/WinAnsiEncoding/BaseFont/" + name + ">>";
}

class Printout final : public StreamWriter {
 public:
  Printout(const std::filesystem::path& file, const DocumentLayout& layout)
      : StreamWriter{file, layout} {
    for (const DocumentColumn& column : layout.columns) {
      headings_.push_back(column.heading);
      widths_.push_back(std::max(column.width, Length(column.heading)));
    }
    Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    PutObject(kCatalog, "<</Type/Catalog/Pages " + Reference(kPageTree) + ">>");
    PutObject(kFonts, "<</Plain" + Font("Courier") + "/Bold" + Font("Courier-Bold") + ">>");
  }

  void Write(const Row& row) override {
    Cells& cells = rows_.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) {
      cells.push_back(layout_.columns[i].Text(row[i]));
      widths_[i] = std::max(widths_[i], Length(cells.back()));
    }
    if (rows_.size() == kRowsPerPage) PutRows();
  }

 private:
  using Cells = std::vector<std::string>;
  using Band = std::vector<std::size_t>;  // The columns of one page.

  void PutRows() {
    Band band{0};
    for (std::size_t column = 1; column < widths_.size(); ++column) {
      if (band.size() > 1 && WidthOf(band) + kGap + widths_[column] > kLongestLine) {
        PutPage(band);
        band.resize(1);
      }
      band.push_back(column);
    }
    PutPage(band);
    rows_.clear();
  }

  std::size_t WidthOf(const Band& band) const { return Length(LineOf(headings_, band)); }

  std::string LineOf(const Cells& cells, const Band& band) const {
    std::string line;
    for (const std::size_t i : band) {
      const std::string filler(widths_[i] - Length(cells[i]), ' ');
      if (i > 0) line.append(kGap, ' ');
      line += layout_.columns[i].numeric() ? filler + cells[i] : cells[i] + filler;
    }
    return line;
  }

  void PutPage(const Band& band) {
    const std::size_t width = WidthOf(band);
    const std::size_t squeeze = 100 * kCharactersPerLine / std::max(width, kCharactersPerLine);
    std::string text =
        "BT " + std::to_string(kMargin) + " " + std::to_string(kPageHeight - kMargin) + " Td " +
        std::to_string(kLeading) + " TL /Bold 9 Tf\n";
    text += Shown(layout_.title + " - Página " + std::to_string(pages_.size() + 1));
    text += "T* /Bold 7 Tf " + std::to_string(squeeze) + " Tz\n" + Shown(LineOf(headings_, band));
    text += "/Plain 7 Tf\n" + Shown(std::string(width, '-'));
    for (const Cells& cells : rows_) text += Shown(LineOf(cells, band));
    text += "ET";

    const std::size_t content = offsets_.size() + 1;
    PutObject(content,
              "<</Length " + std::to_string(text.size()) + ">>\nstream\n" + text + "\nendstream");
    PutObject(content + 1, "<</Type/Page/Parent " + Reference(kPageTree) + "/Contents " +
                               Reference(content) + ">>");
    pages_.push_back(Reference(content + 1));
  }

  void PutObject(std::size_t number, const std::string& body) {
    offsets_.resize(std::max(offsets_.size(), number));
    offsets_[number - 1] = written();
    Put(std::to_string(number) + " 0 obj\n" + body + "\nendobj\n");
  }

  void End() override {
    if (!rows_.empty() || pages_.empty()) PutRows();
    PutObject(
        kPageTree,
        "<</Type/Pages/MediaBox[0 0 " + std::to_string(kPageWidth) + " " +
            std::to_string(kPageHeight) + "]/Resources<</Font " + Reference(kFonts) + ">>/Count " +
            std::to_string(pages_.size()) + "/Kids[" + Join(pages_, "\n") + "]>>");
    const std::string index_offset = std::to_string(written());
    const std::string objects = std::to_string(offsets_.size() + 1);
    Put("xref\n0 " + objects + "\n0000000000 65535 f \n");
    for (const std::size_t offset : offsets_) {
      Put(ZeroPad(static_cast<long long>(offset), 10) + " 00000 n \n");
    }
    Put("trailer\n<</Size " + objects + "/Root " + Reference(kCatalog) + ">>\nstartxref\n" +
        index_offset + "\n%%EOF\n");
  }

  Cells headings_;
  std::vector<std::size_t> widths_;  // They only grow, so that the pages look alike.
  std::vector<Cells> rows_;          // Those not yet on a page.
  std::vector<std::size_t> offsets_;
  std::vector<std::string> pages_;
};

}  // namespace

std::unique_ptr<DocumentWriter> OpenPrintout(const std::filesystem::path& file,
                                             const DocumentLayout& layout) {
  return std::make_unique<Printout>(file, layout);
}

}  // namespace nomina
