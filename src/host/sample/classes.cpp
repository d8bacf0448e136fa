#include "siblings/kd80/classes.h"

#include "host/sample/sample.h"

namespace nomina::sample {

void AddClasses() {}

}  // namespace nomina::sample
