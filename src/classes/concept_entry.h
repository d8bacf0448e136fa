#pragma once

#include <string>
#include <utility>

#include "concepts/screens.h"
#include "platform/managers/items.h"

namespace nomina {

// The entry for a payroll concept's code, with its look-up button.
inline Item ConceptEntry(std::string prompt, const Text& field, std::string button) {
  return Entry(std::move(prompt), field, "@s4").Lookup(ConceptLookup(std::move(button)));
}

}  // namespace nomina
