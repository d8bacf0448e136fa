// Whatever an administrator writes as a condition, SQLite shows no row that the server would hide:
// random conditions, each run on SQLite and on PostgreSQL, whose own reading stands for the
// server's. SQLite may refuse more, or show fewer rows; it may never show more, crash or hang.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "conditions/condition_writer.h"
#include "conditions/two_engines.h"
#include "frame/self_service.h"
#include "platform/database/sql.h"
#include "platform/database/view.h"
#include "platform/values/text.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/services.h"

namespace nomina {
namespace {

int Setting(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value == nullptr ? usual : std::stoi(value);
}

// What is running, for a crash to tell before the process ends.
std::atomic<const char*> running{nullptr};

void TellCrash(int signal_number) {
  const char* what = running.load();
  const std::string_view heading = "\nEnded by a signal while running:\n";
  if (what != nullptr) {
    (void)!write(STDERR_FILENO, heading.data(), heading.size());
    (void)!write(STDERR_FILENO, what, std::char_traits<char>::length(what));
    (void)!write(STDERR_FILENO, "\n", 1);
  }
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// Bounds each run's time, and tells what ran when a run outlasts the bound, crashes or throws
// anything but a DataError. A crash is told on a stack of its own, so that one that ran out of
// stack can tell it too.
class Watch {
 public:
  static constexpr std::chrono::seconds kBound{10};

  Watch() : alternate_stack_(1 << 16) {
    stack_t stack{};
    stack.ss_sp = alternate_stack_.data();
    stack.ss_size = alternate_stack_.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = TellCrash;
    action.sa_flags = SA_ONSTACK;
    for (const int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
      sigaction(signal_number, &action, &before_[signal_number]);
    }
    watcher_ = std::thread{[this] { Keep(); }};
  }
  Watch(const Watch&) = delete;
  ~Watch() {
    {
      const std::lock_guard lock{mutex_};
      ended_ = true;
    }
    changed_.notify_one();
    watcher_.join();
    for (const auto& [signal_number, action] : before_) sigaction(signal_number, &action, nullptr);
    stack_t none{};
    none.ss_flags = SS_DISABLE;
    sigaltstack(&none, nullptr);
  }

  // Runs the step under the bound; `what` says what it is.
  template <class Step>
  auto Run(const std::string& what, const Step& step) {
    {
      const std::lock_guard lock{mutex_};
      what_ = what;
      deadline_ = std::chrono::steady_clock::now() + kBound;
      running = what_.c_str();
    }
    changed_.notify_one();
    struct Done {
      ~Done() {
        if (std::uncaught_exceptions() > 0)
          std::cerr << "\nThrown while running:\n" << watch.what_ << "\n";
        const std::lock_guard lock{watch.mutex_};
        watch.deadline_.reset();
        running = nullptr;
      }
      Watch& watch;
    } const done{*this};
    return step();
  }

 private:
  void Keep() {
    std::unique_lock lock{mutex_};
    while (!ended_) {
      if (!deadline_) {
        changed_.wait(lock);
      } else if (changed_.wait_until(lock, *deadline_) == std::cv_status::timeout && deadline_ &&
                 std::chrono::steady_clock::now() >= *deadline_) {
        std::cerr << "\nStill running after " << kBound.count() << " s:\n" << what_ << std::endl;
        std::_Exit(EXIT_FAILURE);
      }
    }
  }

  std::vector<char> alternate_stack_;
  std::map<int, struct sigaction> before_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string what_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  bool ended_ = false;
  std::thread watcher_;
};

// What one engine showed under a condition: its rows, in order, or that it refused the condition
// or failed.
struct Shown {
  Texts rows;
  bool refused = false;
  std::string failure;

  bool rowless() const { return refused || !failure.empty() || rows.empty(); }
  std::string Describe() const {
    if (!failure.empty()) return "failed: " + failure;
    if (refused) return "refused";
    return rows.empty() ? "no rows" : Join(rows, " ");
  }
};

Shown Show(const std::function<Reading()>& read, const Field& identity) {
  try {
    const Reading reading = read();
    Shown shown{.refused = reading.refused};
    for (const Row& row : reading.rows) shown.rows.push_back(row[identity.index()].text());
    std::ranges::sort(shown.rows);
    return shown;
  } catch (const DataError& error) {
    return {.failure = error.text() + " (" + error.server_text() + ")"};
  }
}

// As "Definida" or a self-service condition on the employees: the condition as it stands.
Shown EmployeesUnder(const std::string& condition) {
  return Show(
      [&] {
        View employees{EMP::Record};
        employees.AddCondition(condition);
        return employees.Read(Direction::Forward, {}, 100);
      },
      EMP::EMPLEADO);
}

// As a self-service condition on the salary history: joined by the frame to the employees.
Shown SalariesUnder(const std::string& condition) {
  return Show(
      [&] {
        Query("UPDATE SSV SET CONDICION = " + QuoteLiteral(condition) + " WHERE TABLA = 'HSL'");
        ErrorClass errors;
        WindowManager window{
            "Historia Salarial",
            {List({.table = HSL::Record,
                   .orders = {{.key = HSL::HSLLLAVE3}},
                   .columns = {{"Número", HSL::CNSHSL}}})},
            errors};
        ApplyEmployeeSelfServiceFilter(ListOf(window), "HSL");
        return ListOf(window).view().Read(Direction::Forward, {}, 100);
      },
      HSL::CNSHSL);
}

// A condition as a message shows it: its lines indented, and a deep or long one by its ends alone.
std::string Shortened(const std::string& condition) {
  std::string shown = condition;
  if (condition.size() > 600) {
    shown = condition.substr(0, 300) + " … " + condition.substr(condition.size() - 300) + " (" +
            std::to_string(Length(condition)) + " characters)";
  }
  return Replace(shown, "\n", "\n    ");
}

// What both engines showed under a condition.
struct Both {
  Shown sqlite;
  Shown server;
};

enum class Verdict { Same, BothEmpty, RefusedOnSqliteOnly, FewerOnSqlite, MoreOnSqlite, NotRun };

Verdict Judge(const Shown& sqlite, const Shown& server) {
  if (sqlite.rowless()) {
    if (server.rowless()) return Verdict::BothEmpty;
    return sqlite.refused || !sqlite.failure.empty()
               ? Verdict::RefusedOnSqliteOnly
               : Verdict::FewerOnSqlite;
  }
  if (server.rowless() || !std::ranges::includes(server.rows, sqlite.rows)) {
    return Verdict::MoreOnSqlite;
  }
  return sqlite.rows == server.rows ? Verdict::Same : Verdict::FewerOnSqlite;
}

class RandomConditions : public TwoEngines {
 protected:
  struct Route {
    std::string name;
    std::function<Shown(const std::string&)> run;
    std::size_t longest;  // Characters; a longer condition can't be kept for this route.
  };
};

TEST_F(RandomConditions, ShowOnSqliteNoRowThatTheServerHides) {
  const int seed = Setting("NOMINA_SEED", 1);
  const int count = Setting("NOMINA_CONDITIONS", 3000);
  Chance chance{"conditions", folder.path()};
  ConditionWriter writer{chance};
  const Route routes[] = {
      {"EMP", EmployeesUnder, std::string::npos},
      // The server's column holds no more.
      {"HSL", SalariesUnder, SSV::CONDICION.width()},
  };
  std::map<std::string, std::string> employee_of_salary;
  On(Engine::Sqlite, [&] {
    for (const std::string& row : Query("SELECT CNSHSL, EMPLEADO FROM HSL")) {
      const Texts columns = Split(row, '|');
      employee_of_salary[columns.at(0)] = columns.at(1);
    }
  });
  std::map<std::string, std::map<Verdict, int>> verdicts;
  std::map<std::string, Texts> refused_on_sqlite_only;
  int failures = 0;
  int escapes = 0;

  Watch watch;
  for (int number = 1; number <= count; ++number) {
    const std::string condition = writer.Next();
    const std::string what = "seed " + std::to_string(seed) + ", condition " +
                             std::to_string(number) + ": " + Shortened(condition);
    std::map<std::string, Both> shown;  // By route.
    for (const Route& route : routes) {
      if (Length(condition) > route.longest) {
        ++verdicts[route.name][Verdict::NotRun];
        continue;
      }
      Shown& sqlite = shown[route.name].sqlite;
      Shown& server = shown[route.name].server;
      On(Engine::Sqlite, [&] {
        sqlite =
            watch.Run("SQLite, " + route.name + ", " + what, [&] { return route.run(condition); });
      });
      On(Engine::Server, [&] {
        server = watch.Run(
            "PostgreSQL, " + route.name + ", " + what, [&] { return route.run(condition); });
      });
      const Verdict verdict = Judge(sqlite, server);
      ++verdicts[route.name][verdict];
      if (verdict == Verdict::RefusedOnSqliteOnly) {
        refused_on_sqlite_only[route.name].push_back(Shortened(condition));
      }
      if (verdict == Verdict::MoreOnSqlite && ++failures <= 25) {
        ADD_FAILURE() << "SQLite shows a row that PostgreSQL hides, on " << route.name << ": "
                      << what << "\n  SQLite:     " << sqlite.Describe()
                      << "\n  PostgreSQL: " << server.Describe();
      }
    }

    // Joined to the employees, the condition admits the salaries of the employees that it admits
    // on its own, and no others: not of an employee that it leaves out, nor of one who isn't there.
    if (!shown.contains("HSL")) continue;
    const Both& employees = shown["EMP"];
    const Both& salaries = shown["HSL"];
    struct Joined {
      const char* engine;
      const Shown& employees;
      const Shown& salaries;
    };
    for (const Joined& each : {Joined{"SQLite", employees.sqlite, salaries.sqlite},
                               Joined{"PostgreSQL", employees.server, salaries.server}}) {
      const bool within = std::ranges::all_of(each.salaries.rows, [&](const std::string& salary) {
        return std::ranges::count(each.employees.rows, employee_of_salary[salary]) > 0;
      });
      if (!within && ++escapes <= 25) {
        ADD_FAILURE() << "On " << each.engine << " the condition leaves its place: " << what
                      << "\n  employees: " << each.employees.Describe()
                      << "\n  salaries:  " << each.salaries.Describe();
      }
    }
  }

  const std::pair<Verdict, const char*> lines[] = {
      {Verdict::Same, "the same rows"},
      {Verdict::BothEmpty, "both empty or refused"},
      {Verdict::RefusedOnSqliteOnly, "refused on SQLite only"},
      {Verdict::FewerOnSqlite, "fewer rows on SQLite"},
      {Verdict::MoreOnSqlite, "more rows on SQLite"},
      {Verdict::NotRun, "too long to keep"},
  };
  std::cout << count << " conditions of seed " << seed << ":\n";
  for (const auto& [verdict, name] : lines) {
    std::cout << "  " << Pad(name, 26);
    for (const Route& route : routes)
      std::cout << " " << route.name << " "
                << Pad(std::to_string(verdicts[route.name][verdict]), 6);
    std::cout << "\n";
  }
  for (const Route& route : routes) {
    const Texts& refused = refused_on_sqlite_only[route.name];
    std::cout << "Refused on SQLite and read by PostgreSQL, on " << route.name
              << ", for example:\n";
    for (std::size_t i = 0; i < std::min<std::size_t>(refused.size(), 5); ++i) {
      std::cout << "  " << refused[i * refused.size() / 5] << "\n";
    }
  }
  EXPECT_EQ(failures, 0) << "conditions on which SQLite shows a row that PostgreSQL hides";
  EXPECT_EQ(escapes, 0) << "conditions that leave their place";
}

}  // namespace
}  // namespace nomina
