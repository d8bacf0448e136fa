// What only shows on a real server: many desks, and a connection that can be lost.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "catalogs/screens.h"
#include "concepts/screens.h"
#include "platform/database/file_manager.h"
#include "platform/database/view.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/security.h"
#include "siblings/kd80/tax_tables.h"
#include "support/user.h"
#include "tax_tables/screens.h"

namespace nomina {
namespace {

using enum DataError::Kind;
using testing::UnorderedElementsAre;

// Work done by another process, over a connection of its own.
class OtherDesk {
 public:
  // The parent returns at once, while the child does the work inside this constructor and never
  // leaves it. The child opens its own Database because Find, Add and Query name none and use the
  // one made here, not the connection inherited from the parent.
  OtherDesk(const ServerDatabase& database, const std::function<int()>& work) : process_{fork()} {
    if (process_ != 0) return;
    int outcome = 0;
    const std::optional failure = FailureOf([&] {
      const Database own{
          std::make_unique<OdbcConnection>(DataSource{database.connection_string()})};
      outcome = work();
    });
    // _exit ends the child without running the test's remaining code or its inherited destructors,
    // which would touch the parent's connection. An exit status keeps eight bits, so the work
    // should answer small numbers from 0 up.
    _exit(failure ? static_cast<int>(*failure) : outcome);
  }

