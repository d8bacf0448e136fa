// What the host asks for on behalf of a screen that expects it of its caller.
#pragma once

#include "host/offers.h"
#include "platform/database/table.h"
#include "platform/managers/request.h"

namespace nomina {

// A row chosen in a look-up, which leaves it in its buffer.
Need RowFrom(Procedure lookup);
// The same for the parent of a new row, whose fields of the relation then take its key.
Need ParentFrom(Procedure lookup, const Relation& relation);

}  // namespace nomina
