#include "support/test_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "host/setup.h"

namespace nomina {
namespace {

// Copying this database takes a tenth of the time that creating the tables does. The first test
// to need it makes it.
std::string Model(OdbcConnection& owner, const std::string& server) {
  owner.Execute("SELECT pg_advisory_lock(1)");
  if (owner.Execute("SELECT 1 FROM pg_database WHERE datname = 'model'").empty()) {
    owner.Execute("DROP DATABASE IF EXISTS draft");
    owner.Execute("CREATE DATABASE draft");
    {
      const Database draft{
          std::make_unique<OdbcConnection>(DataSource{server + ";Database=draft"})};
      SetUpDatabase("ADMIN", 0);
    }
    owner.Execute("ALTER DATABASE draft RENAME TO model");
  }
  owner.Execute("SELECT pg_advisory_unlock(1)");
  return "model";
}

}  // namespace

std::string TestServer() {
  const char* server = std::getenv("NOMINA_TEST_SERVER");
  return server == nullptr ? "" : server;
}

// A whole database, because its schemas are what a test sees as the server's databases.
ServerDatabase::ServerDatabase(const std::string& server, Content content)
    : owner_{DataSource{server + ";Database=postgres"}, std::chrono::minutes{1}},
      name_{"test_" + std::to_string(std::random_device{}())},
      connection_string_{server + ";Database=" + name_} {
  const std::string original = content == Content::Tables ? Model(owner_, server) : "template1";
  owner_.Execute("CREATE DATABASE " + name_ + " TEMPLATE " + original + " STRATEGY FILE_COPY");
}

ServerDatabase::~ServerDatabase() {
  EXPECT_NO_THROW(owner_.Execute("DROP DATABASE " + name_ + " WITH (FORCE)"));
}

}  // namespace nomina
