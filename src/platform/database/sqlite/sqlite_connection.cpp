#include "platform/database/sqlite/sqlite_connection.h"

#include <sqlite3.h>

#include <cerrno>
#include <unordered_map>

#include "platform/database/sqlite/sqlite_dialect.h"
#include "platform/database/sqlite/sqlite_translation.h"
#include "platform/database/translation.h"
#include "platform/values/path.h"

namespace nomina {
namespace {

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// A text's sort key, or with any user data its pattern key; NULL stays NULL.
void FoldText(sqlite3_context* context, int /*count*/, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const std::string text{reinterpret_cast<const char*>(sqlite3_value_text(values[0])),
                         static_cast<std::size_t>(sqlite3_value_bytes(values[0]))};
  const std::string key =
      sqlite3_user_data(context) == nullptr
          ? SqliteSpanishSortKeyOf(text)
          : SqlitePatternKeyOf(text);
  sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// `running`: the statement was prepared, so the engine found nothing wrong with it as written.
DataError::Kind KindOf(int code, bool beyond_size_limit, bool running) {
  using enum DataError::Kind;
  if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) return DuplicateKey;
  // A write beyond the file-size limit is no more of a fault than one on a full disk.
  if (code == SQLITE_IOERR_WRITE && beyond_size_limit) return Full;
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM: return ReadOnly;
    case SQLITE_FULL: return Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_NOMEM: return Unreachable;
    // Once it runs, a sound statement fails only on a value that it meets: an integer overflow, a
    // text that a function can't take.
    case SQLITE_ERROR: return running ? BadData : Rejected;
    case SQLITE_MISMATCH: return BadData;
    case SQLITE_CONSTRAINT:
    case SQLITE_RANGE:
    case SQLITE_MISUSE: return Rejected;
    default: return Failed;  // Interrupted, too big a value, and the like.
  }
}

int Bind(sqlite3_stmt* statement, int place, const Value& value) {
  const auto bind_text = [&](const std::string& text, sqlite3_destructor_type lifetime) {
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), lifetime, SQLITE_UTF8);
  };
  if (const auto* text = value.If<std::string>()) return bind_text(*text, SQLITE_STATIC);
  if (const auto* whole = value.If<std::int64_t>()) {
    return sqlite3_bind_int64(statement, place, *whole);
  }
  if (const auto* real = value.If<double>()) return sqlite3_bind_double(statement, place, *real);
  if (const auto* bytes = value.If<Bytes>()) {
    return sqlite3_bind_blob64(
        statement, place, bytes->data.data(), bytes->data.size(), SQLITE_STATIC);
  }
  if (!value.blank()) return bind_text(value.date().Iso(), SQLITE_TRANSIENT);
  return sqlite3_bind_null(statement, place);
}

Value ColumnValue(sqlite3_stmt* statement, int column) {
  const auto content = [&] {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return size == 0 ? std::string{} : std::string{data, size};
  };
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return content();
    case SQLITE_BLOB: return Bytes{content()};
    default: return {};
  }
}

class SqliteConnection final : public Connection {
 public:
  SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds patience)
      : dialect_{file} {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(
        ToText(file).c_str(), &handle,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(handle);
    Check(opened);
    sqlite3_busy_timeout(handle, static_cast<int>(patience.count()));
    // A misspelt "NAME" must be an error, not a text that makes a condition true.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    static int pattern = 0;
    for (const auto& [name, data] : {std::pair<const char*, void*>{kSortKeyFunction, nullptr},
                                     {kPatternKeyFunction, &pattern}}) {
      Check(sqlite3_create_function_v2(
          handle, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, data, FoldText,
          nullptr, nullptr, nullptr));
    }
    // A commit is on the disk, its journal's removal included, before it is reported.
    Run("PRAGMA synchronous = EXTRA");
    Run("PRAGMA cache_size = -16384");  // KiB: the upper levels of every index stay in memory.
  }

  const Dialect& dialect() const override { return dialect_; }

  std::vector<Row> Execute(const Sql& statement) override {
    if (!statement.other_databases.empty()) Attach(statement.other_databases);
    return Run(statement);
  }

  void Begin() override {
    Attach({});  // Or it would have to lock those databases too.
    Run("BEGIN IMMEDIATE");
  }
  void Commit() override { Run("COMMIT"); }
  void Rollback() noexcept override {
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }

 private:
  void Check(int result, bool running = false) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    sqlite3* handle = handle_.get();
    // The last failure of the system is often that of a step after the one that failed, such as
    // the rollback of a commit; the database file keeps its own.
    int file_error = 0;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_LAST_ERRNO, &file_error);
    const bool beyond_size_limit = sqlite3_system_errno(handle) == EFBIG || file_error == EFBIG;
    throw DataError{KindOf(sqlite3_extended_errcode(handle), beyond_size_limit, running),
                    sqlite3_errmsg(handle)};
  }

  // Only the databases of the last statement that named any are open, so there can be any number.
  void Attach(const std::vector<std::string>& files) {
    if (files == attached_) return;
    for (; !attached_.empty(); attached_.pop_back()) {
      Run("DETACH " + SqliteDialect::Alias(attached_.size() - 1));
    }
    for (const std::string& file : files) {
      Run({"ATTACH ? AS " + SqliteDialect::Alias(attached_.size()), {file}});
      attached_.push_back(file);
    }
  }

  sqlite3_stmt* Prepare(const std::string& text) {
    if (const auto known = prepared_.find(text); known != prepared_.end()) {
      return known->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), text.c_str(), -1, &statement, &rest));
    Prepared prepared{statement, sqlite3_finalize};
    if (statement == nullptr || *rest != '\0') {
      throw DataError{DataError::Kind::Rejected, "Se espera exactamente una instrucción."};
    }
    constexpr std::size_t kMostPrepared = 256;
    if (prepared_.size() == kMostPrepared) prepared_.clear();
    prepared_.emplace(text, std::move(prepared));
    return statement;
  }

  std::vector<Row> Run(const Sql& sql) {
    sqlite3_stmt* statement = Prepare(sql.text);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset{statement, sqlite3_reset};
    sqlite3_clear_bindings(statement);
    int place = 0;
    for (const Value& value : sql.parameters) Check(Bind(statement, ++place, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      const int columns = sqlite3_column_count(statement);
      Row& row = rows.emplace_back();
      row.reserve(static_cast<std::size_t>(columns));
      for (int i = 0; i < columns; ++i) row.push_back(ColumnValue(statement, i));
    }
    Check(result, /*running=*/true);
    return rows;
  }

  SqliteDialect dialect_;
  Handle handle_{nullptr, sqlite3_close_v2};
  std::unordered_map<std::string, Prepared> prepared_;
  std::vector<std::string> attached_;
};

}  // namespace

std::unique_ptr<Connection> OpenSqlite(const std::filesystem::path& file,
                                       std::chrono::milliseconds patience) {
  return std::make_unique<SqliteConnection>(std::filesystem::absolute(file), patience);
}

}  // namespace nomina
