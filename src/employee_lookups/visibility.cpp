/*
 * Reads system variables into the settings that decide which employees a look-up offers, and turns
 * a classification with its value into an SQL condition. The two jobs are separate and keep no
 * state, so the settings are read afresh at each call. Photos and retired employees follow one
 * pattern: a general variable is read first, and the user's own is read only if the general one
 * isn't blank.
 */
#include "employee_lookups/visibility.h"

#include <algorithm>
#include <array>

#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

struct Classification {
  std::string_view name;
  const char* column;
};

// The column goes into the SQL exactly as written here, while the name is only compared.
constexpr auto kClassifications = std::to_array<Classification>({
    {"Area", "AREA"},
    {"Depto", "DPTO"},
    {"Oficio", "OFICIO"},
    {"Ccosto", "CCOSTO"},
    {"RelacionSindical", "REL_SINDICAL"},
    {"RelacionLaboral", "REL_LABORAL"},
    {"Grupo", "GRUPO"},
    {"Subgrupo", "SUBGRUPO"},
    {"Ubicacion", "UBICACION"},
    {"NIVEL", "NIVEL"},
    {"SUCURSAL", "SUC_CIA"},
    {"SECCION", "SECCION"},
    {"Producto", "PRODUCTO"},
    {"Proyecto", "PROYECTO"},
    {"TipoNomina", "TIPO_NOM"},
    {"ClaseNomina", "CLASE_NOM"},
    {"ClaseEmpleado", "CLASE_EMP"},
    {"ContratoTrabajo", "TP_CONTR"},
    {"Division", "DIVISION"},
    {"Subdivision", "SUBDIVISION"},
});

std::string TextVariable(const std::string& code, const std::string& description,
                         const std::string& fallback) {
  return LEERVSV(code, 0, description, "Alfanumerica", fallback);
}

// A user's own variable is the general one's code followed by the user.
std::string OfUser(const std::string& code) { return code + std::string{Clip(GLO::USUARIO)}; }

// The result is what the general variable holds, not its code. With the prefix "Emp" and the user
// ANA, "Emp:Foto" is read, then "Emp:FotoANA", and only an "S" in the second lets the content of
// the first through.
std::string PhotoVariable(const std::string& code) {
  const std::string variable = TextVariable(code, "Foto del Empleado", "");
  const bool shown =
      !variable.empty() &&
      TextVariable(OfUser(code), "Verifica si el Usuario puede ver la foto", "S") == "S";
  return shown ? variable : "";
}

bool HidesRetired() {
  if (TextVariable("EmpRet", "Ver Empleados Retirados por Condicion del Usuario ", "").empty()) {
    return false;
  }
  const std::string flag =
      TextVariable(OfUser("EmpRet"), "Verifica si el Usuario Ve o No  Empleados Retirados ", "S");
  // Only the first character counts.
  return SameText(Left(flag, 1), "S");
}

}  // namespace

VisibilitySettings ReadVisibilitySettings(const std::string& prefix) {
  const std::string by_company = LEERVSV("EmpXCia", 0, "Empleados por Compania", "Numerica", "0");
  const std::string by_controls = TextVariable(
      prefix + ":SegCtl", "Ver Empleados Selfservice por Condicion de Controles ", "N");
  return {
      .photo_variable = PhotoVariable(prefix + ":Foto"),
      .own_company_only = NumberIn(by_company) != 0,
      .hides_retired = HidesRetired(),
      .self_service_needs_control_security = SameText(by_controls, "S"),
  };
}

std::string ClassificationCondition(const std::string& classification, const std::string& value) {
  const std::string_view name = Trim(classification);
  if (SameText(name, "Definida")) return value;
  const auto known = std::ranges::find_if(
      kClassifications, [&](const Classification& each) { return SameText(each.name, name); });
  // The parentheses make a std::string first, since two char pointers can't be added. "Depto"
  // gives "DPTO = " and then the value as FNSQLFMT writes it.
  return known == kClassifications.end() ? "" : known->column + (" = " + FNSQLFMT(value));
}

}  // namespace nomina
