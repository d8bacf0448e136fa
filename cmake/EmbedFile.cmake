# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAME=<name> -P EmbedFile.cmake
#
# Writes the bytes of a file as the array `nomina::<name>`, with their count in `<name>Size`.
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
file(WRITE "${OUTPUT}.new"
     "#include <cstddef>\n\nnamespace nomina {\n\n"
     "extern const unsigned char ${NAME}[] = {${bytes}};\n"
     "extern const std::size_t ${NAME}Size = sizeof(${NAME});\n\n}  // namespace nomina\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
