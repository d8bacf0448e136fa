#pragma once

#include <string>

namespace nomina::KRW80 {

// Reads into the DER buffer the rights that hold for the group: the procedure's own, or else those
// for every procedure. With neither the buffer is cleared, which refuses access.
void FindRights(const std::string& application, const std::string& procedure,
                const std::string& group);

}  // namespace nomina::KRW80
