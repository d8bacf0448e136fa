#include "host/sample/sample.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/kd80.h"
#include "siblings/kd80/security.h"
#include "siblings/kd80/services.h"
#include "siblings/krw80/krw80.h"

namespace nomina::sample {

void AddUsers(const std::string& administrator) {
  Add({CIA::COMPANIA, CIA::NOMBRE}, {{kCompany, "Textiles del Guadual S.A.S."}});

  const std::vector<Field> user{USR::USUARIO, USR::GRUPO, USR::COMPANIA};
  Add(user, {{administrator, "ADM", kCompany}});
  for (const Row& other : {Row{"CONSULTA", "CONS", kCompany}, Row{"EMPLEADO", "EMPL", kCompany}}) {
    if (!Find(USR::USRLLAVE, {other.front()})) Add(user, {other});
  }

  const std::vector<Field> rights{DER::APLICACION, DER::PROCESO, DER::GRUPO, DER::ACCESO,
                                  DER::A_ADI,      DER::A_MOD,   DER::A_BOR, DER::A_VERONLY};
  Add(rights, {{kApplication, "*", "ADM", 1, 1, 1, 1, 1},
               {kApplication, KRW80::kDefinitionRight, "ADM", 1, 1, 1, 1, 1}});
  for (const char* group : {"CONS", "EMPL"}) {
    Add(rights, {{kApplication, "*", group, 1, 0, 0, 0, 1}});
    // A copy writes for whoever may open it.
    for (const char* copy : {"Qvco2:DupCAD", "Qvco2:WnDupCTI", "Qvco2:DupCerIngRet"}) {
      Add(rights, {{kApplication, copy, group, 0}});
    }
  }
  // These list other people's data and take no self-service condition.
  for (const char* screen : {"Co2:BrwAGR_EMP", "Co2:FrmOGR"}) {
    Add(rights, {{kApplication, screen, "EMPL", 0}});
  }

  const std::string own_rows = "EMPLEADO = " + QuoteLiteral(EmployeeCode(1));
  for (const char* table : {"EMP", "EMPV", "ASE", "HSL"}) {
    Add({SSV::USUARIO, SSV::TABLA, SSV::CONDICION}, {{"EMPLEADO", table, own_rows}});
  }

  for (const Table* table : KD80::Dictionary()) {
    Add({SFL::ARCHIVO, SFL::SFLLOG}, {{table->name(), "LOG_" + table->name()}});
  }
}

}  // namespace nomina::sample
