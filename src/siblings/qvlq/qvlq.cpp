#include "siblings/qvlq/qvlq.h"

#include <limits>

#include "platform/database/file_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/services.h"

namespace nomina {
namespace {

void StartCounter() {
  CNS::MODULO = GLO::MODULO;
  try {
    Access(CNS::Record).Insert();
  } catch (const DataError& error) {
    // Another user has just started the same counter, which does as well.
    if (error.kind() != DataError::Kind::DuplicateKey ||
        !Access(CNS::Record).Fetch(CNS::CNSLLAVE)) {
      throw;
    }
  }
}

}  // namespace

std::string FNSQLFMT(std::string_view value) { return QuoteLiteral(Clip(value)); }

std::string LEERVSV(const std::string& code, int /*flag*/, const std::string& /*description*/,
                    const std::string& /*type*/, const std::string& fallback) {
  Find(VSV::VSVLLAVE, {code});
  return VSV::VALOR.blank() ? fallback : VSV::VALOR();
}

std::uint8_t O_VERSELFSV(int /*flag*/, int /*mode*/) {
  const bool read = QVLQ::library.errors().Try([] {
    Find(SSV::SSVLLAVE, {GLO::USUARIO, KRW::SELFSV});
  });
  // As stored, never cut, which could admit other rows. One longer than the server's column holds,
  // which only another program could have stored here, is refused as the server would refuse it.
  const std::string stored = read ? SSV::CONDICION.Stored().text() : "";
  GLO::FILTRO_SELF = read && Length(stored) <= SSV::CONDICION.width() ? stored : "1 = 0";
  return 0;
}

void OGENCNS() {
  if (!Find(CNS::CNSLLAVE, {GLO::MODULO})) StartCounter();
  Transaction transaction;
  if (!Access(CNS::Record).RefetchLocked()) throw DataError{DataError::Kind::DeletedByOther};
  if (CNS::NUMERO == std::numeric_limits<std::int32_t>::max()) {
    throw DataError{DataError::Kind::BadValue, {}, "el consecutivo " + GLO::MODULO + " se agotó."};
  }
  CNS::NUMERO = CNS::NUMERO + 1;
  Access(CNS::Record).Update();
  transaction.Commit();
}

double O_FACTOR(const std::string& working_day) {
  return Find(FJO::FJOLLAVE, {working_day}) ? FJO::FACTOR() : 1;
}

double O_FCTHSL(const std::string& employee, const std::string& period,
                const std::string& salary_type) {
  return Find(FSA::FSALLAVE, {employee, period, salary_type}) ? FSA::FACTOR() : 1;
}

std::string VERDTR(const std::string& index, int /*flag*/) {
  Find(DTR::DTRLLAVE, {index});
  return DTR::NOMBRE;
}

}  // namespace nomina
