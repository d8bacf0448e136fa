#include "host/program.h"

#include <iostream>

#include "frame/results_file.h"
#include "host/menus.h"
#include "host/options.h"
#include "host/sample/sample.h"
#include "host/server.h"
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

// The database that the program works on, and as whom.
struct Workplace {
  std::unique_ptr<Database> database;
  std::string user;
};

// Gives the sample's query across databases a second one to show.
void AddTrialDatabase(const fs::path& folder) {
  const fs::path file = folder / "PRUEBAS.db";
  if (fs::exists(file)) return;
  const Database trial{OpenSqlite(file)};
  sample::CreateTrialDatabase();
}

Workplace OpenEmbedded(const Options& options, const fs::path& folder) {
  auto database = std::make_unique<Database>(OpenSqlite(folder / "NOMINA.db"));
  const int employees = options.employees.value_or(kUsualEmployees);
  if (SetUpDatabase(AccountName(), employees) && employees > 0) AddTrialDatabase(folder);
  return {std::move(database), options.user.empty() ? AccountName() : options.user};
}

std::optional<std::string> AskPasswordAlone(const std::string& problem) {
  std::optional<std::string> password;
  RunAlone([&] { password = AskPassword(problem); });
  return password;
}

// No database when the user gives no password. Only --init changes a shared server's tables.
Workplace OpenServer(const Options& options) {
  const bool can_ask = !options.init && HasDisplay();
  auto server = ConnectToServer(DataSource{options.odbc}, can_ask ? AskPasswordAlone : nullptr);
  if (!server) return {};
  const std::string login = server->Login();
  auto database = std::make_unique<Database>(std::move(server));
  if (options.init) {
    SetUpDatabase(login, options.employees);
  } else if (const auto missing = database->MissingTables(); !missing.empty()) {
    throw StartError{"En el servidor falta la tabla " + missing.front()->name() +
                     "; su administrador puede crear las que falten con --init."};
  }
  return {std::move(database), login};
}

int Start(const Options& options, const QVCO2::ExportedScreen* screen) {
  const fs::path folder =
      ToPath(options.data_folder.empty() ? UserDataFolder() : options.data_folder);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw StartError{"No se puede crear la carpeta " + ToText(folder) + "."};

  const auto [database, user] =
      options.odbc.empty() ? OpenEmbedded(options, folder) : OpenServer(options);
  if (!database) return kFailure;
  if (options.init) return 0;

  if (!SignOn(user)) {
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
  if (options.help || options.print_schema) {
    std::cout << (options.help ? Options::kUsage : SqlServerSchema());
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
