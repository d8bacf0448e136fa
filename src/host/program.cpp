#include "host/program.h"

#include <iostream>

#include "frame/results_file.h"
#include "host/menus.h"
#include "host/options.h"
#include "host/sample/sample.h"
#include "host/setup.h"
#include "module/qvco2.h"
#include "platform/database/sqlite/sqlite_connection.h"
#include "platform/managers/messages.h"
#include "platform/qt/application.h"
#include "platform/values/path.h"
#include "siblings/kd80/globals.h"
#include "siblings/krw80/krw80.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;

constexpr int kUsualEmployees = 200;
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

void Complain(const std::string& text) { std::cerr << "nomina: " << text << '\n'; }

std::unique_ptr<Database> OpenDatabase(const Options& options, const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw StartError{"No se puede crear la carpeta " + ToText(folder) + "."};

  auto database = std::make_unique<Database>(OpenSqlite(folder / "NOMINA.db"));
  SetUpDatabase(AccountName(), options.employees.value_or(kUsualEmployees));
  return database;
}

// Runs one screen, or a message, as the whole program.
int RunAlone(const std::function<void()>& screen) {
  int status = 0;
  Application application;
  application.Launch(screen, [&](const std::string& failure) {
    if (!failure.empty()) {
      Complain(failure);
      status = kFailure;
    }
    application.Quit();
  });
  application.Run();
  return status;
}

int RunMenus() {
  Application application;
  application.Show(MenuWindow(application));
  application.Run();
  return 0;
}

int Start(const Options& options, const QVCO2::ExportedScreen* screen) {
  const fs::path folder =
      ToPath(options.data_folder.empty() ? UserDataFolder() : options.data_folder);
  const std::unique_ptr<Database> database = OpenDatabase(options, folder);
  if (options.init) return 0;

  if (!SignOn(options.user.empty() ? AccountName() : options.user)) {
    throw StartError{
        "El usuario " + KRW::USUARIO + " no está registrado y no tiene acceso a nada."};
  }
  if (!HasDisplay()) throw StartError{"No hay un escritorio donde abrir ventanas."};

  ErrorClass errors;
  INIClass settings{ToText(folder / "QVCO2.INI")};
  RRU::File = folder / RRU::kFileName;
  KRW80::INIT(&errors);
  QVCO2::INIT(&errors, &settings);
  const int status = screen == nullptr ? RunMenus() : RunAlone([&] { Open(*screen); });
  QVCO2::KILL();
  KRW80::KILL();
  return status;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments) {
  Options options;
  const QVCO2::ExportedScreen* screen = nullptr;
  try {
    options = Options::Parse(arguments);
    screen = QVCO2::FindScreen(options.screen);
    if (screen == nullptr && !options.screen.empty()) {
      throw StartError{"no hay ninguna pantalla llamada «" + options.screen + "»"};
    }
  } catch (const StartError& error) {
    Complain(error.what());
    return kBadUsage;
  }
  if (options.help) {
    std::cout << Options::kUsage;
    return 0;
  }

  std::string failure;
  try {
    return Start(options, screen);
  } catch (const StartError& error) {
    failure = error.what();
  } catch (const DataError& error) {
    failure = error.text() + (error.server_text().empty() ? "" : " (" + error.server_text() + ")");
  }
  Complain(failure);
  // Whoever starts the program from an icon has no terminal to read that in.
  if (!options.init && screen == nullptr && HasDisplay()) {
    RunAlone([&] { Message(failure, "Nómina", Icon::Stop); });
  }
  return kFailure;
}

}  // namespace nomina
