/*
 * Asks for a format and a file, then writes the chosen columns of the rows to a document while a
 * progress window counts them. The constructor of ExportDialog takes columns and formats from the
 * options, Ask runs the window, and its OK button goes through Export to Write. Write does one
 * short step at each idle call, a batch of rows or the final commit, so the user can cancel
 * between steps. The document is only committed once the reader has no more rows.
 */
#include "siblings/krw80/export_dialog.h"

#include <algorithm>
#include <optional>

#include "platform/documents/document.h"
#include "platform/managers/messages.h"
#include "platform/managers/window_manager.h"
#include "platform/values/path.h"
#include "platform/values/text.h"
#include "platform/window/desktop.h"
#include "siblings/krw80/krw80.h"

namespace nomina {
namespace {

constexpr const char* kCaption = "Exportar";
// The count of rows, in the progress window and in the message after it alike.
constexpr const char* kCount = "@n11";

// Compares whole items and not parts of the text: "1,12," lists "1" and "12" but not "2".
bool Lists(const std::string& option, char separator, std::string_view item) {
  return std::ranges::count(Split(option, separator), item) > 0;
}

// An extension of the user's own stays, and a folder stays one, for the export to refuse it.
std::filesystem::path WithExtension(std::string_view file, const DocumentFormat& format) {
  std::filesystem::path path = ToPath(Trim(file));
  std::error_code error;
  // The overload with an error code doesn't throw; a path that can't be examined counts as no
  // folder.
  if (std::filesystem::is_directory(path, error)) return path;
  const std::string extension = ToText(path.extension());
  const bool of_a_format = std::ranges::any_of(
      DocumentFormat::All(), [&](const auto& each) { return SameText(each.extension, extension); });
  // Only a missing extension or that of a known format is replaced. This lets a change of format
  // swap the extension of the proposed file, while a name such as "report.abc" keeps its own if no
  // format uses ".abc".
  if (path.has_filename() && (extension.empty() || of_a_format)) {
    path.replace_extension(format.extension);
  }
  return path;
}

class ExportDialog {
 public:
  // Reads the options at 0, 1 and 7, so a list with fewer than eight makes `at` throw
  // std::out_of_range.
  ExportDialog(const QHL& columns, const QDAT& rows, const std::vector<std::string>& options,
               const std::string& title)
      : rows_{rows}, layout_{.title = std::string{Clip(title)}, .separator = options.at(1)} {
    for (const ExportColumn& column : columns) {
      if (!Lists(options.at(0), ',', std::to_string(column.ID))) continue;
      // ID counts from 1 and the place from 0: ID 3 is place 2. `places_` and `layout_.columns`
      // grow together, so one index serves both.
      places_.push_back(static_cast<std::size_t>(column.ID - 1));
      layout_.columns.push_back({column.NOMBRE, column.PICT, column.LONGITUD});
    }
    for (const DocumentFormat& format : DocumentFormat::All()) {
      // The formats keep the order of DocumentFormat::All(), whatever their order in the option.
      if (Lists(options.at(7), '|', format.name)) formats_.push_back(format);
    }
  }

  void Ask(const std::string& file) {
    WindowManager window{kCaption + (" - " + layout_.title), Body(), KRW80::library.errors()};
    const auto usual = std::ranges::find(formats_, "EXCEL", &DocumentFormat::name);
    // The value is an index into `formats_`: that of "EXCEL" if it is offered, else the first. It
    // has to be set before ProposeFile, which reads the format from the window.
    window.Assign("?Formato", usual == formats_.end() ? 0 : usual - formats_.begin());
    ProposeFile(window, file);
    window.Ask();
  }

 private:
  Items Body() {
    std::vector<Choice> choices;
    for (const DocumentFormat& format : formats_) {
      // The size before the insertion is the format's index in `formats_`, which FormatIn looks up
      // again.
      choices.emplace_back(
          std::string{format.name} + " - " + std::string{format.description} + " (" +
              std::string{format.extension} + ")",
          choices.size());
    }
    const auto follow_format = [this](WindowManager& window) {
      ProposeFile(window, window.ValueOf("?Archivo").text());
    };
    const auto browse = [this](WindowManager& window) { ChooseFile(window); };
    return {
        Option("Formato :", {}, std::move(choices)).Named("?Formato").OnAccept(follow_format),
        Entry("Archivo :", {}, "@s2000")
            .Named("?Archivo")
            .Width(60)
            .Required()
            .Then({Button("?Examinar", "...", browse).Tip("Elegir el archivo")}),
        Buttons({
            Stretch(),
            OkButton([this](WindowManager& window) { return Export(window); }),
            CancelButton(),
        }),
    };
  }