  // Waits for what the work answers, or for the code of the DataError that ends it.
  int Outcome() const {
    // Call it once for each desk, since waitpid also removes the ended process. A child killed by
    // a signal gives -1.
    int status = 0;
    waitpid(process_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t process_;
};

class Server : public DatabaseTest {
 protected:
  using DatabaseTest::DatabaseTest;

  void SetUp() override {
    if (!on_server) GTEST_SKIP() << "Needs tools/test-server";
    Add(TMT::Record.fields(), {{"01", "Ingreso"}});
  }

  static Texts Reasons() { return Query("SELECT * FROM TMT ORDER BY COD_MOTIVO"); }

  void AwaitDesksWaitingForALock(std::size_t count) const {
    // A connection of its own looks on, because inside a transaction PostgreSQL keeps showing the
    // first picture it took of pg_stat_activity, and callers have a transaction open.
    const std::unique_ptr<Connection> observer = Connect();
    const Sql waiting =
        "SELECT 1 FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = "
        "'Lock'";
    for (int tries = 0; observer->Execute(waiting).size() < count; ++tries) {
      // At 10 ms a try this gives up after about 30 seconds. The assertion leaves this function,
      // not the test that called it.
      ASSERT_LT(tries, 3000);
      std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
  }

  // The outcomes of two desks, neither of which may write to the table until both have come as far
  // as they can.
  std::vector<int> Race(const std::string& table, const std::function<int()>& a,
                        const std::function<int()>& b) const {
    Transaction gate;
    // SHARE mode lets others read the table but holds back their writes, so both desks finish
    // their checks on the same unchanged data before either writes. The lock must be taken before
    // the desks start, and the commit releases them together.
    Query("LOCK TABLE " + table + " IN SHARE MODE");
    const OtherDesk first{*on_server, a};
    const OtherDesk second{*on_server, b};
    AwaitDesksWaitingForALock(2);
    gate.Commit();
    return {first.Outcome(), second.Outcome()};
  }
};

TEST_F(Server, EveryKindOfValueTravelsIntact) {
  std::string document;
  for (int i = 0; i < 500; ++i) document += "Año €\\'\n";
  // The loop gives 500 times 8 letters, or 11 bytes in UTF-8, so the whole text is 8000 letters
  // but 9500 bytes.
  document += std::string(4000, 'x');
  std::string image;
  // The cast keeps the low eight bits, so 1500 rounds put every byte value in the image, zero
  // included.
  for (int i = 0; i < 1500; ++i) image += static_cast<char>(i);
  Add(AYU::Record.fields(), {{"", "Ñ", document}});
  Add({AUD::FECHA, AUD::IMAGEN}, {{Date{}, Bytes{}}, {Day(1800, 1, 1), Bytes{image}}});
  Add({MNDC::TASA, MNDC::TASAPROY}, {{0.1 + 0.2, -123456789012.345678}});

  ASSERT_TRUE(Find(AYU::AYULLAVE, {"", "ñ"}));
  EXPECT_EQ(AYU::TEXTO(), document);
  // After Add the record holds the number of the last row added, the one with the image.
  ASSERT_TRUE(Find(AUD::AUDLLAVE, {AUD::NUMERO()}));
  EXPECT_EQ(AUD::IMAGEN(), Bytes{image});
  EXPECT_THAT(Query("SELECT FECHA FROM AUD ORDER BY FECHA"), ElementsAre("", "1800-01-01"));
  ASSERT_TRUE(Find(MNDC::MNDCLLAVE1, {"", Date{}, ""}));
  // 0.1 + 0.2 isn't the same double as 0.3, so an exact comparison shows that no digits were lost
  // on the way.
  EXPECT_EQ(MNDC::TASA(), 0.1 + 0.2);
  EXPECT_EQ(MNDC::TASAPROY(), -123456789012.345678);
}

// Counted in letters, as the server counts them.
TEST_F(Server, ATextWiderThanItsColumnIsRefused) {
  EXPECT_EQ(FailureOf([] { Query("INSERT INTO TMT (COD_MOTIVO) VALUES ('123')"); }), Rejected);
  // Two letters but three bytes in UTF-8: a limit counted in bytes would refuse it as it does
  // '123'.
  Query("INSERT INTO TMT (COD_MOTIVO) VALUES ('ñ2')");
  EXPECT_THAT(Reasons(), ElementsAre("01|Ingreso", "ñ2|"));
}

TEST_F(Server, ARowWhoseKeyTheRecordCannotHoldCanStillBeChanged) {
  Query("INSERT INTO MNDC VALUES ('1753-01-01', '円😀', NULL, NULL, 1)");
  // The row is loaded from a view because the record can't hold its ORIGEN, so no Find could be
  // given that key. Update must still reach the row and leave the texts that it didn't change.
  MNDC::Record.Load(View{MNDC::Record}.Read(Direction::Forward, {}, 1).rows.at(0));
  MNDC::TASAPROY = 2;
  Access(MNDC::Record).Update();
  EXPECT_THAT(Query("SELECT * FROM MNDC WHERE TASA IS NULL"), ElementsAre("1753-01-01|円😀|||2"));
}

TEST_F(Server, ARefusedStatementSpoilsNoneAfterIt) {
  const auto refuse_two_and_add = [](const char* code) {
    // PostgreSQL refuses everything in a transaction after an error until something is rolled
    // back. The second round runs inside a transaction, so each refusal must be undone by itself,
    // keeping 03 from before it and letting 04 in.
    EXPECT_EQ(FailureOf([] { Query("SELECT * FROM NO_SUCH..CPT"); }), Rejected);
    EXPECT_EQ(FailureOf([] { Add({TMT::COD_MOTIVO}, {{"01"}}); }), DuplicateKey);
    Add({TMT::COD_MOTIVO}, {{code}});
  };
  refuse_two_and_add("02");
  Transaction transaction;
  Add({TMT::COD_MOTIVO}, {{"03"}});
  refuse_two_and_add("04");
  transaction.Commit();
  EXPECT_THAT(Reasons(), ElementsAre("01|Ingreso", "02|", "03|", "04|"));
}

TEST_F(Server, ARowThatAnotherDeskHoldsIsWaitedForOnlySoLong) {
  const std::unique_ptr<Connection> holder = Connect();
  holder->Begin();
  holder->Execute("UPDATE TMT SET MOTIVO = 'Suyo'");
  const Database impatient{std::make_unique<OdbcConnection>(
      DataSource{on_server->connection_string()}, std::chrono::milliseconds{20})};
  ASSERT_TRUE(Find(TMT::TMTLLAVE, {"01"}));
  TMT::MOTIVO = "Mío";
  EXPECT_EQ(FailureOf([] { Access(TMT::Record).Update(); }), Locked);
  // With the holder's text undone, the row is again as Find read it, so the same Update now passes
  // without another Find.
  holder->Rollback();
  Access(TMT::Record).Update();
  EXPECT_THAT(Reasons(), ElementsAre("01|Mío"));
}

TEST_F(Server, OfTwoDesksChangingOneRowTheSecondIsTold) {
  Find(TMT::TMTLLAVE, {"01"});
  Transaction first;
  // The lock is taken before the other desk starts. That desk can still read the old row, but its
  // Update has to wait.
  Access(TMT::Record).RefetchLocked();
  const OtherDesk second{*on_server, [] {
                           Find(TMT::TMTLLAVE, {"01"});
                           TMT::MOTIVO = "Del segundo";
                           Access(TMT::Record).Update();
                           return 0;
                         }};
  // Without this wait the first desk could commit before the second had read the row, and there
  // would be no conflict to tell.
  AwaitDesksWaitingForALock(1);
  TMT::MOTIVO = "Del primero";
  Access(TMT::Record).Update();
  first.Commit();
  EXPECT_EQ(second.Outcome(), static_cast<int>(ChangedByOther));
  EXPECT_THAT(Reasons(), ElementsAre("01|Del primero"));
}

TEST_F(Server, TwoCopiesToTheSameNewCodeLeaveOneWholeCopy) {
  Add(AGC::Record.fields(), {{"A"}, {"B"}});
  Add({CAD::AGRUPACION, CAD::CONCEPTO}, {{"A", "A1"}, {"A", "A2"}, {"B", "B1"}, {"B", "B2"}});
  const auto copy_of = [](const char* source) {
    return [source] {
      User user;
      user.Open([&] {
        Find(AGC::AGCLLAVE, {source});
        QVCO2::DUPCAD();
      });
      user.Type("?LOC:AGRUPACION", "NUEV");
      user.Press("?Button2");
      if (user.done()) return 0;
      // The first message is closed unread; the second tells a failed creation, 1, from another
      // outcome, 2.
      user.Dismiss();
      return user.Dismiss().starts_with("NO SE PUDO CREAR") ? 1 : 2;
    };
  };
  const std::vector outcomes = Race("AGC", copy_of("A"), copy_of("B"));
  EXPECT_THAT(outcomes, UnorderedElementsAre(0, 1));
  const std::string winner = outcomes.front() == 0 ? "A" : "B";
  // Rows of the loser, such as B1 beside A1, would show that half of its copy was kept.
  EXPECT_THAT(Query("SELECT CONCEPTO FROM CAD WHERE AGRUPACION = 'NUEV' ORDER BY CONCEPTO"),
              ElementsAre(winner + "1", winner + "2"));
}

TEST_F(Server, TwoCopiesIntoOneEmptyTaxClassDoNotMixTheirBrackets) {
  // VA exists but has no rows in TIM, so both desks find it empty when they check.
  Add({CTI::CLASE_TIMP}, {{"A"}, {"B"}, {"VA"}});
  Add({TIM::CLASE_TIMP, TIM::LIMITE_INF}, {{"A", 1}, {"B", 2}});
  const auto copy_of = [](const char* source) {
    return [source] {
      User user;
      user.Open([&] {
        Find(CTI::CTILLAVE, {source});
        QVCO2::WNDUPCTI();
      });
      user.Type("?LOC:CLASE_TIMP_D", "VA");
      user.Press("?Button3");
      return user.done() ? 0 : 1;
    };
  };
  EXPECT_THAT(Race("TIM", copy_of("A"), copy_of("B")), UnorderedElementsAre(0, 1));
  // One row was copied from either source; two would mean that both copies went in.
  EXPECT_THAT(Query("SELECT COUNT(*) FROM TIM WHERE CLASE_TIMP = 'VA'"), ElementsAre("1"));
}

TEST_F(Server, ThePolicyQueryTakesItsSchemasForDatabases) {
  Add({CPT::CONCEPTO, CPT::POL_PERIOD}, {{"1000", "SUELD"}});
  // Three schemas: one empty, one with a table that isn't ours, and one with CPT and CVR. The last
  // name holds an apostrophe, a bracket and a double quote, so it must be quoted properly wherever
  // a statement names it. LIKE copies the columns of CVR without its rows, hence the INSERT.
  for (const char* sql : {
           R"(CREATE SCHEMA "Copia vacía")",
           R"(CREATE SCHEMA "Ajena")",
           R"(CREATE TABLE "Ajena".otra (x INTEGER))",
           R"(CREATE SCHEMA "O'Año] ""2")",
           R"(CREATE TABLE "O'Año] ""2".CPT AS SELECT * FROM CPT)",
           R"(CREATE TABLE "O'Año] ""2".CVR (LIKE CVR))",
           R"(INSERT INTO "O'Año] ""2".CVR (CONCEPTO, VARIABLE_) VALUES ('1000', 'AJENA'))",
       }) {
    Database::Current().Execute(sql);
  }
  User user;
  user.Open(QVCO2::WNDQCVR);
  EXPECT_THAT(user.Rows("?LISTVIEW"), ElementsAre("SUELD|NOMINA|1000", "SUELD|O'Año] \"2|1000"));
  // The second row belongs to the other schema, so its details must be read from that schema's
  // CVR.
  user.Hit(KeyCode::Down);
  EXPECT_THAT(user.Rows("?LIST2"), ElementsAre(HasSubstr("AJENA")));
  user.Press("?Close");
  // Schemas without tables of ours, as the default "public" mostly is, are no databases: no query
  // of them fails to fill the results.
  EXPECT_THAT(user.opened_files, IsEmpty());
}

TEST_F(Server, AWriteThatLosesItsConnectionIsNotSentAgain) {
  Query("CREATE SEQUENCE tries");  // No rollback takes a number back.
  EXPECT_THAT(
      [] {
        // The statement takes a number and then ends its own session; the sleep gives the
        // termination time to arrive before the statement could finish.
        Query(
            "UPDATE TMT SET MOTIVO = nextval('tries') || "
            "CAST(pg_terminate_backend(pg_backend_pid()) AND "
            "pg_sleep(5) IS NULL AS TEXT)");
      },
      testing::ThrowsMessage<DataError>(HasSubstr("no se sabe si el cambio quedó guardado")));
  // A new sequence already shows 1 with is_called false, so the WHERE proves that the statement
  // ran. A second sending would have made it 2.
  EXPECT_THAT(
      Query("SELECT last_value, MOTIVO FROM tries, TMT WHERE is_called"), ElementsAre("1|Ingreso"));
}

TEST_F(Server, NoPartOfATransactionOutlivesItsConnection) {
  {
    Transaction transaction;
    Add({TMT::COD_MOTIVO}, {{"02"}});
    // The other connection waits up to 30 seconds for the session to be gone, so the next
    // statement is sure to meet the loss.
    Connect()->Execute(
        "SELECT pg_terminate_backend(" + Query("SELECT pg_backend_pid()").at(0) + ", 30000)");
    EXPECT_EQ(FailureOf([] { Find(TMT::TMTLLAVE, {"01"}); }), Unreachable);
    // Run on a new connection, this row would be saved alone, without the 02 that was lost. The
    // transaction therefore refuses everything up to its Commit.
    EXPECT_EQ(FailureOf([] { Add({TMT::COD_MOTIVO}, {{"03"}}); }), Unreachable);
    EXPECT_EQ(FailureOf([&] { transaction.Commit(); }), Unreachable);
  }
  EXPECT_THAT(Reasons(), ElementsAre("01|Ingreso"));
}

// A server that no other test uses.
class OwnServer {
 protected:
  // This also runs when Create was never called, so "stop" must succeed with nothing started. The
  // folder still exists here, as members are destroyed after this body.
  ~OwnServer() { Have("stop"); }

  void Have(const std::string& order) const {
    const std::string command =
        "'" TEST_SERVER_TOOL "' " + order + " '" + home_.path().string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  // Starting the server leaves its connection string on the first line of the file "odbc" in the
  // folder.
  std::string Create() const {
    Have("start");
    std::string connection_string;
    std::getline(std::ifstream{home_.path() / "odbc"}, connection_string);
    return connection_string;
  }

 private:
  TemporaryFolder home_;
};

// The order of the bases matters: OwnServer is built first, so its folder exists when Create runs
// for Server, and destroyed last, so the server outlives the fixture's connections.
class Outage : protected OwnServer, public Server {
 protected:
  Outage() : Server{TestServer().empty() ? "" : Create()} {}

  User user;
};

TEST_F(Outage, AnOpenFormKeepsItsTypingAndSavesWhenTheServerIsBack) {
  user.Open(CO2::BRWTMT);
  user.Press("?Change:3");
  user.Type(TMT::MOTIVO, "Promoción");
  Have("stop");
  user.Press("?OK");
  EXPECT_THAT(user.Dismiss(), HasSubstr("No se pudo conectar"));
  EXPECT_EQ(user.Shown(TMT::MOTIVO), "Promoción");
  EXPECT_EQ(FailureOf([] { Find(TMT::TMTLLAVE, {"01"}); }), Unreachable);
  Have("start");
  // The form stayed open with its typing, so pressing OK again is enough.
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("01|Promoción"));

  // An outage that is over before the user saves goes unnoticed.
  user.Press("?Insert:3");
  user.Type(TMT::COD_MOTIVO, "02");
  Have("stop");
  // The restarted server knows nothing of the old connection, so saving has to open a new one
  // unnoticed.
  Have("start");
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("01|Promoción", "02|"));
}

}  // namespace
}  // namespace nomina
