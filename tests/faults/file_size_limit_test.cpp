// Each case works in a child process under a file-size limit, as the program does after its start,
// and prints what the user saw there; the database and the folder are the parent's to check.
#include <sys/resource.h>

#include <cstdlib>
#include <iostream>

#include "catalogs/screens.h"
#include "employee_lookups/lookup_fixture.h"
#include "host/program.h"
#include "siblings/kd80/catalogs.h"
#include "support/offscreen_qt.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;

class FileSizeLimit : public LookupTest {
 protected:
  // For the printout, which Qt draws.
  static void SetUpTestSuite() { qt = std::make_unique<OffscreenQt>(); }
  static void TearDownTestSuite() { qt.reset(); }
  static inline std::unique_ptr<OffscreenQt> qt;

  void SetUp() override {
    // On a server the database is written there, and the child would share the connection.
    if (on_server) GTEST_SKIP() << "only on a desk's own database";
  }

  // Never returns: the child ends with status 0 after `work`.
  [[noreturn]] static void UnderTheLimit(rlim_t bytes, const std::function<void()>& work) {
    LetWritesFailAtTheFileSizeLimit();
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    work();
    std::cerr.flush();
    std::_Exit(0);
  }

  Texts FilesIn(const fs::path& place) const {
    Texts names;
    for (const auto& entry : fs::directory_iterator{place}) {
      names.push_back(ToText(entry.path().filename()));
    }
    return names;
  }
};

// Below the size of the journal, and below that of the database, whose journal then stays until
// the changed pages are put back.
TEST_F(FileSizeLimit, ASaveIsToldAsOnAFullDiskAndTheFormKeepsWhatWasTyped) {
  const Texts before = FilesIn(folder.path());
  for (const rlim_t limit : {rlim_t{1024}, rlim_t{64 * 1024}}) {
    SCOPED_TRACE(limit);
    ASSERT_GT(fs::file_size(folder.path() / "NOMINA.db"), limit);
    EXPECT_EXIT(
        UnderTheLimit(limit,
                      [&] {
                        user.Open(CO2::BRWTMT);
                        user.Hit(KeyCode::Insert);
                        user.Type(TMT::COD_MOTIVO, "03");
                        user.Type(TMT::MOTIVO, "Traslado");
                        user.Press("?OK");
                        std::cerr << user.Dismiss() << "|" << user.title() << "|"
                                  << user.Shown("?TMT:COD_MOTIVO") << "|"
                                  << user.Shown("?TMT:MOTIVO") << "|";
                      }),
        testing::ExitedWithCode(0),
        "No queda espacio para la base de datos.*\\|Registro de Motivos de Cambio\\|03\\|"
        "Traslado\\|");
    EXPECT_THAT(Query("SELECT * FROM TMT"), IsEmpty());
    EXPECT_THAT(EngineQuery("PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_EQ(FilesIn(folder.path()), before);
  }
}

TEST_F(FileSizeLimit, AnExportIsToldAsOnAFullDiskAndLeavesNoFile) {
  std::vector<Row> rows;
  for (int i = 0; i < 3000; ++i) rows.push_back({ZeroPad(i, 6), "Pérez Muñoz", "Ana María"});
  AddEmployees({}, rows);
  for (const char* format : {"ASCII", "EXCEL", "PRT"}) {
    SCOPED_TRACE(format);
    EXPECT_EXIT(
        UnderTheLimit(
            64 * 1024,
            [&] {
              OpenLookup(CO2::SLCEMP);
              StartExport(format, exports / "lista");
              std::cerr << FinishExport() << "|" << user.title() << "|" << user.focus() << "|";
            }),
        testing::ExitedWithCode(0),
        "Falló la escritura: el disco puede estar lleno.*\\|Exportar - .*\\|\\?Archivo\\|");
    EXPECT_THAT(FilesIn(exports), IsEmpty());
  }
}

}  // namespace
}  // namespace nomina
