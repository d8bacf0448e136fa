#pragma once

#include <string>
#include <vector>

#include "frame/screen.h"

namespace nomina {

struct SecuredField {
  SecuredField(const char* name) : SecuredField{ControlName{name}} {}
  SecuredField(const Field& field) : SecuredField{ControlName{field}} {}
  SecuredField(const ControlName& entry) : control{entry}, stored_name{entry.text} {}
  // For an entry whose definitions are kept under another name than its own.
  SecuredField(ControlName entry, std::string name)
      : control{std::move(entry)}, stored_name{std::move(name)} {}

  ControlName control;
  std::string stored_name;
};

// No form of a barred table opens.
bool IsBarred(const std::string& prefix);

// Renames, hides, disables or requires the entries as the table's definitions say.
void ApplyFieldSecurity(Screen& form, const std::string& prefix,
                        const std::vector<SecuredField>& fields);

}  // namespace nomina
