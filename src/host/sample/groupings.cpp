#include "siblings/kd80/groupings.h"

#include "host/sample/sample.h"

namespace nomina::sample {

void AddGroupings(int /*employees*/) {}

}  // namespace nomina::sample
