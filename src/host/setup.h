#pragma once

#include <string>

namespace nomina {

// Creates the tables that the current database lacks. Only when it had none is it also filled: with
// its users, of whom `administrator` is the first, and a sample company of so many employees.
// All or nothing; true when it was new.
bool SetUpDatabase(const std::string& administrator, int employees);

// Sets the sign-on globals. False for a user whom the database doesn't know.
bool SignOn(const std::string& user);

}  // namespace nomina
