// What the figures are held against: the same work by the libraries alone.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/values/value.h"

namespace nomina {

// A function that runs one prepared query, reads every column of its rows, and returns their first.
std::function<std::vector<std::string>()> BareQuery(const std::filesystem::path& file,
                                                    const std::string& sql);

// Shows the last employee by surname in a stock QSqlTableModel and QTableView.
void ShowLastRowWithStockModel(const std::filesystem::path& file);

// Writes the cells with libxlsxwriter, in constant memory.
void WriteBareWorkbook(const std::filesystem::path& file, const std::vector<Row>& rows);

}  // namespace nomina
