/*
 * Runs SQL over ODBC and reports failures as thrown Failure objects. A Session holds an
 * environment and a connection; its Run makes a short-lived Statement, which binds the parameters,
 * executes, and drains all results into one vector of rows. Check throws what Diagnose reads from
 * the handle it is given. Begin and End bracket a transaction by switching autocommit off and on.
 */
#include "platform/database/odbc/session.h"

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <optional>

#include "platform/values/text.h"

namespace nomina::odbc {
namespace {

// Text travels as UTF-16, the one encoding that depends on no locale at either end.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

// Keeps the closing zero, since the callers pass SQL_NTS instead of a length.
std::vector<SQLWCHAR> Wide(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  return {units.c_str(), units.c_str() + units.size() + 1};
}

std::string Narrow(const SQLWCHAR* text) {
  std::u16string units;
  for (; *text != 0; ++text) units += static_cast<char16_t>(*text);
  return FromUtf16(units);
}

std::string OneLine(std::string text) {
  std::ranges::replace_if(
      text, [](char letter) { return letter == '\n' || letter == '\r' || letter == '\t'; }, ' ');
  return std::string{Trim(text)};
}

// The first of a call's diagnostics is the gravest.
Failure Diagnose(SQLSMALLINT type, SQLHANDLE handle) {
  std::array<SQLWCHAR, SQL_SQLSTATE_SIZE + 1> state{};
  std::array<SQLWCHAR, 1024> text{};
  SQLINTEGER number = 0;
  SQLSMALLINT length = 0;
  // The size counts characters, not bytes, and spares the last element, which stays zero. Without
  // a record both buffers stay empty and the text becomes "[]".
  SQLGetDiagRecW(type, handle, 1, state.data(), &number, text.data(), text.size() - 1, &length);
  const std::string code = Narrow(state.data());
  // Screens tell a failure by this text, so it is never empty.
  return {code, number, OneLine("[" + code + "] " + Narrow(text.data()))};
}

// False when the call found no data, which is no failure.
bool Check(SQLRETURN result, SQLSMALLINT type, SQLHANDLE handle) {
  // SQL_SUCCESS_WITH_INFO counts as success, and ReadAll depends on that: it is the answer for a
  // value cut off at the buffer's end.
  if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA) throw Diagnose(type, handle);
  return result != SQL_NO_DATA;
}

template <SQLSMALLINT kType>
std::unique_ptr<void, void (*)(void*)> Allocate(SQLSMALLINT parent_type, SQLHANDLE parent) {
  SQLHANDLE handle = nullptr;
  // A failed allocation yields no handle of its own, so the diagnostics come from the parent.
  Check(SQLAllocHandle(kType, parent, &handle), parent_type, parent);
  return {handle, [](void* unused) { SQLFreeHandle(kType, unused); }};
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): that is how ODBC takes a number.
SQLPOINTER Attribute(std::uintptr_t number) { return reinterpret_cast<SQLPOINTER>(number); }

// A value in the form that the driver reads it in.
struct Parameter {
  explicit Parameter(const Value& value) {
    // One declared size for all short values, so that the server keeps one plan for a statement.
    constexpr SQLULEN kShort = 4000;
    if (const auto* whole = value.If<std::int64_t>()) {
      Hold(SQL_C_SBIGINT, SQL_BIGINT, 19, whole, sizeof *whole);
    } else if (const auto* real = value.If<double>()) {
      Hold(SQL_C_DOUBLE, SQL_DOUBLE, 15, real, sizeof *real);
    } else if (const auto* date = value.If<Date>()) {
      const auto [year, month, day] = date->calendar();
      const SQL_DATE_STRUCT parts{static_cast<SQLSMALLINT>(year), static_cast<SQLUSMALLINT>(month),
                                  static_cast<SQLUSMALLINT>(day)};
      Hold(SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, &parts, sizeof parts);
      // The parts of a blank date are copied but never read, as this length marks the parameter
      // NULL.
      if (date->blank()) length = SQL_NULL_DATA;
    } else if (const auto* bytes = value.If<Bytes>()) {
      const SQLULEN count = bytes->data.size();
      Hold(SQL_C_BINARY, count > kShort ? SQL_LONGVARBINARY : SQL_VARBINARY,
           std::max(count, kShort), bytes->data.data(), count);
    } else {
      const std::u16string text = ToUtf16(value.text());
      // The declared size counts UTF-16 units and the length bytes: "abc" is declared as 4000 with
      // a length of 6.
      const SQLULEN count = text.size();
      Hold(SQL_C_WCHAR, count > kShort ? SQL_WLONGVARCHAR : SQL_WVARCHAR, std::max(count, kShort),
           text.data(), count * sizeof(char16_t));
      if (value.null()) length = SQL_NULL_DATA;
    }
  }

