#include "host/sample/sample.h"

#include "platform/database/file_manager.h"
#include "platform/values/text.h"

namespace nomina::sample {

void Add(const std::vector<Field>& fields, const std::vector<Row>& rows) {
  const auto& table = static_cast<const Table&>(fields.front().record());
  for (const Row& row : rows) {
    table.Clear();
    for (std::size_t i = 0; i < row.size(); ++i) fields.at(i).Set(row[i]);
    Access(table).Insert();
  }
}

Date Day(int year, int month, int day) { return Date::From({year, month, day}).value(); }

std::string EmployeeCode(int number) { return ZeroPad(number, 6); }

// The shares of the time are those of a large company. Each step that grows with it tells how far
// it has come, so that no tenth of the whole passes untold.
void AddCompany(int employees, const Progress& progress) {
  const auto share = [&](double from, double to) {
    return [&progress, from, to](double done) {
      if (progress) progress(from + (to - from) * done);
    };
  };
  AddCatalogs();
  AddConcepts();
  AddPolicies();
  const Progress employees_made = share(0, 0.71);
  AddEmployees(employees, [&](int made) { employees_made(static_cast<double>(made) / employees); });
  AddTaxTables();
  AddGroupings(employees, share(0.71, 0.81));
  AddEmployeeHistory(employees, share(0.81, 1));
  AddClasses();
  AddCertificates();
}

}  // namespace nomina::sample
