#include "host/server.h"

#include <cstdlib>

#include "platform/database/odbc/sql_server_dialect.h"
#include "platform/managers/window_manager.h"
#include "siblings/kd80/kd80.h"

namespace nomina {

std::unique_ptr<OdbcConnection> ConnectToServer(const DataSource& source,
                                                const PasswordPrompt& ask) {
  if (source.has_password()) return std::make_unique<OdbcConnection>(source);

  const char* variable = std::getenv("NOMINA_PASSWORD");
  std::optional<std::string> password = variable == nullptr ? "" : variable;
  while (password) {
    try {
      return std::make_unique<OdbcConnection>(
          password->empty() ? source : source.WithPassword(*password));
    } catch (const LoginRefused& refusal) {
      if (!ask) throw;
      password = ask(password->empty() ? "" : refusal.server_text());
    }
  }
  return nullptr;
}

std::optional<std::string> AskPassword(const std::string& problem) {
  Item entry = Entry("Contraseña :", {}, "@s128").Named("?Password").Width(30).Required();
  entry.control.secret = true;
  Item reason =
      Label(problem.empty() ? "El servidor de la base de datos pide su contraseña."
                            : "El servidor no aceptó el usuario o la contraseña.\n" + problem);
  ErrorClass errors;
  WindowManager window{
      "Nómina",
      {
          std::move(reason).Named("?Reason").Width(50),
          std::move(entry),
          Buttons({Stretch(), OkButton([](WindowManager&) { return true; }), CancelButton()}),
      },
      errors};
  if (window.Ask() != RequestCompleted) return std::nullopt;
  return window.ValueOf("?Password").text();
}

std::string SqlServerSchema() {
  std::string script;
  for (const Table* table : KD80::Dictionary()) {
    script += "-- " + table->title() + "\n";
    for (const std::string& statement : SqlServerDialect{}.Create(*table))
      script += statement + ";\n";
    script += "\n";
  }
  return script;
}

}  // namespace nomina
