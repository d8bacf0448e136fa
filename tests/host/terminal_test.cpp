// The password prompt on a real terminal: however the user leaves it, what they type is shown
// again.
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "host/server.h"
#include "support/user.h"

namespace nomina {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Not;

// A terminal whose other end is the test's, with a small shell on it that starts a program asking
// for a password, in the foreground as a shell with job control does. The shell ends as the program
// did: with 10 when it was given no password, 11 for "secreto" and 12 for anything else, and with
// 128 and the signal when one ended it.
class PasswordOnTerminal : public testing::Test {
 protected:
  void TearDown() override {
    for (const pid_t process : {asker, shell}) {
      if (process > 0) kill(process, SIGKILL);
    }
    if (shell > 0) waitpid(shell, nullptr, 0);
    for (const int end : {own_end, their_end}) {
      if (end >= 0) close(end);
    }
    asker = shell = 0;
    own_end = their_end = -1;
    shown.clear();
  }

  // Starts the shell, and waits until the program has hidden the typing. `before` runs in the
  // program first.
  void Ask(const std::function<void()>& before) {
    own_end = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(own_end, 0);
    ASSERT_EQ(grantpt(own_end), 0);
    ASSERT_EQ(unlockpt(own_end), 0);
    their_end = open(ptsname(own_end), O_RDWR | O_NOCTTY);
    ASSERT_GE(their_end, 0);
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    shell = fork();
    ASSERT_GE(shell, 0);
    if (shell == 0) RunShell(started[1], before);
    close(started[1]);
    ASSERT_EQ(read(started[0], &asker, sizeof asker), static_cast<ssize_t>(sizeof asker));
    close(started[0]);
    AwaitEcho(false);
  }

  [[noreturn]] void RunShell(int started, const std::function<void()>& before) const {
    // The terminal becomes the shell's own, so that Ctrl+C and Ctrl+Z reach what it runs. A
    // program whose shell has gone would not be stopped.
    close(own_end);
    setsid();
    ioctl(their_end, TIOCSCTTY, 0);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(their_end, stream);
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    const pid_t program = fork();
    if (program == 0) {
      setpgid(0, 0);
      std::signal(SIGTTOU, SIG_IGN);
      tcsetpgrp(STDIN_FILENO, getpid());
      std::signal(SIGTTOU, SIG_DFL);
      before();
      const std::optional<std::string> password = AskPasswordOnTerminal("");
      _exit(!password ? 10 : *password == "secreto" ? 11 : 12);
    }
    setpgid(program, program);
    [[maybe_unused]] const ssize_t told = write(started, &program, sizeof program);
    int status = 0;
    waitpid(program, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }

  bool Echoes() const {
    termios mode{};
    EXPECT_EQ(tcgetattr(their_end, &mode), 0);
    return (mode.c_lflag & ECHO) != 0;
  }

  void Type(const std::string& keys) const {
    ASSERT_EQ(write(own_end, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Waits until the terminal echoes, or doesn't.
  void AwaitEcho(bool echoes) {
    for (auto waited = 0ms; Echoes() != echoes; waited += 10ms) {
      ASSERT_LT(waited, 10s) << "The terminal shows: " << Read();
      std::this_thread::sleep_for(10ms);
    }
  }

  // What the shell ended with, once it has.
  int Ended() {
    int status = 0;
    for (auto waited = 0ms; waitpid(shell, &status, WNOHANG) == 0; waited += 10ms) {
      if (waited > 10s) {
        ADD_FAILURE() << "The program still waits; the terminal shows: " << Read();
        return -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    shell = asker = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // All that the terminal has shown.
  std::string Read() {
    pollfd ready{own_end, POLLIN, 0};
    char buffer[256];
    while (poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
      const ssize_t got = read(own_end, buffer, sizeof buffer);
      if (got <= 0) break;
      shown.append(buffer, static_cast<std::size_t>(got));
    }
    return shown;
  }

  int own_end = -1;
  int their_end = -1;
  pid_t shell = 0;
  pid_t asker = 0;
  std::string shown;
};

TEST_F(PasswordOnTerminal, TypingIsShownAgainHoweverThePromptIsLeft) {
  constexpr int kNone = 10, kSecreto = 11;
  const auto by = [](int signal) { return 128 + signal; };
  struct Case {
    const char* way;
    std::function<void()> before;  // In the program.
    std::function<void()> leave;
    int ended;
  };
  const auto typing = [this](const char* keys) { return [this, keys] { Type(keys); }; };
  const auto sending = [this](int signal) { return [this, signal] { kill(asker, signal); }; };
  const Case cases[]{
      {"the password", [] {}, typing("secreto\r"), kSecreto},
      {"an end of input", [] {}, typing("\x04"), kNone},
      {"Ctrl+C", [] {}, typing("\x03"), by(SIGINT)},
      {"Ctrl+\\", [] {}, typing("\x1c"), by(SIGQUIT)},
      {"a hang-up", [] {}, sending(SIGHUP), by(SIGHUP)},
      {"a kill", [] {}, sending(SIGTERM), by(SIGTERM)},
      // Stopped, the typing is the shell's; continued, the prompt hides it again and takes it.
      {"Ctrl+Z and fg", [] {},
       [this] {
         Type("\x1a");
         AwaitEcho(true);
         kill(asker, SIGCONT);
         AwaitEcho(false);
         Type("secreto\r");
       },
       kSecreto},
      // As under nohup: the hang-up changes nothing, and the prompt still takes the password.
      {"an ignored hang-up", [] { std::signal(SIGHUP, SIG_IGN); },
       [this] {
         kill(asker, SIGHUP);
         std::this_thread::sleep_for(50ms);
         Type("secreto\r");
       },
       kSecreto},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.way);
    Ask(test.before);
    if (HasFatalFailure()) return;
    test.leave();
    EXPECT_EQ(Ended(), test.ended);
    EXPECT_TRUE(Echoes());
    EXPECT_THAT(Read(), AllOf(HasSubstr("Contraseña"), Not(HasSubstr("secreto"))));
    TearDown();
  }
}

}  // namespace
}  // namespace nomina
#endif
