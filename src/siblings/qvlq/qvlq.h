// The payroll services. Unless one says otherwise, it throws DataError when its table can't be
// read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "siblings/kd80/library.h"

namespace nomina {

namespace QVLQ {
inline Library library;
inline void INIT(ErrorClass* errors, INIClass* /*settings*/) { library.Start(errors); }
inline void KILL() { library.Stop(); }
}  // namespace QVLQ

// Any text as one complete SQL literal, without its trailing blanks.
std::string FNSQLFMT(std::string_view value);

// The value of a system variable, or `fallback` when it has none. The description and the type,
// "Alfanumerica" or "Numerica", say what the caller takes the variable for.
std::string LEERVSV(const std::string& code, int flag, const std::string& description,
                    const std::string& type, const std::string& fallback);

// Leaves in `GLO::FILTRO_SELF` the condition on the rows that the user may see of the table named
// in `KRW::SELFSV`; blank for all of them. When the rules can't be read it reports that and leaves
// a condition that admits no row. It answers 0: the condition is to be used.
std::uint8_t O_VERSELFSV(int flag, int mode);

// Advances the counter named in `GLO::MODULO` and leaves the new number in `CNS::NUMERO`. No number
// is given twice, even to two processes, provided the caller is in no transaction that it undoes.
void OGENCNS();

// The factors of a working-day type and of a salary-history row; 1 where none is stored.
double O_FACTOR(const std::string& working_day);
double O_FCTHSL(const std::string& employee, const std::string& period,
                const std::string& salary_type);

// The name of an organisational level, whose row it leaves in the DTR buffer; blank for none.
std::string VERDTR(const std::string& index, int flag);

}  // namespace nomina
