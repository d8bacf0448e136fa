#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nomina {

// Where a server is and how to sign on to it. It may hold a password, so it is never shown.
class DataSource {
 public:
  // The name of a DSN, or a connection string.
  explicit DataSource(const std::string& text);

  const std::string& connection_string() const { return connection_string_; }
  bool has_password() const { return !passwords_.empty(); }
  DataSource WithPassword(std::string_view password) const;

  // A driver's message, with asterisks wherever it repeats the password.
  std::string Censored(std::string message) const;

 private:
  std::string connection_string_;
  std::vector<std::string> passwords_;
};

}  // namespace nomina
