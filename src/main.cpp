/*
 * Passes the arguments, without the program's name, to RunProgram and exits with its result.
 */
#include "host/program.h"

int main(int argc, char** argv) { return nomina::RunProgram({argv + 1, argv + argc}); }
