// Employee groupings and associations.
#pragma once

#include "platform/database/table.h"

namespace nomina {}  // namespace nomina
