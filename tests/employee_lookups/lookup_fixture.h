/*
 * Gives tests of the employee look-ups what they share: rows that a look-up can offer, a simulated
 * user who opens and searches it, and its codes read back from the list or from an exported file.
 * The helpers for queries and exports act on the window in front, so a look-up must be open first.
 * While a test lives, SharedSettings points at settings of its own.
 */
#pragma once

#include <fstream>
#include <span>
#include <sstream>
#include <utility>

#include "employee_lookups/screens.h"
#include "frame/shared.h"
#include "platform/values/path.h"
#include "platform/values/text.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/globals.h"
#include "support/user.h"

namespace nomina {

// Binary mode keeps the line ends as written. A file that can't be opened gives an empty text.
inline std::string ContentOf(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream{file, std::ios::binary}.rdbuf();
  return content.str();
}

class LookupTest : public ScreenTest {
 protected:
  struct Where {
    std::string column;
    std::string how;
    std::string value;
  };

  LookupTest() : outer_settings_{std::exchange(SharedSettings, &settings_)} {
    std::filesystem::create_directory(exports);
  }
  // Runs before the members are destroyed, so SharedSettings lets go of settings_ while it still
  // exists.
  ~LookupTest() override { SharedSettings = outer_settings_; }

  // Each row is a code, surnames and a name, and then the values of `more`. All are of the user's
  // company, and of the payroll and agreement that OpenLookup asks for.
  static void AddEmployees(const std::vector<Field>& more, const std::vector<Row>& rows) {
    std::vector<Field> fields{
        EMP::CDGCIA, EMP::TIPO_NOM, EMP::CLASE_NOM, EMP::EMPLEADO, EMP::APELLIDO, EMP::NOMBRE};
    fields.insert(fields.end(), more.begin(), more.end());
    Transaction transaction;
    for (Row row : rows) {
      // Lines the row up with the first three fields: {"1", "Acosta", "Ana"} becomes the company,
      // QU, OP, 1, Acosta, Ana.
      row.insert(row.begin(), {GLO::COMPANIA, "QU", "OP"});
      Add(fields, {row});
      // Takes the code and state from EMP's fields, not from the row, so it must follow the Add of
      // the same employee.
      Add({EMPV::CONVENIO, EMPV::EMPLEADO, EMPV::ESTADO}, {{"CC", EMP::EMPLEADO, EMP::ESTADO}});
    }
    transaction.Commit();
  }

  // Each condition, written as the user's self-service condition on EMP and then as the look-up's
  // "Definida" condition, offers just these employees in the employee look-up.
  using Offered = std::pair<std::string, Texts>;
  void ExpectEachConditionOffers(std::span<const Offered> cases) {
    for (const auto& [condition, offered] : cases) {
      RestrictSelfService("EMP", condition);
      OpenLookup(CO2::SLCEMP);
      EXPECT_EQ(user.Codes(), offered) << condition;
      user.Press("?Close");
    }
    // Replaces the first loop's last condition, which would otherwise still narrow the lists
    // below.
    RestrictSelfService("EMP", "");
    for (const auto& [condition, offered] : cases) {
      // Set again for each case, because closing the look-up clears both globals.
      GLO::CLASIFICAEMP = "Definida";
      GLO::DESDEEMP = condition;
      OpenLookup(CO2::SLCEMP);
      EXPECT_EQ(user.Codes(), offered) << "Definida: " << condition;
      user.Press("?Close");
    }
  }

  void OpenLookup(const Procedure& lookup) {
    GLO::TIPO_NOM = "QU";
    GLO::CLASE_NOM = "OP";
    // The look-up stays open after this returns, so the closure holds its own copy of the
    // procedure.
    user.Open(
        [lookup] {
          CNV::CONVENIO = "CC";
          lookup();
        },
        SelectRecord);
  }

  void ClickHeading(int column, bool with_control = false) {
    user.Send({.kind = Event::Kind::HeaderClicked,
               .control = user.window()["?Browse:1"].id,
               .column = column,
               .with_control = with_control});
  }

  // Leaves the query's window open.
  void TypeQuery(const std::vector<Where>& conditions) {
    user.Press("?Query");
    int line = 0;
    for (const auto& [column, how, value] : conditions) {
      const std::string number = std::to_string(++line);
      user.Choose("?Columna:" + number, column);
      user.Choose("?Operador:" + number, how);
      user.Type("?Valor:" + number, value);
    }
  }

  Texts Search(const std::vector<Where>& conditions) {
    TypeQuery(conditions);
    user.Press("?OK");
    return user.Codes();
  }

  void StartExport(const std::string& format, const std::filesystem::path& file) {
    user.Press("?ZetExportar");
    user.Type("?Archivo", ToText(file));
    for (const std::string& item : user.window()["?Formato"].items) {
      // Matches the start of an item's text. If several match, the last one chosen stands.
      if (item.starts_with(format)) user.Choose("?Formato", item);
    }
    user.Press("?OK");
  }

  // Lets the export run, and answers the message that it ends with.
  std::string FinishExport() {
    while (user.title() == "Exportando") user.Send({});
    return user.Dismiss();
  }

  Texts ExportedCodes() {
    const std::filesystem::path file = exports / "codes.csv";
    StartExport("ASCII", file);
    FinishExport();
    Texts codes;
    for (const std::string& line : Split(ContentOf(file), '\n')) {
      codes.push_back(Split(line, ';').front());
    }
    std::filesystem::remove(file);
    // Drops the heading and the empty piece after the final line end: a heading and rows 1 and 2
    // split into four pieces, leaving 1 and 2. Even an export without rows must hold a heading
    // line.
    return {codes.begin() + 1, codes.end() - 1};
  }

  const std::filesystem::path exports = folder.path() / "exports";
  const std::filesystem::path settings_file = folder.path() / "QVCO2.INI";

 private:
  // Must stay declared after settings_file, which its initialiser reads.
  INIClass settings_{ToText(settings_file)};
  INIClass* outer_settings_;
};

}  // namespace nomina
