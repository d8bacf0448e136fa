// Which employees a look-up offers, and whether with their photos.
#pragma once

#include <string>

namespace nomina {

struct VisibilitySettings {
  // The employee variable that holds the photo's file; blank when this user sees no photos.
  std::string photo_variable;
  bool own_company_only = false;
  bool hides_retired = false;
  bool self_service_needs_control_security = false;
};

// From the system variables. `prefix` starts the codes of those that differ by look-up: "Emp".
VisibilitySettings ReadVisibilitySettings(const std::string& prefix);

// The SQL condition for a classification ("Area", "Depto"…) and its value; blank for an unknown
// one. The value of "Definida" is itself the condition.
std::string ClassificationCondition(const std::string& classification, const std::string& value);

}  // namespace nomina
