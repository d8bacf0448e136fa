#pragma once

#include "platform/managers/errors.h"
#include "platform/managers/settings.h"

namespace nomina {

// The life of one of the libraries around the module. While it is started it reports through the
// error manager that it was given; otherwise, or if given none, through one of its own.
class Library {
 public:
  void Start(ErrorClass* errors) { given_ = errors; }
  void Stop() { given_ = nullptr; }
  ErrorClass& errors() { return given_ != nullptr ? *given_ : own_; }

 private:
  ErrorClass* given_ = nullptr;
  ErrorClass own_;
};

}  // namespace nomina
