// Teachers' history, salary history and templates.
#pragma once

#include "platform/database/table.h"

namespace nomina {}  // namespace nomina
