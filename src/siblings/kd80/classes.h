// Absence, incapacity, garnishment and loan classes.
#pragma once

#include "platform/database/table.h"

namespace nomina {}  // namespace nomina
