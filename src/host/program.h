#pragma once

#include <string>
#include <vector>

namespace nomina {

// The whole main program; answers its exit status.
int RunProgram(const std::vector<std::string>& arguments);

}  // namespace nomina
