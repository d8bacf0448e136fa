#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "host/sample/sample.h"

namespace nomina {

// What setting up a database found and did.
struct SetUp {
  std::size_t tables_created = 0;
  bool is_new = false;  // It was filled.
};

// Creates the tables that the current database lacks. Only when none of them holds a row is it also
// filled: with its administrator and, if `employees` is given, the sample's users and a company of
// so many employees, of whose making `progress` hears. All or nothing.
SetUp SetUpDatabase(const std::string& administrator, std::optional<int> employees,
                    const sample::Progress& progress = {});

// Sets the sign-on globals. False for a user whom the database doesn't know.
bool SignOn(const std::string& user);

}  // namespace nomina
