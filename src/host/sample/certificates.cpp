#include "siblings/kd80/certificates.h"

#include "host/sample/sample.h"

namespace nomina::sample {

void AddCertificates() {}

}  // namespace nomina::sample
