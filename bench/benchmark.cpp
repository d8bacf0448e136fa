// Measures the real screens in real Qt, and prints each figure beside its reference. Times are
// medians. It fails when a figure misses its bound.
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "bench/clerk.h"
#include "bench/references.h"
#include "platform/database/file_manager.h"
#include "platform/database/view.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/services.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;
using Step = std::function<void()>;

// This is the larger of the two sizes that each Growth compares. FileOf turns it into the folder
// name 1000000, so that database has to be there before a run starts.
constexpr int kMillion = 1'000'000;
// An odd count gives Median a true middle: of 41 values it takes index 20, with 20 values on
// either side.
constexpr int kRepeats = 41;

// The step must finish its work before it returns, since nothing that it leaves for later is
// timed. The clock is a steady one, so a change of the system's time can't bend a figure.
double Milliseconds(const Step& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}
      .count();
}

// Sorts its own copy, so the caller's order is kept. The list must not be empty, because index 0
// is read even then.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The most memory that the process has held, as Linux tells it.
double PeakMebibytes() {
  std::ifstream status{"/proc/self/status"};
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    // The number follows its label as the next word and is in kibibytes, so 102400 comes out as
    // 100 MiB.
    if (word == "VmHWM:") status >> kibibytes;
  }
  return kibibytes / 1024;
}

class Benchmark {
 public:
  explicit Benchmark(fs::path data) : data_{std::move(data)} {}

