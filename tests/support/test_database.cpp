/*
 * Gives each test a database of its own and the means to make its statements fail. The fixture
 * wraps its connection in one that consults the test's predicate before passing a statement on.
 * The free functions work on the current database and turn rows into plain texts that are easy to
 * compare.
 */
#include "support/test_database.h"

#include <random>

#include "frame/results_file.h"
#include "host/setup.h"
#include "platform/database/sqlite/sqlite_connection.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

class FailingConnection : public Connection {
 public:
  FailingConnection(std::unique_ptr<Connection> real,
                    const std::function<bool(const std::string&)>& fails,
                    const DataError::Kind& failure)
      : real_{std::move(real)}, fails_{fails}, failure_{failure} {}

  const Dialect& dialect() const override { return real_->dialect(); }
  std::vector<Row> Execute(const Sql& statement) override {
    // Asked first, so a statement that is to fail never reaches the real database.
    Ask(statement.text);
    return real_->Execute(statement);
  }
  void Begin() override {
    Ask("BEGIN");
    real_->Begin();
  }
  void Commit() override {
    Ask("COMMIT");
    real_->Commit();
  }
  // Not asked about: an exception leaving a noexcept function would end the program.
  void Rollback() noexcept override { real_->Rollback(); }

 private:
  void Ask(const std::string& sql) const {
    if (fails_ && fails_(sql)) throw DataError{failure_, "simulated failure"};
  }

  std::unique_ptr<Connection> real_;
  // References to the fixture's members, so a predicate set or cleared later counts from the next
  // statement. The fixture declares them before its database, and so they outlive this connection.
  const std::function<bool(const std::string&)>& fails_;
  const DataError::Kind& failure_;
};

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  do {
    path_ = std::filesystem::temp_directory_path() / ("nomina-test-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

DatabaseTest::DatabaseTest(const std::string& server) {
  // Must come before Connect(), which picks the server or SQLite by whether this is set.
  if (!server.empty()) on_server.emplace(server, ServerDatabase::Content::Tables);
  database_.emplace(std::make_unique<FailingConnection>(Connect(), fails_, failure_));
  SetUpDatabase("ADMIN", 0);
  SignOn("ADMIN");
  RRU::File = folder.path() / RRU::kFileName;
}

// The connection comes without the failing wrapper, so simulated failures don't touch a second
// user.
std::unique_ptr<Connection> DatabaseTest::Connect() const {
  if (on_server)
    return std::make_unique<OdbcConnection>(DataSource{on_server->connection_string()});
  return OpenSqlite(folder.path() / "NOMINA.db");
}

void DatabaseTest::FailWhenSqlHas(std::string text) {
  FailWhen([text = std::move(text)](const std::string& sql) {
    return sql.find(text) != std::string::npos;
  });
}

namespace {

Texts Joined(const std::vector<Row>& found) {
  Texts rows;
  for (const Row& row : found) {
    Texts columns;
    // A blank column still takes its place: "EMP", "AUD_EMP" and "" become "EMP|AUD_EMP|".
    for (const Value& value : row)
      columns.push_back(value.If<Date>() ? value.date().Iso() : value.text());
    rows.push_back(Join(columns, "|"));
  }
  return rows;
}

}  // namespace

Texts Query(const std::string& sql) { return Joined(Database::Current().Send(sql)); }

Texts EngineQuery(const std::string& sql) { return Joined(Database::Current().Execute(sql)); }

Texts EveryRow() {
  Texts rows;
  for (const Table* table : Table::All()) {
    for (const std::string& row : Query("SELECT * FROM " + table->name())) {
      rows.push_back(table->name() + ": " + row);
    }
  }
  // Without an ORDER BY the engine may return rows in any order; sorting makes two snapshots
  // comparable.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void AddSampleCompany(int employees) {
  Transaction transaction;
  sample::AddCompany(employees);
  transaction.Commit();
}

std::optional<DataError::Kind> FailureOf(const std::function<void()>& step) {
  try {
    step();
    // Nothing was thrown. An exception other than DataError passes through to the test.
    return std::nullopt;
  } catch (const DataError& error) {
    return error.kind();
  }
}

}  // namespace nomina
