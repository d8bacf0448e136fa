#pragma once

#include <string>
#include <vector>

#include "platform/managers/items.h"
#include "platform/managers/query.h"
#include "platform/managers/settings.h"

namespace nomina {

// "&Buscar": asks for conditions on these fields, and narrows the window's first list by them.
// Queries are saved by name in the section `family` of the settings.
Item QueryButton(std::vector<QueryField> fields, const INIClass& settings, std::string family);

}  // namespace nomina
