#include "host/program.h"

#include <csignal>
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
#include "platform/values/picture.h"
#include "platform/values/private_file.h"
#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/kd80.h"
#include "siblings/krw80/krw80.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;

constexpr int kUsualEmployees = 200;
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr const char* kNoDesktop = "No hay un escritorio donde abrir ventanas.";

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
  // What was found and done, for --init to tell.
  std::string place;
  SetUp set_up;
  std::string trial;  // A second database made beside it.
};

std::string Count(int number) { return std::string{Trim(Picture{"@n12"}.Format(number))}; }

// A long fill tells how far it has come, a tenth at a time.
sample::Progress ShowProgress(const Options& options, int employees) {
  constexpr int kLong = 10'000;
  if (!options.init || employees < kLong) return {};
  return [employees, tenths = -1](double done) mutable {
    if (tenths < 0) {
      std::cout << "Creando una empresa de muestra de " << Count(employees) << " empleados…"
                << std::endl;
      tenths = 0;
    }
    if (const int now = static_cast<int>(done * 10); now > tenths) {
      tenths = now;
      std::cout << "  " << tenths * 10 << " %" << std::endl;
    }
  };
}

void TellWhatInitDid(const Workplace& workplace, const Options& options) {
  const SetUp& set_up = workplace.set_up;
  const std::size_t created = set_up.tables_created;
  if (created == KD80::Dictionary().size()) {
    std::cout << "Se creó " << workplace.place << ", con sus " << created << " tablas.\n";
  } else if (created == 1) {
    std::cout << "Se creó en " << workplace.place << " la tabla que le faltaba.\n";
  } else if (created > 1) {
    std::cout << "Se crearon en " << workplace.place << " las " << created
              << " tablas que le faltaban.\n";
  }
  if (!set_up.is_new) {
    std::cout << "En " << workplace.place << " ya hay datos, que se dejaron como estaban"
              << (options.employees ? "; la empresa de muestra solo se crea en una base nueva.\n"
                                    : ".\n");
    return;
  }
  const std::string administrator = options.odbc.empty() ? AccountName() : workplace.user;
  std::cout << "Su administrador es " << administrator << ".\n";
  if (!options.employees && !options.odbc.empty()) return;
  const int employees = options.employees.value_or(kUsualEmployees);
  std::cout << "Se añadieron los usuarios CONSULTA y EMPLEADO"
            << (employees > 0 ? " y una empresa de muestra de " + Count(employees) + " empleados.\n"
                              : ", sin empresa de muestra.\n");
  if (!workplace.trial.empty()) {
    std::cout << "Se creó también " << workplace.trial
              << ", la segunda base que lee la consulta de variables de política.\n";
  }
}

// What the program makes in the data folder is its owner's alone, whatever the umask, for it holds
// everyone's pay. What was there keeps the permissions that it was given: that is how a group of
// users shares a folder.
void MakeDataFolder(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> missing;  // With the folders above it that it needs.
  for (fs::path each = folder; !each.empty() && !fs::exists(each, error) && !error;
       each = each.parent_path()) {
    missing.push_back(each);
    if (each == each.parent_path()) break;
  }
  fs::create_directories(folder, error);
  if (error) throw StartError{"No se puede crear la carpeta " + ToText(folder) + "."};
  for (const fs::path& made : missing) {
    fs::permissions(made, fs::perms::owner_all, error);
    if (error) {
      throw StartError{"No se pudo dejar la carpeta " + ToText(made) + " para usted solo."};
    }
  }
}

// Empty, it is a database that SQLite fills, and its journals take its permissions. One that is
// there is left as it is; where none can be made, opening it says why.
std::unique_ptr<Connection> OpenPrivately(const fs::path& file) {
  MakePrivateFile(file);
  return OpenSqlite(file);
}

