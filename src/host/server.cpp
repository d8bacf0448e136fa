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
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace nomina {
namespace {

#ifndef _WIN32
// A signal that ends or stops the program, and how it was handled before the prompt.
struct Leaving {
  int signal;
  struct sigaction before;
  bool caught;
};
Leaving leavings[]{
    {SIGINT, {}, false},
    {SIGQUIT, {}, false},
    {SIGTERM, {}, false},
    {SIGHUP, {}, false},
    {SIGTSTP, {}, false}};
#endif

// While it lives, what is typed on the terminal isn't shown. The terminal is given back however the
// program leaves the prompt: by the line, its end or an exception, and also by Ctrl+C, a hang-up, a
// kill or Ctrl+Z, which would otherwise leave typing hidden in the user's shell.
class HiddenTyping {
 public:
#ifdef _WIN32
  HiddenTyping() : hidden_{GetConsoleMode(input, &shown) != 0} {
    if (!hidden_) return;
    SetConsoleCtrlHandler(ShowTypingOnExit, TRUE);
    SetConsoleMode(input, shown & ~ENABLE_ECHO_INPUT);
  }
  ~HiddenTyping() {
    if (!hidden_) return;
    SetConsoleMode(input, shown);
    SetConsoleCtrlHandler(ShowTypingOnExit, FALSE);
  }

 private:
  // Runs on a thread of its own as the console ends the program; FALSE lets it go on doing so.
  static BOOL WINAPI ShowTypingOnExit(DWORD) {
    SetConsoleMode(input, shown);
    return FALSE;
  }

  static inline const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  static inline DWORD shown = 0;
#else
  HiddenTyping() : hidden_{tcgetattr(STDIN_FILENO, &shown) == 0} {
    if (!hidden_) return;
    struct sigaction own {};
    own.sa_handler = GiveBackTheTerminal;
    own.sa_flags = SA_RESTART;  // Typing goes on where it was after Ctrl+Z and fg.
    sigemptyset(&own.sa_mask);
    for (Leaving& leaving : leavings) {
      // One that the program was told to ignore, as nohup does a hang-up, stays ignored.
      sigaction(leaving.signal, nullptr, &leaving.before);
      leaving.caught = leaving.before.sa_handler != SIG_IGN;
      if (leaving.caught) sigaction(leaving.signal, &own, nullptr);
    }
    quiet = shown;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  // A signal that comes meanwhile waits, and then finds the terminal and its old handler back.
  ~HiddenTyping() {
    if (!hidden_) return;
    sigset_t leaving_signals;
    sigemptyset(&leaving_signals);
    for (const Leaving& leaving : leavings) sigaddset(&leaving_signals, leaving.signal);
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, &leaving_signals, &blocked);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
    for (const Leaving& leaving : leavings) {
      if (leaving.caught) sigaction(leaving.signal, &leaving.before, nullptr);
    }
    pthread_sigmask(SIG_SETMASK, &blocked, nullptr);
  }

 private:
  // Gives the terminal back and lets the signal do at once what it did before: mostly, end the
  // program. One that only stopped it, or whose handler let it go on, comes back here, and the
  // typing is hidden again.
  static void GiveBackTheTerminal(int signal) {
    const int error = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &shown);
    // The shell's prompt begins a line of its own, not after ours.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, "\n", 1);
    struct sigaction own {};
    for (const Leaving& leaving : leavings) {
      if (leaving.signal == signal) sigaction(signal, &leaving.before, &own);
    }
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal);
    pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(signal);
    sigaction(signal, &own, nullptr);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    errno = error;
  }

  static inline termios shown{};
  static inline termios quiet{};
#endif
  bool hidden_;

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