  void Hold(SQLSMALLINT as_c, SQLSMALLINT as_sql, SQLULEN declared, const void* from,
            std::size_t bytes) {
    c_type = as_c;
    sql_type = as_sql;
    size = declared;
    length = static_cast<SQLLEN>(bytes);
    // At least one whole zero word stays behind the value: 6 bytes take 0 + 2 words, 8 bytes take
    // 1 + 2. Even an empty value has an address.
    data.resize(bytes / sizeof(std::int64_t) + 2);
    std::memcpy(data.data(), from, bytes);
  }

  SQLSMALLINT c_type = 0;
  SQLSMALLINT sql_type = 0;
  SQLULEN size = 0;
  SQLLEN length = 0;
  std::vector<std::int64_t> data;  // Aligned for any of the types, and ended by zeros.
};

// Good for a single Run: parameters are numbered by their place in parameters_, which isn't
// emptied afterwards.
class Statement {
 public:
  explicit Statement(SQLHDBC connection)
      : handle_{Allocate<SQL_HANDLE_STMT>(SQL_HANDLE_DBC, connection)} {}

  std::vector<Row> Run(const Sql& sql) {
    for (const Value& value : sql.parameters) Bind(value);
    Checked(SQLExecDirectW(handle_.get(), Wide(sql.text).data(), SQL_NTS));
    std::vector<Row> rows;
    // An error may come behind a first result, such as the number of an insert that then fails.
    do {
      ReadResult(rows);
    } while (Checked(SQLMoreResults(handle_.get())));
    return rows;
  }

 private:
  bool Checked(SQLRETURN result) const { return Check(result, SQL_HANDLE_STMT, handle_.get()); }

  void Bind(const Value& value) {
    Parameter& bound = parameters_.emplace_back(value);
    // The driver reads data and length through these addresses at execution, so the Parameter must
    // already be in its final place. Numbers start at 1, the deque's size after the first
    // emplace_back. A NULL's length is negative, so the buffer size is raised to 0.
    Checked(SQLBindParameter(
        handle_.get(), static_cast<SQLUSMALLINT>(parameters_.size()), SQL_PARAM_INPUT, bound.c_type,
        bound.sql_type, bound.size, 0, bound.data.data(), std::max<SQLLEN>(bound.length, 0),
        &bound.length));
  }

  void ReadResult(std::vector<Row>& rows) {
    SQLSMALLINT count = 0;
    Checked(SQLNumResultCols(handle_.get(), &count));
    // No columns means a mere row count, as from an insert; fetching from it would be an error.
    if (count == 0) return;
    std::vector<SQLLEN> types(static_cast<std::size_t>(count));
    for (SQLUSMALLINT column = 0; SQLLEN & type : types) {
      Checked(SQLColAttributeW(
          handle_.get(), ++column, SQL_DESC_CONCISE_TYPE, nullptr, 0, nullptr, &type));
    }
    while (Checked(SQLFetch(handle_.get()))) {
      Row& row = rows.emplace_back();
      row.reserve(types.size());
      for (SQLUSMALLINT column = 0; const SQLLEN type : types) row.push_back(Read(++column, type));
    }
  }

  Value Read(SQLUSMALLINT column, SQLLEN type) {
    switch (type) {
      case SQL_BIT:
      case SQL_TINYINT:
      case SQL_SMALLINT:
      case SQL_INTEGER:
      case SQL_BIGINT: return ReadNumber<std::int64_t>(column, SQL_C_SBIGINT);
      case SQL_REAL:
      case SQL_FLOAT:
      case SQL_DOUBLE:
      case SQL_DECIMAL:
      case SQL_NUMERIC: return ReadNumber<double>(column, SQL_C_DOUBLE);
      case SQL_BINARY:
      case SQL_VARBINARY:
      case SQL_LONGVARBINARY: {
        std::optional bytes = ReadAll<char>(column, SQL_C_BINARY);
        return bytes ? Bytes{std::move(*bytes)} : Value{};
      }
      default: {
        const std::optional units = ReadAll<char16_t>(column, SQL_C_WCHAR);
        const Value text = units ? FromUtf16(*units) : Value{};
        // A date outside our calendar stays a text, by which its row can still be found.
        return type == SQL_TYPE_DATE && !text.date().blank() ? text.date() : text;
      }
    }
  }

  template <class Number>
  Value ReadNumber(SQLUSMALLINT column, SQLSMALLINT c_type) {
    Number number{};
    SQLLEN length = 0;
    Checked(SQLGetData(handle_.get(), column, c_type, &number, sizeof number, &length));
    return length == SQL_NULL_DATA ? Value{} : number;
  }

