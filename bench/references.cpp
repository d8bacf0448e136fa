/*
 * Does the benchmark's work with SQLite, Qt's table model and libxlsxwriter directly, without the
 * program's own layers. BareQuery does its opening and preparing once and hands back a function
 * that can be timed again and again. The other two do their whole work in a single call.
 */
#include "bench/references.h"

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QSqlTableModel>
#include <QTableView>
#include <memory>

namespace nomina {

std::function<std::vector<std::string>()> BareQuery(const std::filesystem::path& file,
                                                    const std::string& sql) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(
      file.string().c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  // The returned function shares ownership of the connection and the statement, so both live as
  // long as any copy of it. sqlite3_close_v2 puts off the closing until the statement is
  // finalized, so the order in which they go doesn't matter.
  const std::shared_ptr<sqlite3> database{handle, sqlite3_close_v2};
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
    throw std::runtime_error{sqlite3_errmsg(handle)};
  }
  return [database, statement = std::shared_ptr<sqlite3_stmt>{prepared, sqlite3_finalize}] {
    std::vector<std::string> codes;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
      codes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
      // The values are thrown away, but asking for them makes SQLite decode each column, as a real
      // reader would.
      for (int i = 1; i < sqlite3_column_count(statement.get()); ++i) {
        if (sqlite3_column_type(statement.get(), i) == SQLITE_TEXT) {
          sqlite3_column_text(statement.get(), i);
        } else {
          sqlite3_column_double(statement.get(), i);
        }
      }
    }
    // Rewinds the statement, so that the next call starts at the first row again.
    sqlite3_reset(statement.get());
    return codes;
  };
}

void ShowLastRowWithStockModel(const std::filesystem::path& file) {
  QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
  database.setDatabaseName(QString::fromStdString(file.string()));
  if (!database.open()) throw std::runtime_error{"Qt's SQLite driver is missing"};

  // Both are left to the end of the process: freeing a million rows is not what is measured.
  auto* model = new QSqlTableModel{qApp, database};
  auto* view = new QTableView;
  model->setTable("EMP");
  model->setSort(model->fieldIndex("APELLIDO"), Qt::AscendingOrder);
  model->select();
  view->setModel(model);
  view->show();
  while (model->canFetchMore()) model->fetchMore();
  view->scrollToBottom();
  QApplication::processEvents();
  view->hide();  // Out of the way of the windows measured after it.
}

void WriteBareWorkbook(const std::filesystem::path& file, const std::vector<Row>& rows) {
  lxw_workbook_options options{.constant_memory = LXW_TRUE};
  lxw_workbook* book = workbook_new_opt(file.string().c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  // Rows must be written from top to bottom: in constant memory the library keeps only the current
  // row and can't go back to an earlier one.
  for (lxw_row_t row = 0; row < rows.size(); ++row) {
    for (std::size_t i = 0; i < rows[row].size(); ++i) {
      const auto column = static_cast<lxw_col_t>(i);
      if (const auto* text = rows[row][i].If<std::string>()) {
        worksheet_write_string(sheet, row, column, text->c_str(), nullptr);
      } else {
        worksheet_write_number(sheet, row, column, rows[row][i].number(), nullptr);
      }
    }
  }
  workbook_close(book);
}

}  // namespace nomina
