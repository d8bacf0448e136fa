// The formats, for document.cpp and one another.
#pragma once

#include <fstream>

#include "platform/documents/document.h"

namespace nomina {

// The layout outlives the writer.
using OpenWriter = std::unique_ptr<DocumentWriter>(const std::filesystem::path& file,
                                                   const DocumentLayout& layout);
OpenWriter OpenHtml, OpenWorkbook, OpenRichText, OpenSeparatedText, OpenXml, OpenPrintout;

inline constexpr const char* kWriteFailure = "Falló la escritura: el disco puede estar lleno.";

// The text with a blank for each control character.
std::string Printable(std::string text);

// The columns of one page across: the first, which every page repeats, and those that follow it.
using Band = std::vector<std::size_t>;
// Of columns so wide, as many on each page as go in `longest` with `gap` between them; a column
// that goes in none has a page of its own.
std::vector<Band> BandsOf(const std::vector<std::size_t>& widths, std::size_t longest,
                          std::size_t gap);

// A format that is a stream of bytes.
class StreamWriter : public DocumentWriter {
 public:
  void Finish() final {
    End();
    file_.close();
    if (!file_) throw DocumentError{kWriteFailure};
  }

 protected:
  StreamWriter(const std::filesystem::path& file, const DocumentLayout& layout)
      : layout_{layout}, file_{file, std::ios::binary} {}

  virtual void End() {}
  void Put(std::string_view bytes) {
    if (!(file_ << bytes)) throw DocumentError{kWriteFailure};
    written_ += bytes.size();
  }
  std::size_t written() const { return written_; }

  const DocumentLayout& layout_;

 private:
  std::ofstream file_;
  std::size_t written_ = 0;
};

}  // namespace nomina
