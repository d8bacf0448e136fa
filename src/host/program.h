#pragma once

#include <string>
#include <vector>

namespace nomina {

// Makes a write beyond the process's file-size limit fail, as one on a full disk does, instead of
// ending the program with all that was typed.
void LetWritesFailAtTheFileSizeLimit();

// The whole main program; answers its exit status.
int RunProgram(const std::vector<std::string>& arguments);

}  // namespace nomina
