/*
 * Guards two properties of the employee history data: the byte offsets of chosen record fields,
 * and the link from each sample employee to a salary row. The first needs no database, while the
 * second fills one and checks it with a single query.
 */
#include "siblings/kd80/employee_history.h"
#include "support/test_database.h"

namespace nomina {
namespace {

// Stored audit images, and other modules, read these rows by position.
TEST(HistoryRecords, KeepTheirBytePositions) {
  for (const auto& [field, offset] : std::vector<std::pair<Field, std::size_t>>{
           {HSL::OTRAMND, 61},
           {HSL::CNSEMD, 75},
           {HSL::PORCDESAL, 115},
           {EMPH::ESTADO, 111},
           {EMPM::HORAS, 422},
           {TNM::FACTOR_PER2, 56},
           {DTX::DESCRIPCION, 63},
       }) {
    EXPECT_EQ(field.offset(), offset) << field.label();
  }
}

using HistorySample = DatabaseTest;

// An employee is counted when the linked row is his own, has the date stored with him and is his
// latest. One broken link would make the count 7.
TEST_F(HistorySample, LinksEveryEmployeeToTheLatestSalary) {
  Transaction transaction;
  sample::AddCompany(8);
  transaction.Commit();
  EXPECT_THAT(Query("SELECT COUNT(*) FROM EMP JOIN HSL ON HSL.CNSHSL = EMP.CNSHSL "
                    "WHERE HSL.EMPLEADO = EMP.EMPLEADO AND HSL.F_AUMENTO = EMP.F_ULT_SALARIO "
                    "AND HSL.F_AUMENTO = (SELECT MAX(H.F_AUMENTO) FROM HSL H "
                    "WHERE H.EMPLEADO = EMP.EMPLEADO)"),
              ElementsAre("8"));
}

}  // namespace
}  // namespace nomina
