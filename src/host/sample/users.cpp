/*
 * Creates the users of a new database, their groups' rights and the conditions that narrow the
 * rows they work on. AddAdministrator comes first, and AddUsers then adds the company and two more
 * users around whatever user is already there. Rights go through AddRights, which fixes the order
 * of the columns.
 */
#include "host/sample/sample.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/kd80.h"
#include "siblings/kd80/security.h"
#include "siblings/kd80/services.h"
#include "siblings/krw80/krw80.h"

namespace nomina::sample {
namespace {

// A row may stop early: Add clears the record first and sets only the values given, so the
// four-value rows below leave the A_ columns cleared.
void AddRights(const std::vector<Row>& rows) {
  Add({DER::APLICACION, DER::PROCESO, DER::GRUPO, DER::ACCESO, DER::A_ADI, DER::A_MOD, DER::A_BOR,
       DER::A_VERONLY},
      rows);
}

}  // namespace

void AddAdministrator(const std::string& user) {
  // A name that was cut would never be recognised, and nobody could get in.
  if (const std::string refusal = USR::USUARIO.Refusal(user); !refusal.empty()) {
    // Thrown before the first insert, so a refused name leaves no rows behind.
    throw DataError{DataError::Kind::BadValue, {}, refusal};
  }
  Add({USR::USUARIO, USR::GRUPO, USR::COMPANIA}, {{user, "ADM", kCompany}});
  AddRights({{kApplication, "*", "ADM", 1, 1, 1, 1, 1},
             {kApplication, KRW80::kDefinitionRight, "ADM", 1, 1, 1, 1, 1}});
  for (const Table* table : KD80::Dictionary()) {
    Add({SFL::ARCHIVO, SFL::SFLLOG}, {{table->name(), "LOG_" + table->name()}});
  }
}

void AddUsers() {
  Add({CIA::COMPANIA, CIA::NOMBRE}, {{kCompany, "Textiles del Guadual S.A.S."}});

  const std::vector<Field> user{USR::USUARIO, USR::GRUPO, USR::COMPANIA};
  for (const Row& other : {Row{"CONSULTA", "CONS", kCompany}, Row{"EMPLEADO", "EMPL", kCompany}}) {
    // The administrator may have been given one of these two names; that user then stays as it is,
    // in group ADM, and isn't inserted twice.
    if (!Find(USR::USRLLAVE, {other.front()})) Add(user, {other});
  }

  for (const char* group : {"CONS", "EMPL"}) {
    AddRights({{kApplication, "*", group, 1, 0, 0, 0, 1}});
    // A copy writes for whoever may open it.
    for (const char* copy : {"Qvco2:DupCAD", "Qvco2:WnDupCTI", "Qvco2:DupCerIngRet"}) {
      AddRights({{kApplication, copy, group, 0}});
    }
  }
  // These list other people's data and take no self-service condition.
  for (const char* screen : {"Co2:BrwAGR_EMP", "Co2:FrmOGR"}) {
    AddRights({{kApplication, screen, "EMPL", 0}});
  }

  // The user EMPLEADO stands for the first employee, whose code is 000001, so the sample needs an
  // employee with that number for these tables to show anything.
  const std::string own_rows = "EMPLEADO = " + QuoteLiteral(EmployeeCode(1));
  for (const char* table : {"EMP", "EMPV", "ASE", "HSL"}) {
    Add({SSV::USUARIO, SSV::TABLA, SSV::CONDICION}, {{"EMPLEADO", table, own_rows}});
  }
}

}  // namespace nomina::sample
