/*
 * Signs on to a real server as a freshly made login with an awkward password, through the whole
 * program and through ConnectToServer alone. SetUp makes an empty database and the login, and
 * passes the password in the environment, while the connection string in `source` leaves it out.
 * Run starts the program and returns what it wrote to the error stream; Ask then looks at the
 * database over another login. The last tests take the password away from the environment and give
 * it at a terminal or in a window.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

#include "host/program.h"
#include "host/server.h"
#include "platform/values/text.h"
#include "support/user.h"

namespace nomina {
namespace {

using testing::AllOf;
using testing::Not;

TEST(DataSources, KnowTheirPasswordHoweverItIsWritten) {
  EXPECT_EQ(DataSource{"Nomina"}.connection_string(), "DSN=Nomina");
  // The first PWD stands inside braces and so belongs to Description; the real one is empty, which
  // counts as no password.
  EXPECT_FALSE(DataSource{"DSN=a;Description={;PWD=x};PWD="}.has_password());
  // Inside braces "}}" stands for one brace, and the key may be in either case with spaces round
  // it. Each source therefore holds s;e}c, which Censored must find in its plain form.
  for (const DataSource& source :
       {DataSource{"DSN=a; pwd = {s;e}}c};UID=b"}, DataSource{"Password={s;e}}c}"},
        DataSource{"a"}.WithPassword("s;e}c")}) {
    EXPECT_EQ(source.Censored("«s;e}c»"), "«***»");
  }
}

// A login with an awkward password, and an empty database that it may fill.
class SignOnToServer : public testing::Test {
 protected:
  void SetUp() override {
    if (TestServer().empty()) GTEST_SKIP() << "Needs tools/test-server";
    database.emplace(TestServer(), ServerDatabase::Content::Nothing);
    Ask("CREATE ROLE " + login + " SUPERUSER LOGIN PASSWORD " + QuoteLiteral(password));
    Texts parts = Split(database->connection_string(), ';');
    // The database's own login is taken out, and the new one is added without its password, so the
    // program has to get that from elsewhere.
    std::erase_if(
        parts, [](auto& part) { return part.starts_with("UID=") || part.starts_with("PWD="); });
    source = Join(parts, ";") + ";UID=" + login;
    setenv("NOMINA_PASSWORD", password.c_str(), 1);
    // Without a display the program can't open its desktop, so a run that gets past the sign-on
    // ends with an error that the tests can read.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(display);
    // Nor a terminal to ask on, whoever runs the tests.
    ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  }
  void TearDown() override { unsetenv("NOMINA_PASSWORD"); }

  // What the program complains of.
  std::string Run(const std::string& odbc, Texts arguments) const {
    arguments.insert(arguments.begin(), {"--data", folder.path().string(), "--odbc", odbc});
    testing::internal::CaptureStderr();
    const int status = RunProgram(arguments);
    const std::string said = testing::internal::GetCapturedStderr();
    // Success says nothing, and a failure says exactly one line.
    EXPECT_EQ(std::ranges::count(said, '\n'), status == 0 ? 0 : 1) << said;
    return said;
  }

  Texts Ask(const std::string& sql) const {
    // For as long as it lives this Database is the one that Query uses, and it connects with the
    // database's own login, not the one under test.
    const Database own{std::make_unique<OdbcConnection>(DataSource{database->connection_string()})};
    return Query(sql);
  }

  // PostgreSQL's roles belong to the whole server, not to one database, so a random number keeps
  // runs from meeting each other's logins.
  const std::string login = "ana" + std::to_string(std::random_device{}());
  // Semicolon, braces and equals sign have a meaning in a connection string, and the apostrophe
  // has one in SQL.
  const std::string password = "se;cre}to={ñ %41+'";
  std::optional<ServerDatabase> database;
  std::string source;
  TemporaryFolder folder;
};

TEST_F(SignOnToServer, OnlyInitCreatesTablesAndItsLoginBecomesTheAdministrator) {
  EXPECT_THAT(Run(source, {}), HasSubstr("--init"));
  ASSERT_EQ(Run(source, {"--init"}), "");
  EXPECT_THAT(Ask("SELECT USUARIO, GRUPO FROM USR"), ElementsAre(login + "|ADM"));
  EXPECT_THAT(Ask("SELECT 1 FROM CIA UNION SELECT 1 FROM TMT"), IsEmpty());
  // Getting as far as the missing desktop shows that the sign-on itself succeeded.
  EXPECT_THAT(Run(source, {}), HasSubstr("No hay un escritorio"));
  EXPECT_THAT(Run(database->connection_string(), {}), HasSubstr("tester no está registrado"));

  ASSERT_EQ(Run(source, {"--init", "--employees", "3"}), "");
  // A database that already has its administrator is left as it is, so the employees asked for are
  // not added.
  EXPECT_THAT(Ask("SELECT 1 FROM EMP"), IsEmpty());
  Ask("TRUNCATE USR, DER, SFL");  // As the printed schema leaves the tables.
  ASSERT_EQ(Run(source, {"--init", "--employees", "3"}), "");
  EXPECT_THAT(Ask("SELECT COUNT(*) FROM EMP"), ElementsAre("3"));
}

TEST_F(SignOnToServer, AFailureIsOneLineThatNeverHoldsThePassword) {
  const auto says = [](const char* reason) {
    return AllOf(HasSubstr(reason), Not(HasSubstr("secreto")));
  };
  setenv("NOMINA_PASSWORD", "secreto", 1);
  EXPECT_THAT(Run(source, {"--init"}), says("no aceptó el usuario o la contraseña"));
  unsetenv("NOMINA_PASSWORD");
  // The string ends with the login, so adding a 9 names another user.
  for (const std::string& refused : {source, source + "9"}) {  // No password, or no such user.
    EXPECT_THAT(Run(refused, {"--init"}),
                AllOf(HasSubstr("no aceptó"), HasSubstr("UID="), HasSubstr("NOMINA_PASSWORD")));
  }
  EXPECT_THAT(
      Run("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1;Database=x;UID=a", {"--init"}),
      says("No se pudo conectar"));
  // The server answers, and takes the login, but has no database of that name.
  setenv("NOMINA_PASSWORD", password.c_str(), 1);
  Texts parts = Split(source, ';');
  for (std::string& part : parts) {
    if (part.starts_with("Database=")) part = "Database=no_existe";
  }
  // If no part had been replaced, the run would reach the real database and the next check would
  // test nothing.
  ASSERT_THAT(parts, testing::Contains("Database=no_existe"));
  EXPECT_THAT(Run(Join(parts, ";"), {"--init"}),
              AllOf(HasSubstr("no tiene esa base de datos"), HasSubstr("Database=")));
  EXPECT_THAT(Run("Driver=secreto;PWD=secreto", {"--init"}), says("controlador"));
  // The message must not repeat the unknown argument, as it may hold a password.
  EXPECT_THAT(Run("DSN=x", {"PWD=secreto"}), says("opción desconocida"));
}

// As --init asks, which opens no window.
TEST_F(SignOnToServer, TheTerminalAsksForThePasswordUntilItIsRightOrAnEmptyLine) {
  unsetenv("NOMINA_PASSWORD");
  // The first connection uses up the wrong password and the right one; the empty line is left for
  // the second, which gives up and returns null.
  std::istringstream typed{"secreto\n" + password + "\n\n"};
  std::streambuf* const terminal = std::cin.rdbuf(typed.rdbuf());
  testing::internal::CaptureStderr();
  const std::unique_ptr<OdbcConnection> connection =
      ConnectToServer(DataSource{source}, AskPasswordOnTerminal);
  const std::unique_ptr<OdbcConnection> none =
      ConnectToServer(DataSource{source}, AskPasswordOnTerminal);
  const std::string said = testing::internal::GetCapturedStderr();
  // The input is put back before the first ASSERT, which would leave the test with std::cin
  // reading from a local stream that is gone.
  std::cin.rdbuf(terminal);

  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(connection->Login(), login);
  EXPECT_EQ(none, nullptr);
  EXPECT_THAT(
      said, AllOf(HasSubstr("Contraseña"), HasSubstr("no aceptó"), Not(HasSubstr("secreto"))));
}

// While it lives the standard input is a terminal, as where a user starts --init, and what the
// program reads from it is `typed`.
class Terminal {
 public:
  // A pseudo-terminal takes the place of descriptor 0, so a check for a terminal succeeds, while
  // std::cin reads `typed` from memory. O_NOCTTY keeps it from becoming the controlling terminal
  // of the tests.
  explicit Terminal(const std::string& typed) : typed_{typed} {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_TRUE(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
    // The master side stays open until the destructor, since closing it would hang up the
    // terminal.
    master_ = master;
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    EXPECT_TRUE(terminal >= 0 && dup2(terminal, STDIN_FILENO) == STDIN_FILENO);
    close(terminal);
    std::cin.rdbuf(typed_.rdbuf());
  }
  ~Terminal() {
    std::cin.rdbuf(usual_);
    dup2(before_, STDIN_FILENO);
    close(before_);
    close(master_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

 private:
  // This and `usual_` are set before the constructor's body replaces both, so they hold what the
  // destructor must restore.
  int before_ = dup(STDIN_FILENO);
  int master_ = -1;
  std::istringstream typed_;
  std::streambuf* usual_ = std::cin.rdbuf();
};

// An empty line, or the end of the input, gives up; the program says why it ends and how else a
// password is given, and makes nothing.
TEST_F(SignOnToServer, GivingUpAtTheTerminalIsTold) {
  unsetenv("NOMINA_PASSWORD");
  for (const std::string typed : {"\n", ""}) {
    const Terminal terminal{typed};
    testing::internal::CaptureStderr();
    // The program is run directly because the question also goes to the error stream, and Run
    // allows a failure just one line.
    const int status = RunProgram({"--data", folder.path().string(), "--odbc", source, "--init"});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(said, AllOf(HasSubstr("Contraseña para el servidor"),
                            HasSubstr("No se dio la contraseña"), HasSubstr("NOMINA_PASSWORD")));
  }
  // PostgreSQL folds unquoted names to lower case, hence upper().
  EXPECT_THAT(
      Ask("SELECT 1 FROM information_schema.tables WHERE upper(table_name) = 'USR'"), IsEmpty());
}

TEST_F(SignOnToServer, ThePasswordIsAskedForUntilItIsRightOrTheUserGivesUp) {
  unsetenv("NOMINA_PASSWORD");
  std::unique_ptr<OdbcConnection> connection;
  const auto connect = [&] { connection = ConnectToServer(DataSource{source}, AskPassword); };
  const Database idle{std::make_unique<OdbcConnection>(DataSource{database->connection_string()})};
  User user;
  user.Open(connect);
  user.Hit(KeyCode::Escape);
  // Escape closes the window without a connection, which the caller sees as null.
  EXPECT_TRUE(user.done() && connection == nullptr);

  user.Open(connect);
  EXPECT_TRUE(user.window()["?Password"].secret);
  user.Type("?Password", "secreto");
  user.Press("?OK");
  // A refused password leaves the window open with the reason, so the next one is typed into the
  // same form.
  EXPECT_THAT(user.Shown("?Reason"), AllOf(HasSubstr("no aceptó"), Not(HasSubstr("secreto"))));
  user.Type("?Password", password);
  user.Press("?OK");
  ASSERT_TRUE(user.done());
  EXPECT_EQ(connection->Login(), login);
}

}  // namespace
}  // namespace nomina
