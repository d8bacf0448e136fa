#include "platform/managers/errors.h"

#include <utility>

#include "platform/managers/messages.h"

namespace nomina {
namespace {

thread_local std::string running_procedure;

}  // namespace

void ErrorClass::Report(const DataError& error) {
  // What the user can mend needs no technical detail; the rest is passed on to whoever can.
  if (error.kind() < DataError::Kind::Rejected) {
    Message(error.text(), "Atención", Icon::Exclamation);
  } else {
    Message(error.text() + "||Detalle: " + error.server_text() + "|" + procedure_name(), "Error",
            Icon::Stop);
  }
}

bool ErrorClass::Try(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const DataError& error) {
    Report(error);
    return false;
  }
}

const std::string& ErrorClass::procedure_name() { return running_procedure; }

ProcedureName::ProcedureName(std::string name)
    : outer_{std::exchange(running_procedure, std::move(name))} {}

ProcedureName::~ProcedureName() { running_procedure = std::move(outer_); }

}  // namespace nomina
