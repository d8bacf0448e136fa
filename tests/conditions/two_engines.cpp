#include "conditions/two_engines.h"

#include "host/setup.h"
#include "platform/database/sqlite/sqlite_connection.h"

namespace nomina {
namespace {

// Another engine's connection, lent for as long as a step runs.
class Lent : public Connection {
 public:
  explicit Lent(Connection& real) : real_{real} {}

  const Dialect& dialect() const override { return real_.dialect(); }
  std::vector<Row> Execute(const Sql& statement) override { return real_.Execute(statement); }
  void Begin() override { real_.Begin(); }
  void Commit() override { real_.Commit(); }
  void Rollback() noexcept override { real_.Rollback(); }

 private:
  Connection& real_;
};

// Ávila and avila, José and JOSE, Zúñiga and zuñiga, Muñoz and Munoz tell a fold of case and
// accents from one that also takes Ñ for N; 'f' and 'F' tell it in a column of one letter. AREA
// holds digits, letters and both, with a leading zero and a leading blank; OFICIO the characters
// that mean something in a pattern, and a quote; dates and numbers are missing on some rows.
// Salaries: several for one employee, none for another, and one of an employee who isn't there.
constexpr const char* kRows[] = {
    "INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, SEXO, AREA, OFICIO, ESTADO, F_INGRESO, F_NACE, "
    "FACT_PREST, N_HRS_P, CNSHSL) VALUES "
    "('000001', 'Ávila', 'José', 'M', '10', 'Contador', '', '2020-05-15', '1980-02-29', 1.5, 8, "
    "2), "
    "('000002', 'avila', 'Ana', 'F', '9', 'Auxiliar', '', '2020-06-01', NULL, 0, 4, 3), "
    "('000003', 'Zúñiga', 'María', 'f', 'PROD', '50%', 'R', NULL, '1975-12-31', -2, 0, 6), "
    "('000004', 'Muñoz', 'luis', 'm', '010', 'A_B', '', '2020-07-15', NULL, 2.5, 8, 0), "
    "('000005', 'Munoz', 'JOSE', 'F', 'A1', 'C:\\tmp', '', '2019-01-01', '2001-01-01', NULL, NULL, "
    "0), "
    "('000010', 'AVILA', 'jose', '', '', '[x]', 'S', '2020-06-01', NULL, 0, 0, 7), "
    "('000011', 'O''Neil', 'Ñandú', 'F', NULL, NULL, '', NULL, NULL, 1, 1, 0), "
    "('000100', 'Núñez', 'Nuñez', 'M', ' 5', 'Ñoño', '', '2021-12-31', '1990-06-15', 10, 2, 8), "
    "('0001', 'zuñiga', 'Iñigo', 'F', '5', 'auxiliar', '', '1900-01-01', NULL, 0.5, 0, 0)",
    "INSERT INTO HSL (EMPLEADO, F_AUMENTO, SALARIO, COD_MOTIVO, TIPO_NOM, MONEDA, OTRAMND) VALUES "
    "('000001', '2020-05-15', 1000, '01', 'QU', 'COP', 0), "
    "('000001', '2021-01-01', 1200.5, '02', 'QU', 'COP', 0), "
    "('000002', '2020-06-01', 2500, '01', 'ME', 'USD', 1), "
    "('000003', NULL, 0, '', '', '', 0), "
    "('000003', '2020-01-31', NULL, '03', 'qu', 'cop', 0), "
    "('000003', '2022-02-28', 3000, '01', 'QU', 'COP', 0), "
    "('000010', '2020-06-01', 999.99, '02', 'ME', 'EUR', 1), "
    "('000100', '2021-12-31', 100000, '01', 'QU', 'COP', 0), "
    "('000999', '2020-06-01', 50, '01', 'QU', 'COP', 0)",
    "INSERT INTO SSV (USUARIO, TABLA, CONDICION) VALUES ('ADMIN', 'HSL', '')",
};

// Two functions of the server that PostgreSQL lacks, as the server has them: LEN counts no
// trailing blank, and ISNULL is the COALESCE of two values of one type.
constexpr const char* kServerFunctions[] = {
    "CREATE FUNCTION len(text) RETURNS integer LANGUAGE sql IMMUTABLE "
    "RETURN length(rtrim($1, ' '))",
    "CREATE FUNCTION isnull(anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql "
    "IMMUTABLE AS 'SELECT coalesce($1, $2)'",
};

}  // namespace

TwoEngines::TwoEngines() {
  if (!on_server) return;
  sqlite_ = OpenSqlite(folder.path() / "NOMINA.db");
  server_ = Connect();
  On(Engine::Sqlite, [] { SetUpDatabase("ADMIN", 0); });
  for (const char* statement : kServerFunctions) server_->Execute(statement);
  for (const Engine engine : {Engine::Sqlite, Engine::Server}) {
    On(engine, [] {
      for (const char* statement : kRows) Query(statement);
    });
  }
}

void TwoEngines::On(Engine engine, const std::function<void()>& step) {
  const Database database{std::make_unique<Lent>(engine == Engine::Sqlite ? *sqlite_ : *server_)};
  step();
}

}  // namespace nomina
