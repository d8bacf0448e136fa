// The formats that are text: separated values, HTML, XML and rich text.
#include <algorithm>

#include "platform/documents/writers.h"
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

// One table on landscape pages as wide as it needs, its headings repeated on each.
class RichText final : public StreamWriter {
 public:
  RichText(const fs::path& file, const DocumentLayout& layout) : StreamWriter{file, layout} {
    // In twentieths of a point.
    constexpr std::size_t kMargin = 567;
    constexpr std::size_t kUsualPage = 15840;
    constexpr std::size_t kWidestPage = 31680;
    std::vector<std::size_t> edges;
    for (const DocumentColumn& column : layout.columns) {
      edges.push_back((edges.empty() ? 0 : edges.back()) + 95 * column.width + 160);
    }
    const std::size_t table = std::min(edges.back(), kWidestPage - 2 * kMargin);
    for (const std::size_t edge : edges) {
      cells_ += R"(\clbrdrb\brdrs\brdrw5\cellx)" + std::to_string(edge * table / edges.back());
    }

    Put(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\landscape)");
    Put(R"(\paperh12240\paperw)" + std::to_string(std::max(table + 2 * kMargin, kUsualPage)));
    for (const char* side : {"l", "r", "t", "b"}) {
      Put(R"(\marg)" + (side + std::to_string(kMargin)));
    }
    Put("\n\\pard\\sa120{\\b\\fs24 " + Literal(layout.title) + "}\\par\n");
    Put(R"(\trowd\trgaph50\trhdr)" + cells_);
    for (const DocumentColumn& column : layout.columns) {
      Put(Cell(column, "\\b " + Literal(column.heading)));
    }
    Put("\\row\n");
  }

  void Write(const Row& row) override {
    std::string line = R"(\trowd\trgaph50)" + cells_;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += Cell(layout_.columns[i], Literal(layout_.columns[i].Text(row[i])));
    }
    Put(line + "\\row\n");
  }

 private:
  static std::string Cell(const DocumentColumn& column, const std::string& content) {
    return (column.numeric() ? R"(\pard\intbl\qr{\fs16 )" : R"(\pard\intbl{\fs16 )") + content +
           "}\\cell";
  }

  static std::string Literal(std::string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string literal;
    for (const char letter : ToWindows1252(text)) {
      const auto byte = static_cast<unsigned char>(letter);
      if (byte < 0x7F && letter != '\\' && letter != '{' && letter != '}') {
        literal += letter;
      } else {
        literal += {'\\', '\'', kHex[byte / 16], kHex[byte % 16]};
      }
    }
    return literal;
  }

  void End() override { Put("\\pard\\par}\n"); }

  std::string cells_;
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
