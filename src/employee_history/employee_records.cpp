/*
 * Supplies what the browses and forms of an employee's numbered records share: a header line, a
 * window of two lists and the numbering of new rows. The header takes the employee from the EMP
 * buffer when it is built, so that buffer must be filled before EmployeeRecords is called.
 * Numbering happens later, as a form is about to save.
 */
#include "employee_history/employee_records.h"

#include <utility>

#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/services.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

constexpr std::size_t kCounterDigits = 8;

// OGENCNS takes the counter's name from GLO::MODULO and leaves the number in CNS::NUMERO. The
// destructor of Restore puts the former module back on every way out, an exception included.
std::int32_t Advance(const std::string& counter) {
  struct Restore {
    ~Restore() { GLO::MODULO = name; }
    std::string name;
  } const previous{std::exchange(GLO::MODULO, counter)};
  OGENCNS();
  return CNS::NUMERO;
}

}  // namespace

Item EmployeeHeader() {
  // The text is copied into the lambda here; reading EMP inside the body would follow the buffer
  // to another employee.
  const auto name = [text = EmployeeName()] { return text; };
  const auto code = [text = EMP::EMPLEADO()] { return text; };
  return Line({
      Display("Empleado :", code, "@s20").Named("?EMP:EMPLEADO").Width(Length(EMP::EMPLEADO())),
      Display(name, "@s35").Named("?GLO:NOMBRE"),
      Stretch(),
  });
}

BrowseDeclaration EmployeeRecords(std::string security_name, std::string title,
                                  ListDeclaration records, ListDeclaration rows) {
  // These settings replace whatever the caller put in the two declarations.
  records.lines = 5;
  rows.number = 2;
  rows.lines = 7;
  return {
      .security_name = std::move(security_name),
      .title = std::move(title),
      .body = {EmployeeHeader(), List(std::move(records)), List(std::move(rows))},
      .secured_controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help",
                           "?Insert", "?Change", "?Delete"},
      .secured_tables = std::vector<const Table*>{},  // Their forms read no table settings.
  };
}

bool NumberNewRow(const WindowManager& form, const Field& key, const std::string& counter) {
  if (form.request() != InsertRecord) return true;
  // In 2024, number 123 becomes "00000123" and the key "202400000123". Number 100000000 has nine
  // digits and is refused, but by then the counter has already advanced.
  const std::string number = ZeroPad(Advance(counter), kCounterDigits);
  if (number.size() > kCounterDigits) {
    Message("No se puede numerar el registro: el consecutivo " + counter + " pasó de ocho cifras.",
            "Atención", Icon::Exclamation);
    return false;
  }
  key.Set(ZeroPad(Date::Today().calendar().year, 4) + number);
  return true;
}

}  // namespace nomina
