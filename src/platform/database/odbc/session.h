// The calls to the ODBC library itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/database/odbc/data_source.h"
#include "platform/database/sql.h"

namespace nomina::odbc {

// What the driver says of a call that failed.
struct Failure {
  std::string state;  // The SQLSTATE.
  int number = 0;     // The server's own code.
  std::string text;   // On one line.
};

// One sign-on to a server, which ends with the object or when the server goes away. Its operations
// throw Failure.
class Session {
 public:
  explicit Session(const DataSource& source);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  // "Microsoft SQL Server"
  std::string EngineName() const;
  // Whether the driver has noticed that the server is gone.
  bool dead() const;

  // Reads all that the statement answers, so that the connection is free for the next.
  std::vector<Row> Run(const Sql& sql);

  // Tells the server nothing yet: the transaction starts with its first statement.
  void Begin();
  void End(bool commit);

 private:
  using Handle = std::unique_ptr<void, void (*)(void*)>;

  Handle environment_;
  Handle connection_;
};

}  // namespace nomina::odbc
