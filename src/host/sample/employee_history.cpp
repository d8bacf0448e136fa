/*
 * Gives the employees already in EMP a past: organisation levels, a first salary for everyone, and
 * teaching periods, benefit templates and raises for the first few. AddEmployeeHistory adds the
 * catalogs first, then the salaries in bulk, and only then walks through single employees. That
 * last part works on shared record buffers: Find loads an employee into EMP, and the helpers read
 * it from there and save it back. The employees must be inserted before any of this runs.
 */
#include "siblings/kd80/employee_history.h"

#include <algorithm>
#include <array>

#include "host/sample/sample.h"
#include "platform/database/file_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/services.h"

namespace nomina::sample {
namespace {

// The first employees also teach, and have templates and raises.
constexpr int kEmployeesWithHistory = 5;

void AddLevels() {
  struct Level {
    const char* name;
    const char* prompt;
    // Chooses the table for the codes: DTX, whose rows carry the company, or DTS, whose rows do
    // not.
    bool per_company;
    std::vector<std::array<const char*, 2>> codes;
  };
  // The codes must match those that DrawPost gives to employees, and N1 and N2 also appear in the
  // salary statement below.
  const std::vector<Level> levels{
      {"Depto",
       "Departamento :",
       false,
       {{"COME", "Comercial"},
        {"CONT", "Contabilidad"},
        {"HILA", "Hilandería"},
        {"TEJE", "Tejeduría"}}},
      {"Area",
       "Área :",
       false,
       {{"ADMI", "Administración"}, {"PROD", "Producción"}, {"VENT", "Ventas"}}},
      {"Ccosto",
       "Centro de Costo :",
       true,
       {{"5105", "Personal de administración"}, {"7201", "Mano de obra directa"}}},
      {"Ubicacion", "Ciudad :", false, {{"BOG", "Bogotá"}, {"CAL", "Cali"}, {"MED", "Medellín"}}},
      {"Nivel", "Nivel :", true, {{"N1", "Básico"}, {"N2", "Técnico"}, {"N3", "Profesional"}}},
  };
  int index = 0;
  for (const auto& [name, prompt, per_company, codes] : levels) {
    // The increment happens here, so the TRC row below uses the same number: Depto gets 01 and
    // Nivel 05.
    Add(DTR::Record.fields(), {{ZeroPad(++index, 2), name, per_company, prompt}});
    Add(TRC::Record.fields(), {{kCompany, ZeroPad(index, 2)}});
    for (const auto& [code, description] : codes) {
      if (per_company) {
        Add(DTX::Record.fields(), {{name, code, kCompany, description}});
      } else {
        Add(DTS::Record.fields(), {{name, code, description}});
      }
    }
  }
}

// Everybody's salary at hiring, in two statements however many they are.
// The insert takes three quarters of the time.
void AddFirstSalaries(const Progress& progress) {
  Database& database = Database::Current();
  // The yearly-style contract IN earns 18,600,000 whatever the level; the others go by level.
  // Twice-monthly payrolls get half: an N1 employee in QU starts at 1,800,000 / 2 = 900,000.
  database.Send(
      "INSERT INTO HSL (EMPLEADO, F_AUMENTO, SALARIO, COD_MOTIVO, TIPO_NOM, N_HRS_P, FACT_PREST, "
      "TPSALARIO) SELECT EMPLEADO, F_INGRESO, "
      "CASE REL_LABORAL WHEN 'IN' THEN 18600000 ELSE "
      "CASE NIVEL WHEN 'N1' THEN 1800000 WHEN 'N2' THEN 2640000 ELSE 4200000 END END / "
      "CASE TIPO_NOM WHEN 'QU' THEN 2 ELSE 1 END, "
      "'01', TIPO_NOM, CASE JORNADA WHEN 'P' THEN N_HRS_P ELSE 0 END, FACT_PREST, 'N' FROM EMP");
  if (progress) progress(0.75);
  // CNSHSL is not in the insert's list, so it is fetched back here. The subquery needs a single
  // salary row per employee, which holds only until the raises add more.
  database.Send(
      "UPDATE EMP SET F_ULT_SALARIO = F_INGRESO, "
      "CNSHSL = (SELECT HSL.CNSHSL FROM HSL WHERE HSL.EMPLEADO = EMP.EMPLEADO)");
}

// What follows is for the employee in the buffer.

void AddPeriod(const std::string& key, const char* description, Date first, Date last,
               const char* status) {
  Add(EMPH::Record.fields(), {{key, EMP::EMPLEADO, description, first, last, status}});
  // Takes the place in the organisation from the EMP buffer, so the right employee must be loaded
  // when it is called.
  const auto subject = [&](const char* code, const char* type, double value, double hours) {
    return Row{EMP::EMPLEADO, key,       code,        type,           value,     hours,
               EMP::AREA,     EMP::DPTO, EMP::CCOSTO, EMP::UBICACION, EMP::NIVEL};
  };
  Add({EMPM::EMPLEADO, EMPM::CNSEMPH, EMPM::ASIGNATRURA, EMPM::TIPO, EMPM::VALOR, EMPM::HORAS,
       EMPM::AREA, EMPM::DPTO, EMPM::CCOSTO, EMPM::UBICACION, EMPM::NIVEL},
      {subject("HIL101", "H", 48, 0), subject("SEG110", "A", 1'250'000, 20)});
}

void AddTemplate(const std::string& key) {
  Add(EMPB::Record.fields(),
      {{key, EMP::EMPLEADO, "BENE", "Beneficios flexibles", Day(2026, 12, 31), "A"}});
  // These three concepts are the members of the BENE grouping named in the header row.
  Add(EMPC::Record.fields(),
      {
          {EMP::EMPLEADO, key, "1210", 0, 1, "1"},
          {EMP::EMPLEADO, key, "1220", 280'000, 2, "0", 280'000},
          {EMP::EMPLEADO, key, "2300", 150'000, 3, "0", 150'000},
      });
}

// Leaves in the buffer the employee's last salary, raised, for the caller to finish and save.
void StartRaise(Date date, const char* reason) {
  // Starts from the row EMP points to, so raises build on one another: 900,000 becomes 945,000 and
  // then 992,250. This relies on SaveRaise having moved the pointer.
  Find(HSL::HSLLLAVE3, {EMP::CNSHSL});
  HSL::F_AUMENTO = date;
  HSL::COD_MOTIVO = reason;
  // Multiplies first, because 105 / 100 alone is 1 in integer arithmetic.
  HSL::SALARIO = HSL::SALARIO * 105 / 100;
}

void SaveRaise() {
  // The insert comes first, so that the CNSHSL copied to EMP below is that of the new row.
  Access(HSL::Record).Insert();
  EMP::F_ULT_SALARIO = HSL::F_AUMENTO;
  EMP::CNSHSL = HSL::CNSHSL;
  Access(EMP::Record).Update();
}

void AddHistory(int number) {
  // Each employee takes two period numbers and one template number: employee 3 gets periods
  // 202600000005 and 202600000006 and template 202600000003.
  const std::string period = "2026" + ZeroPad(2LL * number, 8);
  const std::string benefits = "2026" + ZeroPad(number, 8);
  AddPeriod("2026" + ZeroPad(2LL * number - 1, 8), "Primer semestre de 2026", Day(2026, 1, 19),
            Day(2026, 6, 12), "C");
  AddPeriod(period, "Segundo semestre de 2026", Day(2026, 7, 13), Day(2026, 11, 27), "A");
  AddTemplate(benefits);

  StartRaise(Day(2026, 1, 1), "02");
  SaveRaise();
  // Two employees get a second raise of a special kind, one tied to the teaching period that
  // starts that day and the other to the benefit template.
  if (number == 2) {
    StartRaise(Day(2026, 7, 13), "07");
    HSL::TPSALARIO = "H";
    HSL::CNSEMD = period;
    SaveRaise();
    Add(FSA::Record.fields(), {{EMP::EMPLEADO, period, "H", 1.2}});
  } else if (number == 3) {
    StartRaise(Day(2026, 7, 1), "03");
    HSL::TPSALARIO = "F";
    HSL::CNSEMPB = benefits;
    HSL::PLUS = 200'000;
    HSL::PORCDESAL = 20;
    SaveRaise();
  }
}

}  // namespace

void AddEmployeeHistory(int employees, const Progress& progress) {
  Add(VSY::Record.fields(), {{"01", "IN"}});
  Add(TNM::Record.fields(), {{"ME", "Mensual", 240, 30, 8}, {"QU", "Quincenal", 240, 15, 8}});
  Add(FJO::Record.fields(), {{"C", 1.0}, {"P", 0.5}});
  Add(ASIG::Record.fields(),
      {
          {"CAL201", "Control de calidad textil"},
          {"COS301", "Costos de producción"},
          {"HIL101", "Fundamentos de hilatura"},
          {"MAN210", "Mantenimiento de telares"},
          {"SEG110", "Seguridad y salud en el trabajo"},
      });
  AddLevels();
  AddFirstSalaries(progress);

  const int with_history = std::min(employees, kEmployeesWithHistory);
  for (int number = 1; number <= with_history; ++number) {
    Find(EMP::EMPLLAVE, {EmployeeCode(number)});
    AddHistory(number);
  }
  // The counters hold the last numbers used in the keys above: 10 and 5 with five employees, 6 and
  // 3 with three.
  Add(CNS::Record.fields(), {{"ZUKPEMPH", 2 * with_history}, {"ZUKPEMPB", with_history}});
  if (progress) progress(1);
}

}  // namespace nomina::sample
