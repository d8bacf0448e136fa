#pragma once

#include <filesystem>

namespace nomina {

// Makes the file, empty, its owner's alone from its first byte, whatever the umask: no other
// account can open it even for the moment after it is made. True when it was made; false when it
// was there already or can't be made, which whoever opens it next is told.
bool MakePrivateFile(const std::filesystem::path& file);

}  // namespace nomina
