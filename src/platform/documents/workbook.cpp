// A spreadsheet in which numbers and dates are such, and all else is text.
#include <xlsxwriter.h>

#include <map>

#include "platform/documents/writers.h"
#include "platform/values/path.h"

namespace nomina {
namespace {

// Every status that goes through here either is LXW_NO_ERROR or ends the write with a
// DocumentError.
void Check(lxw_error result) {
  if (result != LXW_NO_ERROR) throw DocumentError{kWriteFailure};
}

// Hands the pointer back, so that a call that makes something can be tested inside a larger
// expression.
template <class T>
T* Checked(T* made) {
  if (made == nullptr) throw DocumentError{kWriteFailure};
  return made;
}

// Two decimals give "#,##0.00" and none "#,##0", without a trailing point. The backslashes make
// the points of a date literal.
std::string NumberFormat(const Picture& picture) {
  switch (picture.kind()) {
    case Picture::Kind::Date: return "dd\\.mm\\.yyyy";
    case Picture::Kind::Text: return "@";
    case Picture::Kind::Plain: return "General";
    case Picture::Kind::Number: break;
  }
  return picture.decimals() == 0 ? "#,##0" : "#,##0." + std::string(picture.decimals(), '0');
}

class Workbook final : public DocumentWriter {
 public:
  Workbook(const std::filesystem::path& file, const DocumentLayout& layout) : layout_{layout} {
    // In this mode the library keeps one row in memory, so rows must be written from the top down
    // and none can be revisited.
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    book_.reset(Checked(workbook_new_opt(ToText(file).c_str(), &options)));
    // The properties take a pointer to writable characters, which a const layout can't give.
    std::string title = layout.title;
    lxw_doc_properties properties{.title = title.data()};
    workbook_set_properties(book_.get(), &properties);

    heading_format_ = Checked(workbook_add_format(book_.get()));
    format_set_bold(heading_format_);
    // Columns share a format where they can: the library hashes a repeated one for every cell.
    std::map<std::string, lxw_format*> shared;
    for (const DocumentColumn& column : layout.columns) {
      // A new key starts with a null format, filled in below. Either way formats_ gains one entry
      // per column, in column order, as WriteCell looks them up by place.
      const auto [format, is_new] = shared.try_emplace(NumberFormat(column.picture));
      if (is_new) {
        format->second = Checked(workbook_add_format(book_.get()));
        format_set_num_format(format->second, format->first.c_str());
      }
      formats_.push_back(format->second);
    }
    // Comes after the formats, since the headings are written in heading_format_.
    AddSheet();
  }

  void Write(const Row& row) override {
    // Rows count from 0 and the heading has row 0, so the first call writes row 1. LXW_ROW_MAX is
    // one past the last row: reaching it starts another sheet, again at row 1.
    if (++row_ == LXW_ROW_MAX) {
      AddSheet();
      row_ = 1;
    }
    lxw_col_t column = 0;
    for (const Value& value : row) WriteCell(column++, value);
    // The library keeps the rows in a file of its own, and doesn't notice when that fails.
    if (std::ferror(sheet_->optimize_tmpfile) != 0) throw DocumentError{kWriteFailure};
  }

  // Closing also frees the book, even when it fails, so book_ must let go first or its deleter
  // would close it twice. Nothing can be written afterwards.
  void Finish() override { Check(workbook_close(book_.release())); }

 private:
  void AddSheet() {
    const std::string name = "Hoja" + std::to_string(++sheets_);
    sheet_ = Checked(workbook_add_worksheet(book_.get(), name.c_str()));
    worksheet_freeze_panes(sheet_, 1, 0);
    for (lxw_col_t i = 0; i < static_cast<lxw_col_t>(layout_.columns.size()); ++i) {
      const DocumentColumn& column = layout_.columns[i];
      Check(worksheet_set_column(sheet_, i, i, static_cast<double>(column.width + 3), nullptr));
      Check(worksheet_write_string(sheet_, 0, i, column.heading.c_str(), heading_format_));
    }
  }

  void WriteCell(lxw_col_t place, const Value& value) {
    // A spreadsheet counts days from here, and gets those up to February 1900 wrong.
    static const std::int32_t kDayZero = Date::From({1899, 12, 30}).value().day_number;
    // This is 1 March 1900. A spreadsheet has a 29 February 1900 that never was, so it numbers 28
    // February 59 where this count gives 60.
    constexpr std::int32_t kFirstRightDay = 61;

    const DocumentColumn& column = layout_.columns[place];
    const auto write_number = [&](double number) {
      Check(worksheet_write_number(sheet_, row_, place, number, formats_[place]));
    };
    if (column.picture.kind() == Picture::Kind::Date) {
      const std::int32_t day = value.date().day_number - kDayZero;
      // An earlier date falls through and is written as text.
      if (day >= kFirstRightDay) return write_number(day);
    } else if (column.picture.kind() != Picture::Kind::Text &&
               (value.If<double>() != nullptr || value.If<std::int64_t>() != nullptr)) {
      return write_number(value.number());
    }
    // An empty text leaves the cell unwritten.
    if (const std::string text = column.Text(value); !text.empty()) {
      Check(worksheet_write_string(sheet_, row_, place, text.c_str(), formats_[place]));
    }
  }

  const DocumentLayout& layout_;
  std::unique_ptr<lxw_workbook, decltype(&workbook_close)> book_{nullptr, workbook_close};
  // These belong to the book.
  lxw_format* heading_format_ = nullptr;
  std::vector<lxw_format*> formats_;
  lxw_worksheet* sheet_ = nullptr;
  int sheets_ = 0;
  // The row last written in the current sheet; 0 is its heading.
  lxw_row_t row_ = 0;
};

}  // namespace

std::unique_ptr<DocumentWriter> OpenWorkbook(const std::filesystem::path& file,
                                             const DocumentLayout& layout) {
  return std::make_unique<Workbook>(file, layout);
}

}  // namespace nomina
