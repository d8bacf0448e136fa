#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace nomina {

// Something that the user must put right before the program can start, said in one line.
struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  // Throws StartError.
  static Options Parse(const std::vector<std::string>& arguments);
  static const char* const kUsage;

  bool help = false;
  bool init = false;
  bool print_schema = false;
  std::optional<int> employees;
  std::string data_folder;
  std::string odbc;  // May hold a password.
  std::string user;
  std::string screen;
};

}  // namespace nomina
