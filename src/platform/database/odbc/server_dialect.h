#pragma once

#include <chrono>

#include "platform/database/dialect.h"

namespace nomina {

// The dialect of an engine that people sign on to.
class ServerDialect : public Dialect {
 public:
  // The statements that ready a new connection, whatever defaults the server or the login has.
  virtual std::vector<std::string> SessionSettings(std::chrono::milliseconds patience) const = 0;
  // A query for the name of the login that the server authenticated.
  virtual std::string SelectLogin() const = 0;
};

}  // namespace nomina
