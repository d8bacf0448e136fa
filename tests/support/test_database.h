#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/sample/sample.h"
#include "platform/database/database.h"
#include "support/test_server.h"

namespace nomina {

using sample::Add;
using sample::Day;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A real database of its own for each test: every table, no company, and ADMIN signed on. It is
// on the test server if there is one, and otherwise a SQLite file.
class DatabaseTest : public testing::Test {
 protected:
  explicit DatabaseTest(const std::string& server = TestServer());

  // Makes each statement for which `fails` is true fail with that kind of DataError; "BEGIN" and
  // "COMMIT" are asked about too.
  void FailWhen(std::function<bool(const std::string& sql)> fails,
                DataError::Kind failure = DataError::Kind::Unreachable) {
    fails_ = std::move(fails);
    failure_ = failure;
  }
  void FailWhenSqlHas(std::string text);
  void StopFailing() { fails_ = {}; }

  // Another user's connection to the same database.
  std::unique_ptr<Connection> Connect() const;

  TemporaryFolder folder;
  std::optional<ServerDatabase> on_server;

 private:
  std::function<bool(const std::string&)> fails_;
  DataError::Kind failure_ = DataError::Kind::Unreachable;
  std::optional<Database> database_;
};

// The rows of a statement written for SQL Server, each as its columns' texts joined by "|".
Texts Query(const std::string& sql);
// The same, of a statement in the engine's own SQL.
Texts EngineQuery(const std::string& sql);
// Every row of every table, each behind its table's name.
Texts EveryRow();
// Fills the database with the sample company.
void AddSampleCompany(int employees = 30);
// The kind of DataError that the step throws, if any.
std::optional<DataError::Kind> FailureOf(const std::function<void()>& step);

}  // namespace nomina
