#pragma once

#include <functional>
#include <string>

#include "platform/database/error.h"

namespace nomina {

// Tells the user about the failures of the tables. A main program may hand the module one of its
// own, to log them or to word them differently.
class ErrorClass {
 public:
  virtual ~ErrorClass() = default;

  virtual void Report(const DataError& error);
  // Runs the step and reports its DataError; false after one.
  bool Try(const std::function<void()>& step);

  // The innermost screen running on this thread; empty outside any.
  static const std::string& procedure_name();
};

// Names the running screen to the error manager for as long as it lives.
class ProcedureName {
 public:
  explicit ProcedureName(std::string name);
  ProcedureName(const ProcedureName&) = delete;
  ProcedureName& operator=(const ProcedureName&) = delete;
  ~ProcedureName();

 private:
  std::string outer_;
};

}  // namespace nomina
