#include "platform/database/odbc/odbc_connection.h"

#include "platform/database/odbc/postgres_dialect.h"
#include "platform/database/odbc/sql_server_dialect.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

using odbc::Failure;
using enum DataError::Kind;

constexpr const char* kNoAnswer = "No se pudo conectar con el servidor.";
constexpr const char* kNoDatabase =
    "El servidor no tiene esa base de datos: su nombre se da con Database= en la cadena de "
    "conexión "
    "o en el origen de datos.";
constexpr const char* kLost = "Se perdió la conexión con el servidor; inténtelo de nuevo.";
constexpr const char* kInDoubt =
    "Se perdió la conexión con el servidor y no se sabe si el cambio quedó guardado; compruébelo "
    "antes de repetirlo.";

const ServerDialect& DialectOf(const std::string& engine) {
  static const SqlServerDialect sql_server;
  static const PostgresDialect postgres;
  if (engine == "Microsoft SQL Server") return sql_server;
  if (engine == "PostgreSQL") return postgres;
  throw DataError{Unreachable, engine, "El servidor no es SQL Server ni PostgreSQL."};
}

bool LosesConnection(const Failure& failure) {
  return failure.state.starts_with("08") || failure.state.starts_with("57P") ||
         failure.state == "HYT01";
}

// A broken constraint or a wrong statement. After any other failure the server may have rolled the
// whole transaction back, and what followed would be committed without what went before.
bool SparesTransaction(const Failure& failure) {
  const DataError::Kind kind = KindOf(failure);
  return (kind == DuplicateKey || kind == Rejected || kind == BadData || kind == Failed) &&
         (failure.state.starts_with("23") || failure.state.starts_with("42"));
}

// PostgreSQL's driver gives every failure to connect the same state.
bool RefusesLogin(const Failure& failure) {
  return failure.state.starts_with("28") || failure.text.find("password") != std::string::npos;
}

// Reached, the server has no database of the name given. SQL Server tells it by number;
// PostgreSQL's driver gives it the state of any failure to connect, and tells it only in its words.
bool LacksDatabase(const Failure& failure) {
  const std::string& text = failure.text;
  return failure.number == 4060 || (text.find("database \"") != std::string::npos &&
                                    text.find("does not exist") != std::string::npos);
}

bool IsQuery(const Sql& statement) { return SameText(Trim(statement.text).substr(0, 6), "SELECT"); }

}  // namespace

// SQL Server tells its errors apart by number, PostgreSQL by state. Only what the statement itself
// gets wrong is Rejected, and only a value that it meets is BadData: a timeout, a want of memory or
// of rights, or whatever else the server gives up on is not to be taken for either.
DataError::Kind KindOf(const Failure& failure) {
  switch (failure.number) {
    case 2601:
    case 2627: return DuplicateKey;
    case 1205:
    case 1222: return Locked;
    case 3906: return ReadOnly;
    case 1105:
    case 9002: return Full;
    case 823:
    case 824: return Damaged;
    // Conversions and arithmetic, some of which the server gives the state of a wrong statement.
    case 220:   // Arithmetic overflow for a small type.
    case 232:   // Arithmetic overflow for a type.
    case 235:   // No money in a text.
    case 241:   // No date or time in a text.
    case 242:   // A date out of range.
    case 244:   // A number too large for its column.
    case 245:   // No number in a text.
    case 248:   // A number too large for an int.
    case 293:   // No small money in a text.
    case 295:   // No small date in a text.
    case 296:   // A small date out of range.
    case 517:   // A date moved out of range.
    case 536:   // A length that a value makes negative, for RIGHT.
    case 537:   // The same, for LEFT or SUBSTRING.
    case 8114:  // A value of one type that won't convert to another.
    case 8115:  // Arithmetic overflow in a conversion.
    case 8134:  // Division by zero.
    case 512:   // A sub-select that gives a value found more than one row.
      return BadData;
    // Rights and memory, which it gives the state of a wrong statement.
    case 229:
    case 230:
    case 262:
    case 300:
    case 701:
    case 8645: return Failed;
    default: break;
  }
  const std::string& state = failure.state;
  if (state == "23505") return DuplicateKey;
  if (state == "55P03" || state == "HYT00" || state.starts_with("40")) return Locked;
  if (state == "25006") return ReadOnly;
  if (state == "53100") return Full;
  if (state == "XX001" || state == "XX002") return Damaged;
  // A value that it meets, or a sub-select that gives a value meeting more than one row: the rows
  // decide, as they do where a text holds no number.
  if (state.starts_with("22") || state == "21000") return BadData;
  if (state == "42501") return Failed;  // Insufficient privilege.
  // Syntax, names and types; a feature that the server lacks; a broken constraint; a database or
  // schema that isn't there.
  for (const char* statement_class : {"42", "37", "0A", "21", "23", "3D", "3F"}) {
    if (state.starts_with(statement_class)) return Rejected;
  }
  return Failed;
}

