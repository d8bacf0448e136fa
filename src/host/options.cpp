/*
 * Reads the command line into Options in one pass, then refuses combinations that don't go
 * together. Each complaint is a StartError, which RunProgram prints before it ends with the status
 * for bad usage.
 */
#include "host/options.h"

#include <charconv>

namespace nomina {
namespace {

int Count(const std::string& text) {
  // The start value also catches what from_chars can't store: a number too large for an int is
  // read to its end but leaves -1 here, and is refused as negative. Text such as "12x" fails the
  // other test, as reading stops at the x.
  int count = -1;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, count).ptr != end || count < 0) {
    throw StartError{"--employees necesita un número entero no negativo, no «" + text + "»"};
  }
  return count;
}

}  // namespace

// The 200 in this text repeats kUsualEmployees in program.cpp, so the two must change together.
const char* const Options::kUsage = R"(Uso: nomina [opciones]

  --data CARPETA     dónde están las bases de datos (por omisión, la carpeta de datos del usuario)
  --init             crea lo que falte y termina, sin abrir ninguna ventana
  --employees N      empleados de la empresa de muestra de una base nueva (200; con 0 queda vacía)
  --user NOMBRE      entra como ese usuario en vez de con la cuenta del sistema
  --open PANTALLA    abre solo esa pantalla, por ejemplo CO2:BRWTMT, y termina al cerrarla
  --odbc ORIGEN      trabaja en un servidor, dado por su DSN o por una cadena de conexión. El usuario
                     es el que el servidor autentica; la contraseña se toma del origen o de la
                     variable NOMINA_PASSWORD, o se pide: con --init, en el terminal. Con --init
                     crea allí las tablas, y la empresa de muestra solo si se da --employees
  --print-schema sqlserver
                     escribe las tablas y los índices para SQL Server, y termina
  --help             muestra esta ayuda
)";

Options Options::Parse(const std::vector<std::string>& arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& option = *next++;
    const auto value = [&] {
      // Another option is not taken for a value: "--data --init" is refused. A single dash passes,
      // so "--employees -5" gets as far as Count, which refuses it.
      if (next == arguments.end() || next->empty() || next->starts_with("--")) {
        throw StartError{"falta el valor de " + option};
      }
      return *next++;
    };
    if (option == "--help" || option == "-h") {
      // Parsing goes on, so a wrong option beside --help is still an error.
      options.help = true;
    } else if (option == "--init") {
      options.init = true;
    } else if (option == "--employees") {
      options.employees = Count(value());
    } else if (option == "--data") {
      options.data_folder = value();
    } else if (option == "--user") {
      options.user = value();
    } else if (option == "--open") {
      options.screen = value();
    } else if (option == "--odbc") {
      options.odbc = value();
    } else if (option == "--print-schema") {
      if (value() != "sqlserver") throw StartError{"--print-schema solo admite sqlserver"};
      options.print_schema = true;
    } else {
      // What follows an equals sign may be the password of a misplaced connection string.
      const std::string name = option.substr(0, option.find('='));
      // For example, "--odcb=x" is reported as "--odcb=…". Without an equals sign the name is the
      // whole option.
      throw StartError{
          "opción desconocida «" + name + (name == option ? "" : "=…") + "»; vea --help"};
    }
  }
  // Checked after the loop, so that the order of the options doesn't matter.
  if (options.init && !options.screen.empty()) throw StartError{"--init no admite --open"};
  if (!options.odbc.empty() && !options.user.empty()) {
    throw StartError{"--odbc no admite --user: el usuario es el que el servidor autentica"};
  }
  // This tests whether the option was given, not its number, so "--employees 0" is refused here
  // too.
  if (!options.odbc.empty() && options.employees && !options.init) {
    throw StartError{"con --odbc, --employees solo vale junto a --init"};
  }
  return options;
}

}  // namespace nomina
