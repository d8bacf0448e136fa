// The application's globals. They are process-wide: a screen may rely on one only until it next
// waits for the user, when another screen may run.
#pragma once

#include <cstdint>
#include <string>

namespace nomina {

namespace GLO {
// Set at sign-on.
inline std::string USUARIO;
inline std::string COMPANIA;
inline std::string EMPRESA;  // The company's name.
inline std::string CIAUSR;   // The user's own company.

// Set by a caller for the screen that it opens.
inline std::string CLASIFICAEMP;  // The classification that narrows an employee look-up,
inline std::string DESDEEMP;      // and its value.
inline std::string TIPO_NOM;
inline std::string CLASE_NOM;
inline std::string TIPOPLT;      // The kind of policy row offered.
inline std::string PLTPRIMARIO;  // The primary table of the report definitions offered.
inline std::string INDICE;       // The organisational level offered.

inline std::string APENMB;       // The name of the employee that a look-up read last.
inline std::string FILTRO_SELF;  // Left by O_VERSELFSV.
inline std::string MODULO;       // The counter that OGENCNS advances.
}  // namespace GLO

namespace KRW {
// Set at sign-on.
inline std::string USUARIO;
inline std::string APLICACION;
inline std::string GRUPO;
inline std::string CNFOPCION;    // The version.
inline std::string PROCESO_WEB;  // The name of the running program.

inline std::string PROCESO;  // The procedure whose access was checked last.
// The rights that O_VERIFI found last.
inline std::uint8_t A_ADI = 0;
inline std::uint8_t A_MOD = 0;
inline std::uint8_t A_BOR = 0;
inline std::uint8_t A_VERONLY = 0;

inline std::string SELFSV;  // The table that O_VERSELFSV is asked about.
}  // namespace KRW

}  // namespace nomina
