// The security and audit library. The main program starts it, not the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/values/date.h"
#include "siblings/kd80/library.h"

namespace nomina {

namespace KRW80 {
inline Library library;
inline void INIT(ErrorClass* errors) { library.Start(errors); }
inline void KILL() { library.Stop(); }

// The right to define security is asked for under this name. No "*" row grants it.
inline constexpr const char* kDefinitionRight = "KRW045";
}  // namespace KRW80

// Whether the user may run the procedure; sets the four rights `KRW::A_…`. Rights that can't be
// read are reported, and refuse.
bool O_VERIFI(const std::string& user, const std::string& application,
              const std::string& procedure);

// These four answer with the characters of the fields of their tables, blanks where nothing is
// stored, and throw DataError when they can't read.
std::string LEERSPR(const std::string& application, const std::string& procedure);  // 1
std::string LEERSCC(const std::string& application, const std::string& procedure,
                    const std::string& control, const std::string& group);  // 2
std::string LEERSFL(const std::string& prefix, int flag);                   // 18 + 3
std::string LEERSFC(const std::string& prefix, const std::string& control,
                    const std::string& group);  // 20 + 5

// An audit record: a row's image, and what was done to it when.
struct LogRecord {
  std::string image;
  std::uint8_t action = 0;
  Date date;
  std::string time;
};

// Writes all the records or none, so that no after image is kept without its before image, and
// tells the user once when they could not be written.
void MAKELOG(const std::string& tag, const std::string& prefix,
             const std::vector<LogRecord>& records, const std::string& user);

// Shows the stored help document or, without one, what the calling window says of itself.
void O_TRAERTF(const std::string& document, const std::string& application,
               const std::string& module, const std::string& procedure);

// The date that the user picks; the one given when the user cancels.
Date O_CALENDAR(Date date);

using KRWQUEUECTL = std::vector<std::string>;
struct SecuredFieldName {
  std::string NOMBRECAMPO;
  std::string ARCHIVO;
};
using KRWQUEUECMP = std::vector<SecuredFieldName>;

// The dialog that defines the security of the procedure in `KRW::PROCESO`. Besides the rules of
// its controls and fields it offers the settings of the tables of those fields and of `tables`, so
// that a browse can set back what bars its forms.
void KRW045(const KRWQUEUECTL& controls, const KRWQUEUECMP& fields,
            const std::vector<std::string>& tables = {});

}  // namespace nomina
