// Working against a database server.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/database/odbc/odbc_connection.h"

namespace nomina {

// Asks for the password, saying what went wrong if anything has; nothing when the user cancels.
using PasswordPrompt = std::function<std::optional<std::string>(const std::string& problem)>;

// Signs on with the password that the source names, or else that of NOMINA_PASSWORD, or else the
// DSN's own. While the server refuses, `ask` (which may be empty) is asked for another. Null when
// the user gives up.
std::unique_ptr<OdbcConnection> ConnectToServer(const DataSource& source,
                                                const PasswordPrompt& ask);

// The window of a PasswordPrompt, to be run as a screen.
std::optional<std::string> AskPassword(const std::string& problem);
// A PasswordPrompt on the terminal, which doesn't show what is typed; an empty line gives up.
std::optional<std::string> AskPasswordOnTerminal(const std::string& problem);
// Whether the program was started from a terminal that can be asked.
bool HasTerminal();

// How a refused login is told the ways to give a user and a password.
extern const char* const kHowToSignOn;

// What creates every table and index on SQL Server, for its administrator to run.
std::string SqlServerSchema();

}  // namespace nomina