  const DocumentFormat& FormatIn(const WindowManager& window) const {
    return formats_.at(static_cast<std::size_t>(window.ValueOf("?Formato").integer()));
  }

  // Every proposal passes through WithExtension: the caller's file, the name after a change of
  // format and the one picked by browsing.
  void ProposeFile(WindowManager& window, const std::string& file) const {
    window.Assign("?Archivo", ToText(WithExtension(file, FormatIn(window))));
  }

  void ChooseFile(WindowManager& window) const {
    const DocumentFormat& format = FormatIn(window);
    const FileChoice choice{
        .title = kCaption,
        .start = window.ValueOf("?Archivo").text(),
        .masks = {{std::string{format.description}, "*" + std::string{format.extension}}},
    };
    std::optional<std::string> chosen;
    OnDesktop([&](Desktop& desktop) { chosen = desktop.ChooseFile(choice); });
    if (chosen) ProposeFile(window, *chosen);
  }

  // False keeps the dialog open, for another try.
  bool Export(WindowManager& window) const {
    const std::string file = window.ValueOf("?Archivo").text();
    std::error_code error;
    if (std::filesystem::is_regular_file(ToPath(file), error) &&
        !Confirm("El archivo ya existe:|" + file + "||¿Desea reemplazarlo?", kCaption)) {
      return false;
    }
    try {
      const std::optional<std::size_t> count = Write(FormatIn(window), ToPath(file));
      // Cancelled or unreadable: no message of success, and the dialog stays open.
      if (!count) return false;
      Message("Filas exportadas: " + std::string{Trim(Picture{kCount}.Format(*count))} + "|" + file,
              kCaption, Icon::Information);
      return true;
    } catch (const DocumentError& failure) {
      Message("No se pudo escribir el archivo:|" + file + "||" + failure.what(), kCaption,
              Icon::Exclamation);
      window.Focus("?Archivo");
      return false;
    }
  }

  // The number of rows written; nothing when the user cancels or the rows can't be read.
  std::optional<std::size_t> Write(const DocumentFormat& format,
                                   const std::filesystem::path& file) const {
    // An optional, so that the document can be dropped and begun again on the same file when the
    // rows are withdrawn.
    std::optional<Document> document{std::in_place, format, file, layout_};
    const RowReader next_rows = rows_();
    std::size_t count = 0;
    // Finishing a workbook packs it all, which takes seconds of a large one; the window says so
    // before it starts.
    bool finishing = false;

    WindowManager progress{
        "Exportando",
        {Display(
             "Filas exportadas :", [&] { return count; }, kCount)
             .Named("?Filas"),
         Display([&] { return finishing ? "Guardando el archivo…" : "Escribiendo las filas…"; })
             .Named("?Estado")
             .Width(30),
         Buttons({Stretch(), CancelButton()})},
        KRW80::library.errors()};
    progress.OnIdle([&](WindowManager&) {
      // `finishing` is set in one call and acted upon in the next, which lets the window show the
      // new status before Commit holds it up.
      if (finishing) {
        document->Commit();
        return progress.Close(RequestCompleted);
      }
      std::vector<Row> rows;
      try {
        // Close without RequestCompleted makes Write return nothing, and the document is then
        // destroyed uncommitted.
        if (!progress.errors().Try([&] { rows = next_rows(); })) return progress.Close();
      } catch (const RowsWithdrawn&) {
        document.reset();
        document.emplace(format, file, layout_);
        // `rows` is still empty after the exception, so the code below goes on to finish: the
        // result is a document without rows and a count of 0.
        count = 0;
      }
      if (rows.empty()) {
        finishing = true;
        return;
      }
      // One row of cells serves the whole batch. With `places_` {0, 2} a row {a, b, c} is written
      // as {a, c}; a row too short for a place makes `at` throw.
      Row cells(places_.size());
      for (Row& row : rows) {
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = std::move(row.at(places_[i]));
        document->Write(cells);
      }
      count += rows.size();
    });
    return progress.Ask() == RequestCompleted ? std::optional{count} : std::nullopt;
  }

  // Refers to the caller's function, which has to outlive the dialog.
  const QDAT& rows_;
  DocumentLayout layout_;
  std::vector<std::size_t> places_;  // Of each of the layout's columns in a row.
  std::vector<DocumentFormat> formats_;
};

}  // namespace

void KRW80::WINEXPEXCEL(const QHL& columns, const QDAT& rows,
                        const std::vector<std::string>& options, const std::string& title,
                        const std::string& file) {
  ExportDialog{columns, rows, options, title}.Ask(file);
}

}  // namespace nomina
