/*
 * Checks what a user may do, reads the security settings of screens and controls, and writes audit
 * rows. O_VERIFI goes from the user to the group, has KRW80::FindRights load that group's row into
 * the DER buffer, and turns it into the flags in KRW. The LEER functions look up one row and hand
 * back chosen fields as a single string, which the caller takes apart by position. They work
 * through shared table buffers, so a call replaces the row that an earlier one left there.
 */
#include "siblings/kd80/security.h"

#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/krw80/krw80.h"
#include "siblings/krw80/rights.h"

namespace nomina {
namespace {

// The fields of the row with this key, each at its full width.
std::string Answer(const Key& key, const Row& values, const std::vector<Field>& fields) {
  // The result isn't tested: with no such row the fields come from a cleared buffer, and the
  // answer still has its full length.
  Find(key, values);
  std::string answer;
  for (const Field& field : fields) answer += Pad(field.Get().text(), field.width());
  return answer;
}

// A DataError from the insert isn't caught here; it ends MAKELOG's loop before the commit.
void StoreLog(const std::string& tag, const std::string& prefix, const LogRecord& record,
              const std::string& user) {
  AUD::ETIQUETA = tag;
  AUD::ARCHIVO = prefix;
  AUD::ACCION = record.action;
  AUD::USUARIO = user;
  AUD::FECHA = record.date;
  AUD::HORA = record.time;
  AUD::IMAGEN = Bytes{record.image};
  Access(AUD::Record).Insert();
}

}  // namespace

void KRW80::FindRights(const std::string& application, const std::string& procedure,
                       const std::string& group) {
  // The procedure's own row wins even when it refuses: with ACCESO 0 there, a "*" row with ACCESO
  // 1 is never looked at.
  if (Find(DER::DERLLAVE, {application, procedure, group})) return;
  // The definition right must be given by name; a "*" row doesn't confer it.
  if (!SameText(procedure, kDefinitionRight)) Find(DER::DERLLAVE, {application, "*", group});
}

bool O_VERIFI(const std::string& user, const std::string& application,
              const std::string& procedure) {
  bool granted = false;
  // A failed read leaves `granted` false, as it is set last.
  KRW80::library.errors().Try([&] {
    // An unknown user ends the step before FindRights, so DER may still hold an earlier row.
    if (!Find(USR::USRLLAVE, {user})) return;
    KRW80::FindRights(application, procedure, USR::GRUPO);
    granted = DER::ACCESO == 1;
  });
  // Hence each flag counts only together with `granted`: A_MOD 1 with access refused gives 0.
  const auto right = [&](const Byte& flag) -> std::uint8_t { return granted && flag == 1 ? 1 : 0; };
  KRW::A_ADI = right(DER::A_ADI);
  KRW::A_MOD = right(DER::A_MOD);
  KRW::A_BOR = right(DER::A_BOR);
  KRW::A_VERONLY = right(DER::A_VERONLY);
  return granted;
}

std::string LEERSPR(const std::string& application, const std::string& procedure) {
  return Answer(SPR::SPRLLAVE, {application, procedure}, {SPR::SPRSEGC});
}

std::string LEERSCC(const std::string& application, const std::string& procedure,
                    const std::string& control, const std::string& group) {
  // The order of the fields is the layout: SCCVER starts right after the width of SCCNOEJEC.
  return Answer(
      SCC::SCCLLAVE, {application, procedure, control, group}, {SCC::SCCNOEJEC, SCC::SCCVER});
}

std::string LEERSFL(const std::string& prefix, int /*flag*/) {
  return Answer(SFL::SFLLLAVE, {prefix}, {SFL::SFLLOG, SFL::SFLSEGC, SFL::SFLSEGU, SFL::SFLSEGT});
}

std::string LEERSFC(const std::string& prefix, const std::string& control,
                    const std::string& group) {
  return Answer(SFC::SFCLLAVE, {prefix, control, group},
                {SFC::SFCPROMPT, SFC::SFCNC, SFC::SFCNR, SFC::SFCSR, SFC::SFCNV, SFC::SFCNM});
}

// The records are kept together or not at all: if the second of three fails, the first is undone
// too. The caller isn't told of a DataError, only the user is.
void MAKELOG(const std::string& tag, const std::string& prefix,
             const std::vector<LogRecord>& records, const std::string& user) {
  try {
    Transaction transaction;
    for (const LogRecord& record : records) StoreLog(tag, prefix, record, user);
    transaction.Commit();
  } catch (const DataError& error) {
    // Out of the transaction's scope, so that nothing stays open while the message waits.
    Message("El cambio se guardó, pero no se pudo escribir su registro de auditoría.|" +
                error.text() + "||Detalle: " + error.server_text(),
            "Auditoría", Icon::Stop);
  }
}

}  // namespace nomina
