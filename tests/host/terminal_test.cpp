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

// A terminal whose other end is the test's, and a child that asks for a password on it. The child
// ends with 10 when it was given none, 11 for "secreto" and 12 for anything else.
class PasswordOnTerminal : public testing::Test {
 protected:
  void TearDown() override {
    if (child > 0 && waitpid(child, nullptr, WNOHANG) == 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    for (const int end : {own_end, their_end}) {
      if (end >= 0) close(end);
    }
  }

  // Starts the child, and waits until it has hidden the typing. `before` runs in the child first.
  void Ask(const std::function<void()>& before) {
    own_end = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(own_end, 0);
    ASSERT_EQ(grantpt(own_end), 0);
    ASSERT_EQ(unlockpt(own_end), 0);
    their_end = open(ptsname(own_end), O_RDWR | O_NOCTTY);
    ASSERT_GE(their_end, 0);
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The terminal becomes the child's own, as a shell gives it, so that Ctrl+C reaches it.
      setsid();
      ioctl(their_end, TIOCSCTTY, 0);
      for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(their_end, stream);
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      before();
      const std::optional<std::string> password = AskPasswordOnTerminal("");
      _exit(!password ? 10 : *password == "secreto" ? 11 : 12);
    }
    for (auto waited = 0ms; Echoes(); waited += 10ms) {
      Read();
      ASSERT_LT(waited, 10s) << "The terminal still echoes; it shows: " << shown;
      std::this_thread::sleep_for(10ms);
    }
  }

  bool Echoes() const {
    termios mode{};
    EXPECT_EQ(tcgetattr(their_end, &mode), 0);
    return (mode.c_lflag & ECHO) != 0;
  }

  void Type(const std::string& keys) const {
    ASSERT_EQ(write(own_end, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // How the child ended, once it has.
  int Ended() {
    int status = 0;
    for (auto waited = 0ms; waitpid(child, &status, WNOHANG) == 0; waited += 10ms) {
      if (waited > 10s) {
        ADD_FAILURE() << "The child still waits; the terminal shows: " << shown;
        return -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    child = 0;
    Read();
    return status;
  }

  // What the terminal has shown since last read.
  void Read() {
    pollfd ready{own_end, POLLIN, 0};
    char buffer[256];
    while (poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
      const ssize_t got = read(own_end, buffer, sizeof buffer);
      if (got <= 0) break;
      shown.append(buffer, static_cast<std::size_t>(got));
    }
  }

  int own_end = -1;
  int their_end = -1;
  pid_t child = 0;
  std::string shown;
};

TEST_F(PasswordOnTerminal, TypingIsShownAgainHoweverThePromptIsLeft) {
  const auto exited = [](int code) {
    return [code](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == code; };
  };
  const auto killed = [](int signal) {
    return [signal](int status) { return WIFSIGNALED(status) && WTERMSIG(status) == signal; };
  };
  struct Case {
    const char* way;
    std::function<void()> before;  // In the child.
    std::function<void()> leave;
    std::function<bool(int status)> ended;
  };
  const auto typing = [this](const char* keys) { return [this, keys] { Type(keys); }; };
  const auto sending = [this](int signal) { return [this, signal] { kill(child, signal); }; };
  const Case cases[]{
      {"the password", [] {}, typing("secreto\r"), exited(11)},
      {"an end of input", [] {}, typing("\x04"), exited(10)},
      {"Ctrl+C", [] {}, typing("\x03"), killed(SIGINT)},
      {"Ctrl+\\", [] {}, typing("\x1c"), killed(SIGQUIT)},
      {"a hang-up", [] {}, sending(SIGHUP), killed(SIGHUP)},
      {"a kill", [] {}, sending(SIGTERM), killed(SIGTERM)},
      // As under nohup: the hang-up changes nothing, and the prompt still takes the password.
      {"an ignored hang-up", [] { std::signal(SIGHUP, SIG_IGN); },
       [this] {
         kill(child, SIGHUP);
         std::this_thread::sleep_for(50ms);
         Type("secreto\r");
       },
       exited(11)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.way);
    Ask(test.before);
    if (HasFatalFailure()) return;
    test.leave();
    EXPECT_TRUE(test.ended(Ended()));
    EXPECT_TRUE(Echoes());
    EXPECT_THAT(shown, AllOf(HasSubstr("Contraseña"), Not(HasSubstr("secreto"))));
    TearDown();
    own_end = their_end = -1;
    shown.clear();
  }
}

}  // namespace
}  // namespace nomina
#endif
