/*
 * Writes a list to a draft beside its target and swaps it in at the end. Constructing a Document
 * checks that the target may be replaced, makes the draft and opens the format's writer on it;
 * rows then go straight to that writer until Commit finishes it and renames the draft. Without a
 * Commit, the draft is removed along with the Document. The helpers clean text, split columns into
 * page bands and spot formulas.
 */
#include "platform/documents/document.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/documents/writers.h"
#include "platform/values/path.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;

constexpr std::array kFormats{
    DocumentFormat{"HTML", ".html", "Página web", OpenHtml},
    DocumentFormat{"EXCEL", ".xlsx", "Hoja de cálculo", OpenWorkbook},
    DocumentFormat{"WORD", ".rtf", "Documento de texto", OpenRichText},
    DocumentFormat{"ASCII", ".csv", "Texto con separadores", OpenSeparatedText},
    DocumentFormat{"XML", ".xml", "Datos para otro programa", OpenXml},
    DocumentFormat{"PRT", ".pdf", "Páginas para imprimir", OpenPrintout},
};

// Also clears away the drafts of the file's writers that were ended half-way.
HeldDraft DraftFor(const fs::path& beside) {
  std::error_code error;
  if (fs::is_directory(beside, error)) {
    throw DocumentError{"Es una carpeta: escriba también el nombre del archivo."};
  }
  // Typed with a separator at its end, a name that is no folder yet names none.
  if (!beside.has_filename()) {
    throw DocumentError{"Falta el nombre del archivo, y esa carpeta no existe."};
  }
  if (!MayReplace(beside)) {
    throw DocumentError{"Está protegido, abierto en otro programa o no es un archivo."};
  }
  HeldDraft::RemoveLeftOvers(beside);
  std::optional<HeldDraft> draft = HeldDraft::Make(beside);
  if (!draft) throw DocumentError{"La carpeta no existe o no hay permiso para escribir en ella."};
  // The draft can only be moved; the one left in the optional no longer holds anything, so its
  // destructor removes no file.
  return std::move(*draft);
}

}  // namespace

std::string Printable(std::string text) {
  // Taken as unsigned, for the bytes of an accented letter in UTF-8 would be negative in a signed
  // char and be blanked too.
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte < ' '; }, ' ');
  return text;
}

// With widths 10, 20, 30, 40, a longest of 65 and a gap of 2, the first three take 64 and the
// fourth would make 106, so the bands are {0, 1, 2} and {0, 3}.
std::vector<Band> BandsOf(const std::vector<std::size_t>& widths, std::size_t longest,
                          std::size_t gap) {
  std::vector<Band> bands;
  Band band{0};
  std::size_t across = widths.empty() ? 0 : widths.front();
  for (std::size_t column = 1; column < widths.size(); ++column) {
    // A band takes at least one column besides the first, even one too wide, or it would repeat
    // the first alone.
    if (band.size() > 1 && across + gap + widths[column] > longest) {
      bands.push_back(std::exchange(band, {0}));
      across = widths.front();
    }
    band.push_back(column);
    across += gap + widths[column];
  }
  bands.push_back(band);
  return bands;
}

bool RunsAsFormula(std::string_view text) {
  text = Trim(text);
  if (text.empty() || std::string_view{"=+-@"}.find(text.front()) == std::string_view::npos) {
    return false;
  }
  const std::string_view rest = Trim(text.substr(1));
  if (rest.empty()) return false;
  // "-1.234,50" is a number, while "-5+A1" and "=5" count as formulas.
  const bool signed_number =
      (text.front() == '+' || text.front() == '-') &&
      std::isdigit(static_cast<unsigned char>(rest.front())) != 0 &&
      rest.find_first_not_of("0123456789.,") == std::string_view::npos;
  return !signed_number;
}

std::string DocumentColumn::Text(const Value& value) const {
  return Printable(picture.kind() == Picture::Kind::Text ? value.text() : picture.Format(value));
}

std::span<const DocumentFormat> DocumentFormat::All() { return kFormats; }

Document::Document(const DocumentFormat& format, fs::path file, DocumentLayout layout)
    : file_{std::move(file)}, layout_{std::move(layout)}, draft_{DraftFor(file_)} {
  // Done before the writer opens, since a writer may keep a reference to the layout and read the
  // title later.
  layout_.title = Printable(WellFormed(layout_.title));
  writer_ = format.open(draft_.path(), layout_);
}

void Document::Commit() {
  // If this throws, the rename is never reached and the old file stays as it was.
  writer_->Finish();
  // The draft was made with the permissions of the file it replaces: a list of salaries kept
  // private, or shared with a group, stays so while it is exported again, and after.
  std::error_code error;
  fs::rename(draft_.path(), file_, error);
  if (error) throw DocumentError{"No se pudo reemplazar: puede estar abierto en otro programa."};
}

}  // namespace nomina