// Gives the sample's query across databases a second one to show. False if it was there.
bool AddTrialDatabase(const fs::path& file) {
  if (fs::exists(file)) return false;
  const Database trial{OpenPrivately(file)};
  sample::CreateTrialDatabase();
  return true;
}

Workplace OpenEmbedded(const Options& options, const fs::path& folder) {
  Workplace workplace{
      .database = std::make_unique<Database>(OpenPrivately(folder / "NOMINA.db")),
      .user = options.user.empty() ? AccountName() : options.user,
      .place = ToText(folder / "NOMINA.db"),
  };
  const int employees = options.employees.value_or(kUsualEmployees);
  workplace.set_up = SetUpDatabase(AccountName(), employees, ShowProgress(options, employees));
  const fs::path trial = folder / "PRUEBAS.db";
  if (workplace.set_up.is_new && employees > 0 && AddTrialDatabase(trial)) {
    workplace.trial = ToText(trial);
  }
  return workplace;
}

std::optional<std::string> AskPasswordAlone(const std::string& problem) {
  std::optional<std::string> password;
  RunAlone([&] { password = AskPassword(problem); });
  return password;
}

// The password is asked for where the user is: --init opens no window, and is run from a terminal.
PasswordPrompt PromptFor(const Options& options) {
  if (options.init) return HasTerminal() ? AskPasswordOnTerminal : PasswordPrompt{};
  return HasDisplay() ? AskPasswordAlone : PasswordPrompt{};
}

// No database when the user gives no password: one who cancels the window has seen why, but an
// empty line at the terminal's prompt is told, with how else a password is given. Only --init
// changes a shared server's tables.
Workplace OpenServer(const Options& options) {
  std::unique_ptr<OdbcConnection> server;
  try {
    server = ConnectToServer(DataSource{options.odbc}, PromptFor(options));
  } catch (const LoginRefused& refusal) {
    const std::string& why = refusal.server_text();
    throw StartError{refusal.text() + " " + kHowToSignOn + (why.empty() ? "" : " (" + why + ")")};
  }
  if (!server && options.init) {
    throw StartError{
        std::string{"No se dio la contraseña y no se entró en el servidor. "} + kHowToSignOn};
  }
  if (!server) return {};
  Workplace workplace{.user = server->Login(), .place = "la base de datos del servidor"};
  workplace.database = std::make_unique<Database>(std::move(server));
  if (options.init) {
    workplace.set_up = SetUpDatabase(
        workplace.user, options.employees, ShowProgress(options, options.employees.value_or(0)));
  } else if (const auto missing = workplace.database->MissingTables(); !missing.empty()) {
    throw StartError{"En el servidor falta la tabla " + missing.front()->name() +
                     "; su administrador puede crear las que falten con --init."};
  }
  return workplace;
}

int Start(const Options& options, const QVCO2::ExportedScreen* screen) {
  // Told before a folder or a database is made for windows that can't open. A server's login,
  // which makes nothing, is told of first.
  const bool on_server = !options.odbc.empty();
  if (!options.init && !on_server && !HasDisplay()) throw StartError{kNoDesktop};
  const fs::path folder =
      ToPath(options.data_folder.empty() ? UserDataFolder() : options.data_folder);
  MakeDataFolder(folder);

  const Workplace workplace =
      options.odbc.empty() ? OpenEmbedded(options, folder) : OpenServer(options);
  const std::string& user = workplace.user;
  if (!workplace.database) return kFailure;
  if (options.init) {
    TellWhatInitDid(workplace, options);
    return 0;
  }

  if (!SignOn(user)) {
    throw StartError{
        "El usuario " + KRW::USUARIO + " no está registrado y no tiene acceso a nada."};
  }
  if (on_server && !HasDisplay()) throw StartError{kNoDesktop};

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

void LetWritesFailAtTheFileSizeLimit() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

int RunProgram(const std::vector<std::string>& arguments) {
  LetWritesFailAtTheFileSizeLimit();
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
