// The formats that are text: separated values, HTML, XML and rich text.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <utility>

#include "platform/documents/writers.h"
#include "platform/values/held.h"
#include "platform/values/path.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;

class SeparatedText final : public StreamWriter {
 public:
  SeparatedText(const fs::path& file, const DocumentLayout& layout) : StreamWriter{file, layout} {
    std::vector<std::string> headings;
    for (const DocumentColumn& column : layout.columns) headings.push_back(Quoted(column.heading));
    // Without the byte-order mark a spreadsheet misreads the accents.
    Put("\xEF\xBB\xBF" + Join(headings, layout.separator) + "\r\n");
  }

  void Write(const Row& row) override {
    std::vector<std::string> cells;
    for (const DocumentColumn& column : layout_.columns) {
      const Value& value = row[cells.size()];
      const std::string text = column.Text(value);
      const bool is_text = value.If<std::string>() != nullptr;
      cells.push_back(is_text ? Quoted(text) : column.numeric() ? Replace(text, ".", "") : text);
    }
    Put(Join(cells, layout_.separator) + "\r\n");
  }

 private:
  // A spreadsheet would run a formula, quoted or not.
  std::string Quoted(std::string text) const {
    if (RunsAsFormula(text)) text.insert(0, "'");
    if (text.find_first_of(layout_.separator + "\",") == std::string::npos) return text;
    return '"' + Replace(text, "\"", "\"\"") + '"';
  }
};

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    switch (letter) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += letter;
    }
  }
  return escaped;
}

class Html final : public StreamWriter {
 public:
  Html(const fs::path& file, const DocumentLayout& layout) : StreamWriter{file, layout} {
    Put("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        Escaped(layout.title) +
        "</title>\n<style>\n"
        "body { font: 10pt sans-serif }\n"
        "table { border-collapse: collapse }\n"
        "th, td { border: 1px solid #bbb; padding: 2px 6px; white-space: nowrap }\n"
        "th { background: #e4ebf3 }\n"
        ".n { text-align: right }\n"
        "</style>\n</head>\n<body>\n<h1>" +
        Escaped(layout.title) + "</h1>\n<table>\n<thead><tr>");
    for (const DocumentColumn& column : layout.columns) {
      Put("<th>" + Escaped(column.heading) + "</th>");
    }
    Put("</tr></thead>\n<tbody>\n");
  }

  void Write(const Row& row) override {
    std::string line = "<tr>";
    for (std::size_t i = 0; i < row.size(); ++i) {
      const DocumentColumn& column = layout_.columns[i];
      line += column.numeric() ? "<td class=\"n\">" : "<td>";
      line += Escaped(column.Text(row[i])) + "</td>";
    }
    Put(line + "</tr>\n");
  }

 private:
  void End() override { Put("</tbody>\n</table>\n</body>\n</html>\n"); }
};

// For programs: dates and numbers are written the ISO way. Headings repeat and hold blanks, so they
// are attributes rather than the names of elements.
class Xml final : public StreamWriter {
 public:
  Xml(const fs::path& file, const DocumentLayout& layout) : StreamWriter{file, layout} {
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lista titulo=\"" + Escaped(layout.title) +
        "\">\n");
    for (const DocumentColumn& column : layout.columns) {
      openings_.push_back("    <campo nombre=\"" + Escaped(column.heading) + "\">");
    }
  }

  void Write(const Row& row) override {
    std::string element = "  <fila>\n";
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool is_date = layout_.columns[i].picture.kind() == Picture::Kind::Date;
      element += openings_[i];
      element += is_date ? row[i].date().Iso() : Escaped(Printable(row[i].text()));
      element += "</campo>\n";
    }
    Put(element + "  </fila>\n");
  }

 private:
  void End() override { Put("</lista>\n"); }

  std::vector<std::string> openings_;
};

// Tables on landscape letter pages, their headings repeated on each. The letters are of a fixed
// width, so that each column is as wide as its longest value in the file. That is known only once
// every row is in, so the rows wait in a file beside the document until then. Columns that don't
// fit across a page go on in a table of their own, beside the first column again, as in the
// printout.
class RichText final : public StreamWriter {
 public:
  RichText(const fs::path& file, const DocumentLayout& layout)
      : StreamWriter{file, layout}, spool_{file} {
    for (const DocumentColumn& column : layout.columns) longest_.push_back(Length(column.heading));
  }

