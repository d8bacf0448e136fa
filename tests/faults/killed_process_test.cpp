/*
 * Kills a process with SIGKILL while it rewrites a SQLite file, then checks that the file opens
 * and holds no half-done change. The parent fills the database, forks a writer for each round,
 * waits for its byte on a pipe, kills it after a varying delay and opens the file again.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "host/setup.h"
#include "platform/database/file_manager.h"
#include "platform/database/relation_manager.h"
#include "platform/database/sqlite/sqlite_connection.h"
#include "siblings/kd80/catalogs.h"
#include "support/test_database.h"

namespace nomina {
namespace {

constexpr int kRates = 2000;

// Gives the one currency, and so all its rates, a new code again and again. It writes a byte to
// `started` once it is under way.
[[noreturn]] void RecodeForEver(const std::filesystem::path& file, int started) {
  Database database{OpenSqlite(file)};
  database.Execute("PRAGMA cache_size = 2");  // So that unfinished work reaches the file itself.
  Access(MND::Record).Send("SELECT * FROM MND").Next();
  if (write(started, "!", 1) != 1) _exit(1);
  for (int code = 0;; ++code) {
    MND::MONEDA = code % 1000;
    Relate(MND::Record).Update();
  }
}

TEST(KilledProcess, LeavesADatabaseThatOpensAndIsConsistent) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "NOMINA.db";
  {
    // The block closes this connection before the first fork, since an SQLite connection must not
    // be carried into a child.
    const Database database{OpenSqlite(file)};
    SetUpDatabase("ADMIN", 0);
    Transaction transaction;
    Add({MND::MONEDA}, {{"USD"}});
    for (int day = 1; day <= kRates; ++day) {
      Add({MNDC::ORIGEN, MNDC::FECHA, MNDC::DESTINO}, {{"USD", Date{day}, "USD"}});
    }
    transaction.Commit();
  }

  // A journal left behind shows that the kill fell inside a transaction. Rounds go on until five
  // have, with 200 as the limit.
  int caught_writing = 0;
  for (int round = 1; round <= 200 && caught_writing < 5; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) RecodeForEver(file, started[1]);
    // With this end closed, a writer that dies early makes the read return 0 instead of waiting
    // for ever.
    close(started[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 1);
    close(started[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds{round * 17 % 150});
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    if (std::filesystem::exists(file.string() + "-journal")) ++caught_writing;

    const Database database{OpenSqlite(file)};
    ASSERT_THAT(EngineQuery("PRAGMA integrity_check"), ElementsAre("ok"));
    // A rate left with the old code at either end would drop out of the join and lower the count.
    ASSERT_THAT(Query("SELECT COUNT(*) FROM MNDC, MND WHERE ORIGEN = MONEDA AND DESTINO = MONEDA"),
                ElementsAre(std::to_string(kRates)));
  }
  EXPECT_EQ(caught_writing, 5);
}

}  // namespace
}  // namespace nomina
