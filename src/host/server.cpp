#include "host/server.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/database/odbc/sql_server_dialect.h"
#include "platform/managers/window_manager.h"
#include "siblings/kd80/kd80.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace nomina {
namespace {

// While it lives, what is typed on the terminal isn't shown.
class HiddenTyping {
 public:
#ifdef _WIN32
  HiddenTyping() : input_{GetStdHandle(STD_INPUT_HANDLE)} {
    if (GetConsoleMode(input_, &mode_)) SetConsoleMode(input_, mode_ & ~ENABLE_ECHO_INPUT);
  }
  ~HiddenTyping() { SetConsoleMode(input_, mode_); }

 private:
  HANDLE input_;
  DWORD mode_ = 0;
#else
  HiddenTyping() : hidden_{tcgetattr(STDIN_FILENO, &shown_) == 0} {
    termios quiet = shown_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    if (hidden_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  ~HiddenTyping() {
    if (hidden_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown_);
  }

 private:
  termios shown_{};
  bool hidden_;
#endif

 public:
  HiddenTyping(const HiddenTyping&) = delete;
  HiddenTyping& operator=(const HiddenTyping&) = delete;
};

}  // namespace

const char* const kHowToSignOn =
    "El usuario se da con UID= en la cadena de conexión o en el origen de datos; la contraseña, "
    "con PWD=, en la variable NOMINA_PASSWORD o, en un terminal, cuando se pide.";

bool HasTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

std::optional<std::string> AskPasswordOnTerminal(const std::string& problem) {
  if (!problem.empty())
    std::cerr << "El servidor no aceptó el usuario o la contraseña: " << problem << '\n';
  std::cerr << "Contraseña para el servidor: " << std::flush;
  std::string password;
  {
    const HiddenTyping hidden;
    std::getline(std::cin, password);
  }
  std::cerr << '\n';
  if (password.empty()) return std::nullopt;
  return password;
}

std::unique_ptr<OdbcConnection> ConnectToServer(const DataSource& source,
                                                const PasswordPrompt& ask) {
  if (source.has_password()) return std::make_unique<OdbcConnection>(source);

  const char* variable = std::getenv("NOMINA_PASSWORD");
  std::optional<std::string> password = variable == nullptr ? "" : variable;
  while (password) {
    try {
      return std::make_unique<OdbcConnection>(
          password->empty() ? source : source.WithPassword(*password));
    } catch (const LoginRefused& refusal) {
      if (!ask) throw;
      password = ask(password->empty() ? "" : refusal.server_text());
    }
  }
  return nullptr;
}

std::optional<std::string> AskPassword(const std::string& problem) {
  Item entry = Entry("Contraseña :", {}, "@s128").Named("?Password").Width(30).Required();
  entry.control.secret = true;
  Item reason =
      Label(problem.empty() ? "El servidor de la base de datos pide su contraseña."
                            : "El servidor no aceptó el usuario o la contraseña.\n" + problem);
  ErrorClass errors;
  WindowManager window{
      "Nómina",
      {
          std::move(reason).Named("?Reason").Width(50),
          std::move(entry),
          Buttons({Stretch(), OkButton([](WindowManager&) { return true; }), CancelButton()}),
      },
      errors};
  if (window.Ask() != RequestCompleted) return std::nullopt;
  return window.ValueOf("?Password").text();
}

std::string SqlServerSchema() {
  std::string script;
  for (const Table* table : KD80::Dictionary()) {
    script += "-- " + table->title() + "\n";
    for (const std::string& statement : SqlServerDialect{}.Create(*table))
      script += statement + ";\n";
    script += "\n";
  }
  return script;
}

}  // namespace nomina
