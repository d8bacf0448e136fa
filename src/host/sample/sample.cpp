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

// The shares of the time are those of a large company.
void AddCompany(int employees, const Progress& progress) {
  const auto tell = [&](double done) {
    if (progress) progress(done);
  };
  AddCatalogs();
  AddConcepts();
  AddPolicies();
  AddEmployees(employees, [&](int made) { tell(0.7 * made / employees); });
  AddTaxTables();
  AddGroupings(employees);
  tell(0.85);
  AddEmployeeHistory(employees);
  AddClasses();
  AddCertificates();
  tell(1);
}

}  // namespace nomina::sample