  // A value of any length, piece by piece; nothing for NULL.
  template <class Unit>
  std::optional<std::basic_string<Unit>> ReadAll(SQLUSMALLINT column, SQLSMALLINT c_type) {
    std::array<Unit, 512> piece;
    const std::size_t room = piece.size() - (c_type == SQL_C_WCHAR ? 1 : 0);  // Text ends in NUL.
    std::basic_string<Unit> all;
    SQLLEN left = 0;
    // Before each piece, left gets the bytes still to come, or SQL_NO_TOTAL. A text of 1000 units
    // reports 2000 bytes: 1000 exceeds the room of 511, so 511 are taken and the loop goes on.
    // Then 978 bytes remain, which is 489 units, and that piece is the last.
    while (Checked(SQLGetData(handle_.get(), column, c_type, piece.data(), sizeof piece, &left))) {
      if (left == SQL_NULL_DATA) return std::nullopt;
      const std::size_t units = static_cast<std::size_t>(left) / sizeof(Unit);
      const bool last = left != SQL_NO_TOTAL && units <= room;
      all.append(piece.data(), last ? units : room);
      if (last) break;
    }
    return all;
  }

  std::deque<Parameter> parameters_;  // The driver holds their addresses.
  // Declared after the parameters so that it is freed before them, while the addresses it holds
  // are still valid.
  std::unique_ptr<void, void (*)(void*)> handle_;
};

auto NewEnvironment() {
  auto environment = Allocate<SQL_HANDLE_ENV>(SQL_HANDLE_ENV, nullptr);
  // The version has to be set before a connection can be allocated from the environment.
  Check(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, Attribute(SQL_OV_ODBC3), 0),
        SQL_HANDLE_ENV, environment.get());
  return environment;
}

void SetAutocommit(SQLHDBC connection, std::uintptr_t mode) {
  Check(SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, Attribute(mode), 0), SQL_HANDLE_DBC,
        connection);
}

}  // namespace

// The order of the members builds the environment first and frees it last. If the sign-on fails,
// the destructor doesn't run, but both handles are still freed.
Session::Session(const DataSource& source)
    : environment_{NewEnvironment()},
      connection_{Allocate<SQL_HANDLE_DBC>(SQL_HANDLE_ENV, environment_.get())} {
  constexpr int kSecondsToAnswer = 10;
  // Must be set before connecting to have an effect. Its result is ignored, so a driver that
  // refuses this attribute still connects.
  SQLSetConnectAttrW(connection_.get(), SQL_ATTR_LOGIN_TIMEOUT, Attribute(kSecondsToAnswer), 0);
  const SQLRETURN result = SQLDriverConnectW(
      connection_.get(), nullptr, Wide(source.connection_string()).data(), SQL_NTS, nullptr, 0,
      nullptr, SQL_DRIVER_NOPROMPT);
  if (SQL_SUCCEEDED(result)) return;
  Failure failure = Diagnose(SQL_HANDLE_DBC, connection_.get());
  failure.text = source.Censored(failure.text);
  throw failure;
}

Session::~Session() {
  // A driver won't disconnect in the middle of a transaction.
  SQLEndTran(SQL_HANDLE_DBC, connection_.get(), SQL_ROLLBACK);
  // Has to come before the members free the connection handle. Neither result is checked, as a
  // destructor must not throw.
  SQLDisconnect(connection_.get());
}

std::string Session::EngineName() const {
  std::array<SQLWCHAR, 128> name{};
  // The size is in bytes here, unlike in SQLGetDiagRecW.
  Check(SQLGetInfoW(connection_.get(), SQL_DBMS_NAME, name.data(), sizeof name, nullptr),
        SQL_HANDLE_DBC, connection_.get());
  return Narrow(name.data());
}

bool Session::dead() const {
  // If the attribute can't be read, this initial value stands and the session counts as alive.
  SQLULEN dead = SQL_CD_FALSE;
  SQLGetConnectAttrW(connection_.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
  return dead == SQL_CD_TRUE;
}

std::vector<Row> Session::Run(const Sql& sql) { return Statement{connection_.get()}.Run(sql); }

void Session::Begin() { SetAutocommit(connection_.get(), SQL_AUTOCOMMIT_OFF); }

void Session::End(bool commit) {
  // Comes before autocommit returns, because switching that on commits whatever is still open,
  // even what was to be rolled back. If this call fails, autocommit stays off and the destructor
  // attempts a rollback.
  Check(SQLEndTran(SQL_HANDLE_DBC, connection_.get(), commit ? SQL_COMMIT : SQL_ROLLBACK),
        SQL_HANDLE_DBC, connection_.get());
  SetAutocommit(connection_.get(), SQL_AUTOCOMMIT_ON);
}

}  // namespace nomina::odbc
