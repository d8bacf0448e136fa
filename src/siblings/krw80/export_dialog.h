#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/values/picture.h"

namespace nomina {

struct ExportColumn {
  int ID = 0;  // Its place in a row, from 1.
  std::string NOMBRE;
  std::size_t LONGITUD = 0;  // In characters.
  Picture PICT;
};
using QHL = std::vector<ExportColumn>;

// Each call gives the rows that follow, and none at the end. It throws RowsWithdrawn when the
// rows that it gave are not to be had after all: the export then holds none.
using RowReader = std::function<std::vector<Row>()>;
struct RowsWithdrawn {};
// The rows to export, which are never all held at once: each call starts from the first.
using QDAT = std::function<RowReader()>;

namespace KRW80 {

// Asks for a format and a file, writes the rows there and reports the outcome. Of the eight options
// it heeds the first, the columns to write ("1,2,"); the second, the separator of a plain text; and
// the last, the formats to offer ("HTML|EXCEL|"). `file` is proposed with the format's extension.
void WINEXPEXCEL(const QHL& columns, const QDAT& rows, const std::vector<std::string>& options,
                 const std::string& title, const std::string& file);

}  // namespace KRW80
}  // namespace nomina
