#pragma once

#include <optional>
#include <string>

namespace nomina {

// Creates the tables that the current database lacks. Only when none of them holds a row is it also
// filled: with its administrator and, if `employees` is given, the sample's users and a company of
// so many employees. All or nothing; true when it was new.
bool SetUpDatabase(const std::string& administrator, std::optional<int> employees);

// Sets the sign-on globals. False for a user whom the database doesn't know.
bool SignOn(const std::string& user);

}  // namespace nomina
