/*
 * Prepares a database for use and signs a user on. SetUpDatabase creates what is missing and fills
 * a database without rows, all in one transaction. SignOn then looks up the user and company and
 * copies them into the globals that the screens read.
 */
#include "host/setup.h"

#include <algorithm>

#include "host/sample/sample.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/kd80.h"
#include "siblings/kd80/security.h"
#include "siblings/kd80/services.h"

namespace nomina {
namespace {

// As a new database is, and one whose tables were made from the printed schema.
bool HoldsNoRow(Database& database) {
  return std::ranges::all_of(KD80::Dictionary(), [&](const Table* table) {
    return database.Execute(database.dialect().SelectFirst(1, "1 FROM " + table->name())).empty();
  });
}

}  // namespace

SetUp SetUpDatabase(const std::string& administrator, std::optional<int> employees,
                    const sample::Progress& progress) {
  Database& database = Database::Current();
  const std::size_t declared = KD80::Dictionary().size();
  // The usual start ends here, without opening a transaction: every table exists and at least one
  // holds a row.
  if (database.MissingTables().empty() && !HoldsNoRow(database)) return {};

  Transaction transaction;
  // Asked again, now that no other desk can be doing the same.
  const std::vector<const Table*> missing = database.MissingTables();
  for (const Table* table : missing) database.Create(*table);
  // The rows are looked for only after the missing tables were created, as the query would fail on
  // a table that doesn't exist.
  const bool is_new = missing.size() == declared || HoldsNoRow(database);
  if (is_new) {
    sample::AddAdministrator(administrator);
    if (employees) sample::AddUsers();
    // An absent count compares as less than 0, so it's never dereferenced here. A count of 0 gives
    // the sample's users but no company.
    if (employees > 0) sample::AddCompany(*employees, progress);
  }
  transaction.Commit();
  return {.tables_created = missing.size(), .is_new = is_new};
}

bool SignOn(const std::string& user) {
  const bool known = Find(USR::USRLLAVE, {user});
  // Must follow the search for the user, whose record supplies the company code.
  Find(CIA::CIALLAVE, {USR::COMPANIA});
  // A known user is signed on with the name as the table spells it, an unknown one as typed. The
  // globals are set in both cases, so the caller has to heed the result.
  GLO::USUARIO = KRW::USUARIO = known ? USR::USUARIO() : user;
  GLO::COMPANIA = GLO::CIAUSR = USR::COMPANIA;
  GLO::EMPRESA = CIA::NOMBRE;
  KRW::GRUPO = USR::GRUPO;
  KRW::APLICACION = sample::kApplication;
  KRW::CNFOPCION = "1.0";
  KRW::PROCESO_WEB = "nomina";
  return known;
}

}  // namespace nomina
