// Both engines in one process, each with the same few employees and salaries, so that a condition
// can be run on one and then on the other.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "support/test_database.h"

namespace nomina {

class TwoEngines : public DatabaseTest {
 protected:
  enum class Engine { Sqlite, Server };

  TwoEngines();

  void SetUp() override {
    if (!on_server) GTEST_SKIP() << "Needs tools/test-server";
  }

  // Runs the step with the engine's database as the current one.
  void On(Engine engine, const std::function<void()>& step);

 private:
  std::unique_ptr<Connection> sqlite_;
  std::unique_ptr<Connection> server_;
};

}  // namespace nomina
