/*
 * Makes up any number of employees from a repeatable sequence of random draws and inserts them one
 * by one through the EMP buffer. AddEmployees adds the agreements first, then for each employee
 * clears the buffer, sets the code and state, and lets three functions draw the person, the post
 * and the contract. They share one Dice, so the order and number of draws are part of the result:
 * one more draw changes everything drawn after it.
 */
#include "siblings/kd80/employees.h"

#include <algorithm>
#include <array>
#include <random>

#include "host/sample/sample.h"
#include "platform/database/file_manager.h"

namespace nomina::sample {
namespace {

constexpr std::array kSurnames{
    "Acosta",  "Álvarez", "Ávila",   "Barón",   "Beltrán", "Cárdenas", "Castaño", "Díaz",
    "Durán",   "Escobar", "Estévez", "Fajardo", "García",  "Gómez",    "Güiza",   "Hernández",
    "Ibáñez",  "Jiménez", "León",    "López",   "Marín",   "Munera",   "Muñoz",   "Narváez",
    "Núñez",   "Ñañez",   "Ordóñez", "Ortiz",   "Patiño",  "Peña",     "Pérez",   "Quiñones",
    "Ramírez", "Ríos",    "Sánchez", "Suárez",  "Téllez",  "Úsuga",    "Vélez",   "Zúñiga"};
constexpr std::array kWomen{"Ana María", "Ángela",  "Camila", "Inés",  "Lucía",
                            "Mónica",    "Natalia", "Rocío",  "Sofía", "Verónica"};
constexpr std::array kMen{
    "Álvaro", "Andrés", "César", "Germán", "Héctor", "Iván", "Jesús", "José Luis", "Óscar", "Raúl"};

// The same company every time, on every system.
class Dice {
 public:
  // Gives 0 to limit - 1, so limit must not be zero. The remainder is used because the standard
  // fixes the engine's numbers but not those of its distributions, which vary between libraries.
  int Below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
  template <std::size_t kCount>
  std::string Pick(const std::array<const char*, kCount>& texts) {
    return texts[engine_() % kCount];
  }
  // Years count as 365 days, so the range stops a little short: 15 years from 2010 end on 27
  // December 2024, before any of the raises.
  Date DayFrom(int year, std::size_t years) {
    return {Day(year, 1, 1).day_number + Below(years * 365)};
  }

 private:
  // Left at its default seed, which makes every run start the same.
  std::minstd_rand engine_;
};

void DrawPerson(Dice& dice) {
  const bool woman = dice.Below(2) == 0;
  // The first surname gets its own statement because C++ does not fix which side of a + is
  // evaluated first, and two picks in one expression could swap.
  EMP::APELLIDO = dice.Pick(kSurnames);
  EMP::APELLIDO = EMP::APELLIDO() + " " + dice.Pick(kSurnames);
  // Both lists need the same length, here 10, as the two sides must have one type.
  EMP::NOMBRE = dice.Pick(woman ? kWomen : kMen);
  EMP::SEXO = woman ? "F" : "M";
  EMP::DOCTO_IDENT = 10'000'000 + dice.Below(89'000'000);
  EMP::F_NACE = dice.DayFrom(1966, 25);
}

void DrawPost(Dice& dice) {
  // True for two in three. It decides most of the post, so that payroll, area, department and cost
  // centre fit together.
  const bool plant = dice.Below(3) > 0;
  EMP::F_INGRESO = dice.DayFrom(2010, 15);
  EMP::F_ANTIGUEDAD = EMP::F_INGRESO;
  EMP::TIPO_NOM = plant ? "QU" : "ME";
  EMP::CLASE_NOM = plant ? "OP" : "AD";
  EMP::CLASE_EMP = plant ? "OPERATIVO" : "ADMINISTRATIVO";
  // Plant employees make no draw here, so they use one fewer than the others.
  EMP::AREA = plant ? "PROD" : dice.Pick(std::array{"ADMI", "VENT"});
  EMP::DPTO = dice.Pick(plant ? std::array{"HILA", "TEJE"} : std::array{"CONT", "COME"});
  EMP::OFICIO =
      dice.Pick(plant ? std::array{"OPERARIO", "MECANICO"} : std::array{"ANALISTA", "AUXILIAR"});
  EMP::CCOSTO = plant ? "7201" : "5105";
  EMP::GRUPO = dice.Pick(std::array{"G1", "G2"});
  EMP::SUBGRUPO = dice.Pick(std::array{"S1", "S2"});
  EMP::NIVEL = dice.Pick(std::array{"N1", "N2", "N3"});
  EMP::SECCION = dice.Pick(std::array{"A", "B"});
  EMP::UBICACION = dice.Pick(std::array{"BOG", "MED", "CAL"});
  EMP::SUC_CIA = EMP::UBICACION;
  EMP::DIVISION = plant ? "IND" : "COR";
  EMP::SUBDIVISION = "01";
  EMP::CDGCIA = kCompany;
}

void DrawContract(Dice& dice) {
  // About one in twelve; AddFirstSalaries gives these "IN" contracts their own salary.
  const bool integral = dice.Below(12) == 0;
  const bool part_time = dice.Below(10) == 0;
  EMP::REL_LABORAL = integral ? "IN" : "OR";
  EMP::FACT_PREST = integral ? 30 : 0;
  EMP::REL_SINDICAL = dice.Pick(std::array{"NS", "SI"});
  // "IN" is listed twice to be drawn two times in three.
  EMP::TP_CONTR = dice.Pick(std::array{"IN", "IN", "FI"});
  EMP::JORNADA = part_time ? "P" : "C";
  EMP::N_HRS_P = part_time ? 4 : 8;
}

// Only among the first employees, so that a large company takes no longer to make.
void AddAgreements(int employees) {
  Add(CNV::Record.fields(), {{"CC-2024", "Convención colectiva 2024-2027"},
                             {"PACTO", "Pacto colectivo de administración"}});
  for (int number = 1; number <= std::min(employees, 500); ++number) {
    const bool left = number % 7 == 0;
    // Every start falls in 2024, before the common leaving date. Employee 7 joins CC-2024 on 1
    // August 2024 and leaves on 30 June 2025.
    Add(EMPV::Record.fields(),
        {{EmployeeCode(number), number % 3 == 2 ? "PACTO" : "CC-2024",
          Day(2024, 1 + number % 12, 1), left ? Day(2025, 6, 30) : Date{}, left ? "R" : ""}});
  }
}

}  // namespace

void AddEmployees(int count, const std::function<void(int made)>& progress) {
  AddAgreements(count);
  Dice dice;
  for (int number = 1; number <= count; ++number) {
    // Without this, fields that no draw sets would keep what the buffer held before.
    EMP::Record.Clear();
    EMP::EMPLEADO = EmployeeCode(number);
    // Every 14th is also a 7th, so within the first 500 these employees have left their agreement
    // too.
    EMP::ESTADO = number % 14 == 0 ? "R" : "";
    DrawPerson(dice);
    DrawPost(dice);
    DrawContract(dice);
    Access(EMP::Record).Insert();
    if (progress) progress(number);
  }
}

}  // namespace nomina::sample
