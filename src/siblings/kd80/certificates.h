// Report and certificate definitions.
#pragma once

#include "platform/database/table.h"

namespace nomina {}  // namespace nomina
