// The PostgreSQL server of tools/test-server, on which the tests run when the environment variable
// NOMINA_TEST_SERVER holds its connection string.
#pragma once

#include <string>

#include "platform/database/odbc/odbc_connection.h"

namespace nomina {

// Empty when the tests run on SQLite.
std::string TestServer();

// A new database on a server, which is dropped with the object. Its one schema is NOMINA.
class ServerDatabase {
 public:
  enum class Content { Nothing, Tables };  // Tables as SetUpDatabase("ADMIN", 0) leaves them.

  ServerDatabase(const std::string& server, Content content);
  ServerDatabase(const ServerDatabase&) = delete;
  ~ServerDatabase();

  const std::string& connection_string() const { return connection_string_; }

 private:
  OdbcConnection owner_;
  std::string name_;
  std::string connection_string_;
};

}  // namespace nomina
