/*
 * Makes the button that hands a list to the export dialog. When pressed, it finds the list in the
 * window by name, describes the columns and passes on a function that makes row readers, so that
 * rows are read as the dialog asks for them. A browse is read in growing batches, a memory list in
 * one.
 */
#include "frame/export.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "frame/screen.h"
#include "platform/managers/browse_class.h"
#include "platform/managers/memory_list.h"
#include "platform/values/path.h"
#include "platform/values/text.h"
#include "siblings/krw80/export_dialog.h"

namespace nomina {
namespace {

using Headings = std::vector<ExportHeading>;

// Each as wide as the list shows it.
QHL ColumnsOf(const PagedList& list, const Headings& headings) {
  // The width is the longest of the heading and the cells on the list's page, and at least the
  // picture's unless that is text. A heading of 6 with cells up to 9 gives 9, or 12 under a
  // numeric picture of 12. Given headings must cover every column, as `at` throws when one is
  // missing.
  QHL columns;
  for (const Column& shown : list.columns()) {
    const std::size_t place = columns.size();
    const auto [heading, picture] =
        headings.empty() ? ExportHeading{shown.heading, shown.picture} : headings.at(place);
    std::size_t width = Length(heading);
    for (const auto& cells : list.page().rows) width = std::max(width, Length(cells[place]));
    if (picture.kind() != Picture::Kind::Text) width = std::max(width, picture.width());
    columns.push_back({static_cast<int>(place) + 1, heading, width, picture});
  }
  return columns;
}

void ExportBrowse(const Window& window, const QHL& columns, const QDAT& rows,
                  const std::string& title) {
  // Three columns give "1,2,3,", with the last comma kept.
  std::string numbers;
  for (const ExportColumn& column : columns) numbers += std::to_string(column.ID) + ",";
  // With the error code, an unreadable current directory gives an empty path instead of an
  // exception, and the file is then the bare document name.
  std::error_code no_directory;
  const std::filesystem::path file =
      std::filesystem::current_path(no_directory) / ToPath(DocumentName(window.name));
  KRW80::WINEXPEXCEL(
      columns, rows, {numbers, ";", "Spanish", "", "1", "", "1", "HTML|EXCEL|WORD|ASCII|XML|PRT|"},
      title.empty() ? window.title : title, ToText(file));
}

// The batches start small, for the progress to show at once, and grow, because in an order that has
// no index each one costs a pass over the table.
RowReader ReaderOf(BrowseClass& list) {
  // The lambda's own variables carry the place and size from call to call: 500 rows, then 1000,
  // 2000, 4000, 8000 and 16000, where it stays.
  return [&list, from = Seek{}, batch = std::size_t{500}, given = false]() mutable {
    constexpr std::size_t kLargestBatch = 16'000;
    Reading reading =
        list.ReadValues(from, std::exchange(batch, std::min(batch * 2, kLargestBatch)));
    // Its condition refused on a later row, the list has no rows at all.
    if (reading.refused && std::exchange(given, false)) throw RowsWithdrawn{};
    // Stays true after the first batch with rows. A refusal before that has nothing to withdraw
    // and doesn't throw.
    given = given || !reading.rows.empty();
    return std::move(reading.rows);
  };
}

RowReader ReaderOf(const MemoryList& list) {
  return [&list, done = false]() mutable {
    // The second call returns no rows, so the list isn't handed over twice.
    return std::exchange(done, true) ? std::vector<Row>{} : list.rows();
  };
}

template <class List>
Item ButtonFor(ControlName name, std::string title, Headings headings) {
  const auto run = [name = std::move(name), title = std::move(title),
                    headings = std::move(headings)](WindowManager& window) {
    List& list = window.component<List>(name);
    // Each call makes a new reader, which starts again at the first row.
    ExportBrowse(
        window, ColumnsOf(list, headings), [&] { return ReaderOf(list); }, title);
  };
  return Button("?ZetExportar", "E&xportar", run).WithIcon(Icon::Export);
}

}  // namespace

Item ExportButton(std::string title, Headings headings) {
  return ButtonFor<BrowseClass>(ListNames::Of(1).list, std::move(title), std::move(headings));
}

Item PlainListExportButton(ControlName list, std::string title, Headings headings) {
  return ButtonFor<MemoryList>(std::move(list), std::move(title), std::move(headings));
}

}  // namespace nomina