  void Write(const Row& row) override {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const std::string text = layout_.columns[i].Text(row[i]);
      longest_[i] = std::max(longest_[i], Length(text));
      // A cell holds no control character, so a tab ends it and a new line ends the row.
      line += Literal(text) + (i + 1 < row.size() ? "\t" : "\n");
    }
    spool_.Put(line);
  }

 private:
  using Cells = std::vector<std::string>;
  struct Table {
    Band columns;
    std::string start;    // Of each of its rows.
    std::string edges;    // Where each cell of a row ends.
    std::string letters;  // What sets the size of its letters and the height of their lines.
  };

  // The rows as they come, each a line of cells in rich text; gone with the writer. A draft of the
  // document's draft, held as it is, so that a writer ended half-way leaves nothing that the next
  // writer of the file doesn't clear away.
  class Spool {
   public:
    explicit Spool(const fs::path& beside) : draft_{HeldDraft::Make(beside)} {
      if (draft_) file_.open(draft_->path(), std::ios::binary);
      if (!file_) throw DocumentError{kWriteFailure};
    }
    Spool(const Spool&) = delete;

    void Put(const std::string& line) {
      if (!(file_ << line)) throw DocumentError{kWriteFailure};
    }
    // Calls `take` with each row in the order they came.
    template <class Take>
    void ReadBack(Take take) {
      file_.close();
      if (!file_) throw DocumentError{kWriteFailure};
      std::ifstream rows{draft_->path(), std::ios::binary};
      for (std::string line; std::getline(rows, line);) take(Split(line, '\t'));
      if (rows.bad()) throw DocumentError{kWriteFailure};
    }

   private:
    std::optional<HeldDraft> draft_;
    std::ofstream file_;  // Closed before its draft is removed, as members go in reverse.
  };

  static constexpr std::size_t kRowsPerPage = 40;

  // A word processor sizes and weighs the letters of a right-to-left script, such as Hebrew or
  // Arabic, by control words of their own: without them those letters come in its usual size,
  // and their row is taller than the others.
  static std::string LettersOfSize(std::size_t size) {
    const std::string half_points = std::to_string(size);
    return R"(\rtlch\afs)" + half_points + R"(\ltrch\fs)" + half_points;
  }
  static constexpr std::string_view kBold = R"(\rtlch\ab\ltrch\b)";

  // A line that holds letters of a fallback font beside the table's own, as Chinese or Korean
  // beside a Latin name, is taller than a line of either font. So each line is exactly as tall as
  // one of the table's font in its size, a fifth more than the size, whatever it holds.
  static std::string LineOfSize(std::size_t size) {
    return R"(\sl-)" + std::to_string(12 * size) + R"(\slmult0)";
  }

  void LayTables() {
    // In twentieths of a point; the font sizes in halves of a point.
    constexpr std::size_t kPageWidth = 15840;
    constexpr std::size_t kMargin = 567;
    constexpr std::size_t kLine = kPageWidth - 2 * kMargin;
    constexpr std::size_t kUsualSize = 16;
    constexpr std::size_t kSmallSize = 14;  // That of the printout, below which a table is split.
    constexpr std::size_t kSmallestSize = 2;
    // A letter of the fixed-width font is a little over 0.6 of its size wide, so over 6 twips for
    // each half point; the one more keeps a full cell from breaking its last word.
    const auto letter_of = [](std::size_t size) { return 6 * size + 1; };

    std::vector<std::size_t> letters;  // Of each column, with one for the space between columns.
    for (const std::size_t longest : longest_) letters.push_back(longest + 1);
    for (Band& columns : BandsOf(letters, kLine / letter_of(kSmallSize), 0)) {
      std::size_t across = 0;
      for (const std::size_t i : columns) across += letters[i];
      std::size_t size = kUsualSize;
      while (size > kSmallestSize && across * letter_of(size) > kLine) --size;
      const std::size_t letter = letter_of(size);
      Table& table = tables_.emplace_back();
      table.start = R"(\trowd\trgaph)" + std::to_string(letter / 2);
      std::size_t edge = 0;
      for (const std::size_t i : columns) {
        edge += letters[i] * letter;
        table.edges += R"(\clbrdrb\brdrs\brdrw5\cellx)" + std::to_string(edge);
      }
      table.letters = LettersOfSize(size) + LineOfSize(size);
      table.columns = std::move(columns);
    }
  }

  void PutHeadings(const Table& table) {
    std::string line = table.start + R"(\trhdr)" + table.edges;
    for (const std::size_t i : table.columns) {
      line += Cell(
          table, i, "{" + std::string{kBold} + " " + Literal(layout_.columns[i].heading) + "}");
    }
    Put(line + "\\row\n");
  }

  void PutRows(const std::vector<Cells>& rows) {
    for (const Table& table : tables_) {
      if (tables_.size() > 1) {
        // The break in a paragraph of its own, after one that ends the table: a word processor
        // takes a break that follows a table at once as part of the table, and drops it.
        if (std::exchange(pages_, pages_ + 1) > 0) Put("\\pard\\par\\pard\\page\\par\n");
        PutHeadings(table);
      }
      for (const Cells& cells : rows) {
        std::string line = table.start + table.edges;
        for (const std::size_t i : table.columns) line += Cell(table, i, cells.at(i));
        Put(line + "\\row\n");
      }
    }
  }

  // The size is set outside the cell's text, for its paragraph mark too: an empty cell would
  // otherwise be as tall as the usual size, and its row with it.
  std::string Cell(const Table& table, std::size_t column, const std::string& content) const {
    return (layout_.columns[column].numeric() ? R"(\pard\intbl\qr)" : R"(\pard\intbl)") +
           table.letters + " " + content + "\\cell";
  }

  // A letter that Windows-1252 lacks goes as its UTF-16 units, each in a group of its own with a
  // question mark for a reader that knows no better.
  static std::string Literal(std::string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string literal;
    for (const char16_t unit : ToUtf16(text)) {
      if (unit < 0x7F && unit != '\\' && unit != '{' && unit != '}') {
        literal += static_cast<char>(unit);
        continue;
      }
      const bool is_half = (unit & 0xF800) == 0xD800;
      const std::string letter = is_half ? std::string{} : FromUtf16({&unit, 1});
      if (!is_half && FitsWindows1252(letter)) {
        const auto byte = static_cast<unsigned char>(ToWindows1252(letter).front());
        literal += {'\\', '\'', kHex[byte / 16], kHex[byte % 16]};
      } else {
        literal += R"({\u)" + std::to_string(static_cast<std::int16_t>(unit)) + " ?}";
      }
    }
    return literal;
  }

  void End() override {
    constexpr std::size_t kPageWidth = 15840;
    constexpr std::size_t kPageHeight = 12240;
    constexpr std::size_t kMargin = 567;
    LayTables();
    Put(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fmodern\fcharset0 Courier New;})");
    Put(R"({\f1\fswiss\fcharset0 Arial;}}\landscape\paperw)" + std::to_string(kPageWidth) +
        R"(\paperh)" + std::to_string(kPageHeight));
    for (const char* side : {"l", "r", "t", "b"}) {
      Put(R"(\marg)" + (side + std::to_string(kMargin)));
    }
    Put("\n\\pard\\sa120{\\f1" + std::string{kBold} + LettersOfSize(24) + " " +
        Literal(layout_.title) + "}\\par\n");
    if (tables_.size() == 1) PutHeadings(tables_.front());

    // One table goes on by itself from page to page; of several, each takes a page of rows in turn.
    const std::size_t held = tables_.size() == 1 ? 1 : kRowsPerPage;
    std::vector<Cells> rows;
    spool_.ReadBack([&](Cells cells) {
      cells.resize(layout_.columns.size());
      rows.push_back(std::move(cells));
      if (rows.size() == held) PutRows(std::exchange(rows, {}));
    });
    if (!rows.empty() || pages_ == 0) PutRows(rows);
    Put("\\pard\\par}\n");
  }

  Spool spool_;
  std::vector<std::size_t> longest_;  // Of each column, in letters.
  std::vector<Table> tables_;
  std::size_t pages_ = 0;
};

}  // namespace

std::unique_ptr<DocumentWriter> OpenSeparatedText(const fs::path& file,
                                                  const DocumentLayout& layout) {
  return std::make_unique<SeparatedText>(file, layout);
}

std::unique_ptr<DocumentWriter> OpenHtml(const fs::path& file, const DocumentLayout& layout) {
  return std::make_unique<Html>(file, layout);
}

std::unique_ptr<DocumentWriter> OpenXml(const fs::path& file, const DocumentLayout& layout) {
  return std::make_unique<Xml>(file, layout);
}

std::unique_ptr<DocumentWriter> OpenRichText(const fs::path& file, const DocumentLayout& layout) {
  return std::make_unique<RichText>(file, layout);
}

}  // namespace nomina