  // Memory first, since its peak can only rise.
  bool Run() {
    std::printf("%-52s %11s %11s %9s\n", "", "measured", "reference", "ratio");
    // Paging goes before Export because its limit is 100 MiB against 300: the peak belongs to the
    // whole process, and what the export took would be counted against the paging.
    Paging();
    Export();
    Idle();
    // The stock model runs right after the visits that it is compared with, so that the machine's
    // speed, which drifts from minute to minute, weighs alike on both.
    StockModel(Growth("CO2:SLCEMP", "CO2:SLCEMP by surname", 1000));
    Growth("CO2:BRWHSL", "CO2:BRWHSL", 1000);
    Growth("CO2:SLCEMP", "CO2:SLCEMP, company rule", 10'000, {"EmpXCia", "1"});
    Growth("CO2:SLCEMP", "CO2:SLCEMP, retired rule", 10'000, {"EmpRet", "S"});
    Fetch();
    Jump();
    return met_all_;
  }

 private:
  // The order is that of the indexes that Visit fills. Growth also adds the first and the last for
  // its result, so "opening" and "last row" must stay at the ends.
  static constexpr std::array kActions{"opening", "next page", "locating", "last row"};
  using Timings = std::array<std::vector<double>, kActions.size()>;

  fs::path FileOf(int employees) const { return data_ / std::to_string(employees) / "NOMINA.db"; }

  void Report(const std::string& what, double measured, double reference, double bound,
              const char* unit) {
    // The bound is a factor on the reference: an idle window may use 3000 * 0.001 = 3 ms. For
    // memory the reference is itself the limit, with a factor of 1.
    const bool met = measured <= reference * bound;
    std::printf("%-52s %11.3f %11.3f %9.4f  %-3s at most %-5g %s\n", what.c_str(), measured,
                reference, measured / reference, unit, bound, met ? "ok" : "MISSED");
    std::fflush(stdout);
    // A miss doesn't stop the run. It stays in met_all_, which Run returns at the end and main
    // turns into the exit code.
    met_all_ = met_all_ && met;
  }

  static void OpenBySurname(Clerk& clerk) {
    clerk.Open("CO2:SLCEMP");
    clerk.Hit(Qt::Key_Tab, Qt::ControlModifier);
  }

  void Paging() {
    Clerk clerk{application_, FileOf(kMillion)};
    OpenBySurname(clerk);
    // The count grows by the rows that the list holds after each key, so pages of 25 rows would
    // take 4,000 presses. A list without rows would keep the loop going for good.
    for (int rows = 0; rows < 100'000; rows += clerk.RowsOnPage()) clerk.Hit(Qt::Key_PageDown);
    Report("Memory after paging through 100,000 rows", PeakMebibytes(), 100, 1, "MiB");
    clerk.Close();
  }

  void Idle() {
    Clerk clerk{application_, FileOf(kMillion)};
    OpenBySurname(clerk);
    // Waits inside an event loop rather than asleep, so that the window's own timers and repaints
    // run and their cost is seen.
    const auto wait = [](int milliseconds) {
      QEventLoop loop;
      QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
      loop.exec();
    };
    // Lets the work that follows the opening die down before the count starts.
    wait(1500);
    // std::clock counts the processor time of the process, not the time on the wall, so the wait
    // itself costs nothing.
    const std::clock_t before = std::clock();
    wait(3000);
    const double used = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    Report("Processor time of an idle window, of 3 s", used, 3000, 0.001, "ms");
    clerk.Close();
  }

  void Export() {
    constexpr int kEmployees = 100'000;
    const fs::path file = fs::absolute(data_ / "export.xlsx");
    Clerk clerk{application_, FileOf(kEmployees)};
    // A file left by an earlier run would satisfy the check below even if this export wrote
    // nothing.
    fs::remove(file);
    clerk.Open("CO2:SLCEMP");
    clerk.Hit(Qt::Key_X, Qt::AltModifier);
    clerk.Hit(Qt::Key_Tab);
    clerk.Paste(QString::fromStdString(file.string()));
    // Timed from the key that starts the export until its closing message is there, so reading the
    // employees is included.
    const double exporting = Milliseconds([&] {
      clerk.Hit(Qt::Key_Return);
      clerk.WaitFor("?Message");
    });
    clerk.Close();
    if (!fs::exists(file)) throw std::runtime_error{"The export wrote nothing"};
    Report("Memory after exporting 100,000 employees", PeakMebibytes(), 300, 1, "MiB");

    // The cells are gathered before the clock starts, so the reference is the writing alone, while
    // the screen's time holds the reading too. The bound of 2 leaves room for that.
    std::vector<Row> cells;
    for (ResultRows rows = Access(EMP::Record).Send("SELECT * FROM EMP"); rows.Next();) {
      using namespace EMP;
      cells.push_back(
          {EMPLEADO,  EmployeeName(), DOCTO_IDENT, F_ANTIGUEDAD, F_INGRESO, ESTADO,  TIPO_NOM,
           CLASE_NOM, DIVISION,       AREA,        OFICIO,       DPTO,      CCOSTO,  GRUPO,
           SUBGRUPO,  UBICACION,      SECCION,     CLASE_EMP,    NIVEL,     SECCION, SUC_CIA,
           JORNADA,   N_HRS_P,        F_NACE,      SEXO});
    }
    const double bare = Milliseconds([&] { WriteBareWorkbook(file, cells); });
    Report("Exporting them to EXCEL / libxlsxwriter alone", exporting, bare, 2, "ms");
    fs::remove(file);
  }

  // One visit to the screen, under a system variable if one is given.
  void Visit(const std::string& screen, int employees, const Row& variable, Timings& timings) {
    Clerk clerk{application_, FileOf(employees)};
    // The variable is inserted in a transaction that the visit doesn't commit. Declared after the
    // clerk, it is destroyed first, while the clerk's database still exists.
    Transaction never_committed;
    if (!variable.empty()) {
      VSV::Record.Load(variable);
      Access(VSV::Record).Insert();
    }
    const bool by_surname = screen == "CO2:SLCEMP";
    timings[0].push_back(
        Milliseconds([&] { by_surname ? OpenBySurname(clerk) : clerk.Open(screen); }));
    timings[1].push_back(Milliseconds([&] { clerk.Hit(Qt::Key_PageDown); }));
    // Moves the focus from the list to the locator, untimed. Paste needs a line edit in focus and
    // throws if another widget has it.
    clerk.Hit(Qt::Key_Backtab);
    // Half of 1,000 employees gives "000500" and half of a million "500000", so both sizes look
    // for a code in the middle.
    const QString middle = by_surname ? "Muñoz" : QString::asprintf("%06d", employees / 2);
    timings[2].push_back(Milliseconds([&] { clerk.Paste(middle); }));
    clerk.Hit(Qt::Key_Return);
    timings[3].push_back(Milliseconds([&] { clerk.Hit(Qt::Key_End, Qt::ControlModifier); }));
    clerk.Close();
  }

  // The two sizes take turns, so that whatever else the machine does weighs on both. Returns the
  // time from opening to the last row of the million.
  double Growth(const std::string& screen, const std::string& title, int few,
                const Row& variable = {}) {
    Timings small;
    Timings large;
    for (int i = 0; i < kRepeats; ++i) {
      Visit(screen, few, variable, small);
      Visit(screen, kMillion, variable, large);
    }
    std::printf("%s: 1,000,000 employees / %d\n", title.c_str(), few);
    for (std::size_t i = 0; i < kActions.size(); ++i) {
      // Each action on the million may take half as long again as on the small file: 10 ms there
      // allows 15 ms here.
      Report(std::string{"  "} + kActions[i], Median(large[i]), Median(small[i]), 1.5, "ms");
    }
    return Median(large.front()) + Median(large.back());
  }

  void Fetch() {
    constexpr std::size_t kPage = 25;
    // No screen is opened here. The clerk is held for the database that it opens, which the view
    // and the dialect work on.
    const Clerk clerk{application_, FileOf(kMillion)};
    View view{EMP::Record};
    view.SetOrder(EMP::EMPLLAVE5);
    // One row is read backward from the surname, and the page then starts after that row. This is
    // the place that a screen has when it turns a page.
    const Row last_of_page_before =
        view.Read(Direction::Backward, {{"Muñoz"}, false}, 1).rows.at(0);
    const Seek next_page{view.PositionOf(last_of_page_before), false};

    const Dialect& dialect = Database::Current().dialect();
    const std::string surname = dialect.Comparable(EMP::APELLIDO, "APELLIDO");
    const auto bare = BareQuery(
        FileOf(kMillion),
        "SELECT * FROM EMP WHERE " + surname + " >= 'MUN~OZ' ORDER BY " + surname + ", " +
            dialect.Comparable(EMP::EMPLEADO, "EMPLEADO") + " LIMIT " + std::to_string(kPage));
    // Compares the employee code of the last row on both sides. This also runs each query once
    // before the timing, so neither starts cold.
    if (view.Read(Direction::Forward, next_page, kPage).rows.back().front().text() !=
        bare().back()) {
      throw std::runtime_error{"The two queries read different rows"};
    }
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int i = 0; i < 1001; ++i) {
      ours.push_back(Milliseconds([&] { view.Read(Direction::Forward, next_page, kPage); }));
      theirs.push_back(Milliseconds(bare));
    }
    Report("Fetching a page / the bare SQLite query", Median(ours), Median(theirs), 3, "ms");
  }

  // The thumb let go of halfway down a million surnames, against the count and the read by place
  // that it asks for.
  void Jump() {
    Clerk clerk{application_, FileOf(kMillion)};
    OpenBySurname(clerk);
    const Dialect& dialect = Database::Current().dialect();
    const std::string order = dialect.Comparable(EMP::APELLIDO, "APELLIDO") + ", " +
                              dialect.Comparable(EMP::EMPLEADO, "EMPLEADO");
    // Both queries are opened and prepared here, outside the timing.
    const auto count = BareQuery(FileOf(kMillion), "SELECT COUNT(*) FROM EMP");
    const auto at = BareQuery(
        FileOf(kMillion),
        "SELECT * FROM EMP ORDER BY " + order + " LIMIT 1 OFFSET " + std::to_string(kMillion / 2));
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int i = 0; i < kRepeats; ++i) {
      // Back to the top, untimed, so that each drag covers the same way.
      clerk.Hit(Qt::Key_Home, Qt::ControlModifier);
      ours.push_back(Milliseconds([&] { clerk.DragThumb(0.5); }));
      theirs.push_back(Milliseconds([&] {
        count();
        at();
      }));
    }
    Report("Thumb let go of halfway down a million / the bare count and read", Median(ours),
           Median(theirs), 2, "ms");
    clerk.Close();
  }

  void StockModel(double ours) {
    const double stock = Milliseconds([&] { ShowLastRowWithStockModel(FileOf(kMillion)); });
    // Loading a million rows is slow enough to be timed once. At 1/500, a stock time of 10 s
    // allows the screen 20 ms.
    Report("Opening and last row / a stock QSqlTableModel", ours, stock, 1.0 / 500, "ms");
    std::printf("  (the stock model took the process to %.0f MiB)\n", PeakMebibytes());
  }

  fs::path data_;
  Application application_;
  bool met_all_ = true;
};

}  // namespace
}  // namespace nomina

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error{"Start the benchmark through bench/run"};
  // Must come before the Benchmark is built, since Qt picks its platform when the application
  // object is made. A platform that is already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Drops Qt's own messages, which would otherwise mix with the table.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // Exits with 0 when all bounds are met, 1 when one is missed, and 2 when an exception ended the
  // run.
  return nomina::Benchmark{argv[1]}.Run() ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "benchmark: %s\n", error.what());
  return 2;
}
