/*
 * Pins down the bytes of a record's image, the offsets of its fields, and the separation of
 * buffers between threads and aliases.
 */
#include <gtest/gtest.h>

#include <thread>

#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/employees.h"

namespace nomina {
namespace {

using namespace std::string_literals;

TEST(Record, ImageHoldsWindows1252AndLittleEndianNumbers) {
  MNDC::FECHA = Date{0x012345};
  // The field's four bytes hold three characters and a closing zero, so yz is cut off.
  MNDC::ORIGEN = "ñ€xyz";
  MNDC::TASA = 1.5;
  // A character outside Windows-1252 becomes a question mark, and the trailing blank is dropped.
  MNDC::DESTINO = "日 ";
  MNDC::TASAPROY = -2;
  EXPECT_EQ(MNDC::Record.Image(),
            "\x45\x23\x01\0"
            "\xF1\x80x\0"
            "\0\0\0\0\0\0\xF8\x3F"
            "?\0\0\0"
            "\0\0\0\0\0\0\0\xC0"s);
}

TEST(Record, EmployeeFieldsLieWhereTheAuditTrailExpectsThem) {
  EXPECT_EQ(EMP::Record.size(), 2265U);
  const std::pair<Field, std::size_t> places[] = {
      {EMP::NOMBRE, 182},    {EMP::F_INGRESO, 345},     {EMP::CLASE_NOM, 400}, {EMP::SUBGRUPO, 478},
      {EMP::ESTADO, 700},    {EMP::F_ULT_SALARIO, 717}, {EMP::N_HRS_P, 776},   {EMP::SUC_CIA, 1073},
      {EMP::CLASIF_A, 1694}, {EMP::CNSHSL, 2200}};
  for (const auto& [field, offset] : places) EXPECT_EQ(field.offset(), offset) << field.name();
}

TEST(Record, EachThreadAndEachAliasHasItsOwnBuffer) {
  EMP::EMPLEADO = "mine";
  A_EMP::EMPLEADO = "alias";
  // Joined before the last check, so that the other thread's write has already happened by then.
  std::thread{[] {
    EXPECT_EQ(EMP::EMPLEADO(), "");
    EMP::EMPLEADO = "theirs";
  }}.join();
  EXPECT_EQ(EMP::EMPLEADO(), "mine");
}

}  // namespace
}  // namespace nomina