LoginRefused::LoginRefused(std::string server_text)
    : DataError{Unreachable, std::move(server_text),
                "El servidor no aceptó el usuario o la contraseña."} {}

OdbcConnection::OdbcConnection(DataSource source, std::chrono::milliseconds patience)
    : source_{std::move(source)}, patience_{patience} {
  SignOn();
}

void OdbcConnection::SignOn() {
  try {
    session_.emplace(source_);
    dialect_ = &DialectOf(session_->EngineName());
    for (const std::string& setting : dialect_->SessionSettings(patience_)) session_->Run(setting);
  } catch (const Failure& failure) {
    session_.reset();
    if (LacksDatabase(failure)) throw DataError{Unreachable, failure.text, kNoDatabase};
    if (RefusesLogin(failure)) throw LoginRefused{failure.text};
    const bool misconfigured = failure.state.starts_with("IM") || failure.state.starts_with("01");
    throw DataError{Unreachable, failure.text,
                    misconfigured ? "No existe ese origen de datos o su controlador." : kNoAnswer};
  }
}

std::string OdbcConnection::Login() { return Query(dialect_->SelectLogin()).at(0).at(0).text(); }

// Also gives up the session if the failure has ended it.
DataError OdbcConnection::ErrorOf(const Failure& failure, const std::string& if_lost) {
  if (!LosesConnection(failure) && !session_->dead()) {
    return DataError{KindOf(failure), failure.text};
  }
  session_.reset();
  return DataError{Unreachable, failure.text, if_lost};
}

// That the server went away while the user was typing only shows when the session is next used.
std::vector<Row> OdbcConnection::Query(const Sql& query) {
  for (;;) {
    const bool fresh = !session_;
    if (fresh) SignOn();
    try {
      return session_->Run(query);
    } catch (const Failure& failure) {
      const DataError error = ErrorOf(failure, kLost);
      if (session_ || fresh) throw error;
    }
  }
}

// A write gets one try, so it must not be what finds out that the session has ended.
void OdbcConnection::RequireSession() { Query("SELECT 1"); }

std::vector<Row> OdbcConnection::Execute(const Sql& statement) {
  if (in_transaction_) return ExecuteInTransaction(statement);
  if (IsQuery(statement)) return Query(statement);
  RequireSession();
  try {
    return session_->Run(statement);
  } catch (const Failure& failure) {
    throw ErrorOf(failure, kInDoubt);
  }
}

std::vector<Row> OdbcConnection::ExecuteInTransaction(const Sql& statement) {
  if (doom_) throw *doom_;
  try {
    return session_->Run(statement);
  } catch (const Failure& failure) {
    const DataError error = ErrorOf(failure, kLost);
    if (!session_ || !SparesTransaction(failure)) doom_ = error;
    throw error;
  }
}

void OdbcConnection::Begin() {
  RequireSession();
  try {
    session_->Begin();
  } catch (const Failure& failure) {
    throw ErrorOf(failure, kLost);
  }
  in_transaction_ = true;
}

void OdbcConnection::Commit() {
  if (doom_) throw *doom_;
  try {
    session_->End(true);
  } catch (const Failure& failure) {
    throw *(doom_ = ErrorOf(failure, kInDoubt));
  }
  in_transaction_ = false;
}

void OdbcConnection::Rollback() noexcept {
  try {
    if (session_) session_->End(false);
  } catch (const Failure&) {
    session_.reset();  // The server undoes what an ended session left open.
  }
  in_transaction_ = false;
  doom_.reset();
}

}  // namespace nomina
