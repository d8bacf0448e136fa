/*
 * Runs a window that copies a row under a new code. At "Aceptar", Copy calls Attempt, which checks
 * that the code is free and then has Insert lock the source and send the declared statements in
 * one transaction. Send attaches the SQL text to a database error, so that Attempt can show both.
 */
#include "frame/copy.h"

#include "frame/process.h"
#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "platform/window/desktop.h"
#include "siblings/kd80/services.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

enum class Outcome { Copied, CodeTaken, Failed };

// Not derived from DataError, so a handler for that type lets it pass on with its statement.
struct FailedStatement {
  std::string statement;
  std::string reason;
  bool is_insert;
};

ResultRows Send(const Table& carrier, const std::string& statement, bool is_insert) {
  try {
    return Access(carrier).Send(statement);
  } catch (const DataError& error) {
    throw FailedStatement{
        std::string{Clip(statement)},
        error.server_text().empty() ? error.text() : error.server_text(), is_insert};
  }
}

bool CodeIsTaken(const CopyDeclaration& copy) {
  // The inserts are built later and need the source in the buffer, so the query mustn't leave
  // another row there.
  const SavedBuffer source{copy.table};
  const std::string query =
      "SELECT * FROM " + copy.table.name() + "  WHERE  " +
      copy.table.identifying_key().fields().front().name() + " = " +
      FNSQLFMT(copy.new_code.Get().text());
  return Send(copy.table, query, false).Next();
}

// So that nobody deletes or recodes it between one insert and the next.
void LockSource(const Table& table) {
  const SavedBuffer source{table};
  if (!Access(table).Fetch(table.identifying_key()) || !Access(table).RefetchLocked()) {
    // A plain DataError, not a FailedStatement, so it isn't for the catch in Attempt. It is raised
    // inside errors.Try.
    throw DataError{DataError::Kind::DeletedByOther};
  }
}

// Of two users who both found the code free, the table's unique key refuses the second at the first
// insert.
void Insert(const CopyDeclaration& copy) {
  Transaction transaction;
  LockSource(copy.table);
  // The statements are asked for only once the source is locked. A failure in any of them leaves
  // before Commit, so no part of the copy is kept.
  for (const std::string& statement : copy.inserts()) Send(WDUM::Record, statement, true);
  transaction.Commit();
}

Outcome Attempt(const CopyDeclaration& copy, ErrorClass& errors) {
  try {
    if (CodeIsTaken(copy)) return Outcome::CodeTaken;
    if (errors.Try([&] { Insert(copy); })) return Outcome::Copied;
  } catch (const FailedStatement& failed) {
    // A failed check for the code is no insert, and leaves the clipboard alone.
    if (failed.is_insert && copy.failed_insert_to_clipboard) SetClipboard(failed.statement);
    Message(failed.reason + " " + failed.statement);
  }
  return Outcome::Failed;
}

bool Copy(const CopyDeclaration& copy, WindowManager& window) {
  const Outcome outcome = Attempt(copy, window.errors());
  if (outcome == Outcome::Copied) return true;
  // After a failed statement this is the second message; the first gave the reason.
  Message(outcome == Outcome::CodeTaken
              ? "YA EXISTE | PROCESO NO CONTINUADO"
              : "NO SE PUDO CREAR , REVISE MENSAJE | PROCESO NO CONTINUADO",
          copy.caption + Pad(copy.new_code.Get().text(), copy.new_code.width()), copy.icon);
  return false;
}

}  // namespace

void RunCopy(CopyDeclaration copy) {
  // The handlers hold `copy` by reference, so it must last as long as the window, and only its
  // body is moved out.
  const auto accept = [&](WindowManager& window) { return Copy(copy, window); };
  copy.body.push_back(Buttons({Stretch(), OkButton(accept, "?Button2"), CloseButton()}));
  RunProcess({
      .security_name = copy.security_name,
      .title = copy.title,
      .body = std::move(copy.body),
      .secured_controls = copy.secured_controls,
      .opened =
          [&](WindowManager& window) {
            // As from a list with no row to highlight.
            if (copy.table.identifying_key().fields().front().blank()) {
              Message("No hay nada que copiar: no se ha elegido ningún registro de origen.",
                      copy.title, Icon::Exclamation);
              // Leaves before the entry is made required and before the caller's `opened` runs,
              // which may therefore count on a source.
              return window.Close();
            }
            window.Require({copy.new_code});
            if (copy.opened) copy.opened(window);
          },
  });
}

}  // namespace nomina
