// A PDF in a fixed-width font that it embeds, with a second font for the letters that the first
// lacks, drawn as wide as the others. Columns that don't fit across a page go on in the next,
// beside the first column again; nothing is cut.
#include <zlib.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/documents/true_type.h"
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

// Four hexadecimal digits.
std::string Hex4(unsigned number) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string digits;
  for (int shift = 12; shift >= 0; shift -= 4) digits += kHex[number >> shift & 0xF];
  return digits;
}

std::u32string Letters(std::string_view text) {
  std::u32string letters;
  const std::u16string units = ToUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const bool is_pair =
        (units[i] & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00;
    letters +=
        is_pair
            ? static_cast<char32_t>(0x10000 + ((units[i] - 0xD800) << 10) + (units[i + 1] - 0xDC00))
            : static_cast<char32_t>(units[i]);
    i += is_pair ? 1 : 0;
  }
  return letters;
}

// An embedded font, and which of its glyphs the pages show for which letters.
struct UsedFont {
  const TrueTypeFont& font;
  std::string name;  // In the pages' resources.
  std::map<Glyph, char32_t> glyphs{};
};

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
    offsets_.resize(kFonts);  // The page tree and the fonts come at the end.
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

  void PutRows() {
    for (const Band& band : BandsOf(widths_, kLongestLine, kGap)) PutPage(band);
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

  // Shows the text on the next line, each letter in the first font that has it.
  std::string Shown(std::string_view text, int size) {
    std::string shown = "T*";
    const UsedFont* last = nullptr;
    for (const char32_t letter : Letters(Clip(text))) {
      UsedFont* font = &mono_;
      Glyph glyph = mono_.font.GlyphOf(letter);
      if (glyph == 0 && fallback_.font.GlyphOf(letter) != 0) {
        font = &fallback_;
        glyph = fallback_.font.GlyphOf(letter);
      }
      font->glyphs.try_emplace(glyph, letter);
      if (font != last) {
        shown +=
            (last == nullptr ? " /" : "> Tj /") + font->name + " " + std::to_string(size) + " Tf <";
        last = font;
      }
      shown += Hex4(glyph);
    }
    return shown + (last == nullptr ? "\n" : "> Tj\n");
  }

  void PutPage(const Band& band) {
    // The bold is drawn by stroking the outline of the plain letters too.
    constexpr std::string_view kBold = "2 Tr 0.3 w\n";
    constexpr std::string_view kPlain = "0 Tr\n";
    const std::size_t width = WidthOf(band);
    const std::size_t squeeze = 100 * kCharactersPerLine / std::max(width, kCharactersPerLine);
    std::string text =
        "BT " + std::to_string(kMargin) + " " + std::to_string(kPageHeight - kMargin) + " Td " +
        std::to_string(kLeading) + " TL\n" + std::string{kBold};
    text += Shown(layout_.title + " - Página " + std::to_string(pages_.size() + 1), 9);
    text += "T* " + std::to_string(squeeze) + " Tz\n" + Shown(LineOf(headings_, band), 7);
    text += std::string{kPlain} + Shown(std::string(width, '-'), 7);
    for (const Cells& cells : rows_) text += Shown(LineOf(cells, band), 7);
    text += "ET";

    const std::size_t content = offsets_.size() + 1;
    PutStream(content, text);
    PutObject(content + 1, "<</Type/Page/Parent " + Reference(kPageTree) + "/Contents " +
                               Reference(content) + ">>");
    pages_.push_back(Reference(content + 1));
  }

  // Compressed, as every reader takes it: the hexadecimal glyph numbers of a page are four times
  // its letters.
  void PutStream(std::size_t number, const std::string& bytes, const std::string& more = {}) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
      throw DocumentError{kWriteFailure};
    }
    packed.resize(size);
    PutObject(number, "<</Length " + std::to_string(packed.size()) + "/Filter/FlateDecode" + more +
                          ">>\nstream\n" + packed + "\nendstream");
  }

  void PutObject(std::size_t number, const std::string& body) {
    offsets_.resize(std::max(offsets_.size(), number));
    offsets_[number - 1] = written();
    Put(std::to_string(number) + " 0 obj\n" + body + "\nendobj\n");
  }

  // The fonts, with the glyphs that the pages show, and what letter each is.
  void PutFonts() {
    std::string resources = "<<";
    for (const UsedFont* used : {&mono_, &fallback_}) {
      if (used != &mono_ && used->glyphs.empty()) continue;
      const std::size_t font = offsets_.size() + 1;
      resources += "/" + used->name + " " + Reference(font);
      const TrueTypeFont& embedded = used->font;
      const std::string name = "/NOMINA+" + embedded.name();
      PutObject(font, "<</Type/Font/Subtype/Type0/BaseFont" + name +
                          "/Encoding/Identity-H/DescendantFonts[" + Reference(font + 1) +
                          "]/ToUnicode " + Reference(font + 4) + ">>");
      // Every glyph as wide as those of the fixed-width font.
      const int advance = TrueTypeFont::Mono().Advance(TrueTypeFont::Mono().GlyphOf('0'));
      PutObject(
          font + 1,
          "<</Type/Font/Subtype/CIDFontType2/BaseFont" + name +
              "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
              "/FontDescriptor " +
              Reference(font + 2) + "/DW " + std::to_string(advance) + "/CIDToGIDMap/Identity>>");
      const auto [left, bottom, right, top] = embedded.box();
      PutObject(
          font + 2,
          "<</Type/FontDescriptor/FontName" + name + "/Flags 5/FontBBox[" +
              Join({std::to_string(left), std::to_string(bottom), std::to_string(right),
                    std::to_string(top)},
                   " ") +
              "]/ItalicAngle 0/Ascent " + std::to_string(embedded.ascent()) + "/Descent " +
              std::to_string(embedded.descent()) + "/CapHeight " +
              std::to_string(embedded.ascent()) + "/StemV 80/FontFile2 " + Reference(font + 3) +
              ">>");
      std::set<Glyph> glyphs;
      for (const auto& [glyph, letter] : used->glyphs) glyphs.insert(glyph);
      const std::string file = embedded.Subset(glyphs);
      PutStream(font + 3, file, "/Length1 " + std::to_string(file.size()));
      PutStream(font + 4, LettersOf(*used));
    }
    PutObject(kFonts, resources + ">>");
  }

  // For a reader to find the letters again: which letter each glyph stands for.
  static std::string LettersOf(const UsedFont& used) {
    constexpr std::size_t kMostInABlock = 100;
    std::string map =
        "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
        "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    std::vector<std::string> lines;
    for (const auto& [glyph, letter] : used.glyphs) {
      if (glyph == 0) continue;
      const std::string units =
          letter < 0x10000
              ? Hex4(letter)
              : Hex4(0xD800 + ((letter - 0x10000) >> 10)) + Hex4(0xDC00 + (letter & 0x3FF));
      lines.push_back("<" + Hex4(glyph) + "><" + units + ">");
    }
    for (std::size_t first = 0; first < lines.size(); first += kMostInABlock) {
      const std::size_t count = std::min(kMostInABlock, lines.size() - first);
      map += std::to_string(count) + " beginbfchar\n";
      for (std::size_t i = first; i < first + count; ++i) map += lines[i] + "\n";
      map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend";
  }

  void End() override {
    if (!rows_.empty() || pages_.empty()) PutRows();
    PutFonts();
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
  UsedFont mono_{TrueTypeFont::Mono(), "M"};
  UsedFont fallback_{TrueTypeFont::Fallback(), "F"};
};

}  // namespace

std::unique_ptr<DocumentWriter> OpenPrintout(const std::filesystem::path& file,
                                             const DocumentLayout& layout) {
  return std::make_unique<Printout>(file, layout);
}

}  // namespace nomina
