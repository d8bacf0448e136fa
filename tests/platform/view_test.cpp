/*
 * Reads EMP through a View page by page, in both directions, and compares the order and the set of
 * rows with what was added. ReadInPages carries the position of each page's last row into the next
 * Read until a page comes back empty. The later tests narrow the view with ranges and conditions,
 * and check that a refused condition shows no rows instead of too many.
 */
#include "platform/database/view.h"

#include <algorithm>

#include "siblings/kd80/employees.h"
#include "support/test_database.h"

namespace nomina {
namespace {

class Views : public DatabaseTest {
 protected:
  Texts ReadInPages(Direction direction, const Field& field = EMP::EMPLEADO) const {
    Texts seen;
    for (Seek from;;) {
      const std::vector<Row> page = view.Read(direction, from, 7).rows;
      if (page.empty()) return seen;
      for (const Row& row : page) seen.push_back(row[field.index()].text());
      // The next page starts after this row, not at it; otherwise the last row would come back
      // each time and the loop wouldn't end.
      from = {view.PositionOf(page.back()), false};
    }
  }

  View view{EMP::Record};
};

TEST_F(Views, PagesThroughEqualValuesWithoutSkippingOrRepeating) {
  Texts by_surname;
  Texts women;
  for (int i = 0; i < 90; ++i) {
    // Codes interleave across the surnames: i = 0, 30 and 60 give 0, 1 and 2, and i = 31 gives 4.
    // Order by code alone would therefore fail, and pages of 7 break inside each run of 30 equal
    // surnames.
    const std::string code = sample::EmployeeCode(i % 30 * 3 + i / 30);
    const char* surname = i < 30 ? "" : i >= 60 ? "Ruiz" : i % 2 == 0 ? "Díaz" : "DIAZ";
    Add({EMP::EMPLEADO, EMP::APELLIDO, EMP::SEXO}, {{code, surname, i % 11 == 0 ? "F" : "M"}});
    by_surname.push_back(code);
    if (i % 11 == 0) women.push_back(code);
  }
  view.SetOrder(EMP::EMPLLAVE5);
  EXPECT_EQ(ReadInPages(Direction::Forward), by_surname);
  std::ranges::reverse(by_surname);
  EXPECT_EQ(ReadInPages(Direction::Backward), by_surname);
  // F_NACE was given to no row, so it decides nothing, and the codes must settle the ties in
  // descending order too.
  view.SetOrder({{EMP::APELLIDO, true}, {EMP::F_NACE, true}});
  EXPECT_EQ(ReadInPages(Direction::Forward), by_surname);

  view.SetOrder(EMP::EMPLLAVE5);
  view.SetFilter([] { return EMP::SEXO == "F"; });
  EXPECT_EQ(ReadInPages(Direction::Forward), women);
}

TEST_F(Views, OrdersNamesTheSpanishWay) {
  const Texts names{"Acosta", "Álvarez", "amaya", "Munera", "Muñoz", "Nuñez", "ñañez", "Ortiz"};
  // Codes fall from 9 to 2, so an order by code would be the reverse of the expected one.
  for (std::size_t i = 0; i < names.size(); ++i)
    Add({EMP::EMPLEADO, EMP::APELLIDO}, {{9 - i, names[i]}});
  view.SetOrder(EMP::EMPLLAVE5);
  EXPECT_EQ(ReadInPages(Direction::Forward, EMP::APELLIDO), names);
}

TEST_F(Views, AConditionOnlyEverNarrows) {
  Add({EMP::EMPLEADO, EMP::CLASE_NOM}, {{"1", "A"}, {"2", "A"}, {"3", "B"}});
  view.SetRange({{EMP::CLASE_NOM, "a"}});
  // The range admits 1 and 2, the condition 1 and 3, so 1 is left. The OR 1 = 1 lies inside a
  // nested comment, and the closing remark would swallow whatever followed on its line.
  view.AddCondition("[EMPLEADO] = N'1' OR EMPLEADO = '3' /* /* */ OR 1 = 1 */ -- a remark");
  EXPECT_THAT(ReadInPages(Direction::Forward), ElementsAre("1"));

  for (const char* malformed :
       {"1 = 1) OR (1 = 1", "1 = 1; DELETE FROM EMP", "NO_SUCH = 1", "EMPLEADO = ?",
        "\"NO_SUCH\" <> ''", "EMPLEADO =", "EMPLEADO = @x", "$$'$$ = '') OR (1 = 1 OR $$'$$ = ''",
        "EMPLEADO = E'\\'') OR (1 = 1) --'", "1 = 1 DELETE FROM EMP"}) {
    view = View{EMP::Record};
    view.AddCondition(malformed);
    // A valid condition added later doesn't lift the refusal.
    view.AddCondition("1 = 1");
    EXPECT_TRUE(view.Read(Direction::Forward, {}, 7).refused) << malformed;
    EXPECT_THAT(ReadInPages(Direction::Forward), IsEmpty()) << malformed;
  }
}

// Only what the condition says, or a value that it meets, refuses it when it is checked. Any other
// failure of the check is thrown, and the condition holds all the same.
TEST_F(Views, ACheckThatFailsForAnotherReasonIsThrownAndTheConditionHolds) {
  Add({EMP::EMPLEADO}, {{"1"}, {"2"}});
  using enum DataError::Kind;
  const std::pair<DataError::Kind, bool> cases[] = {
      {Rejected, true}, {BadData, true}, {Failed, false}, {Unreachable, false}, {Locked, false}};
  for (const auto& [kind, refused] : cases) {
    view = View{EMP::Record};
    // The text "1 = 0" picks out the statement that checks a condition; StopFailing comes before
    // the reads, which then run normally.
    FailWhen([](const std::string& sql) { return sql.find("1 = 0") != std::string::npos; }, kind);
    const std::optional thrown = FailureOf([&] { view.AddCondition("EMPLEADO = '2'"); });
    StopFailing();
    EXPECT_EQ(thrown, refused ? std::nullopt : std::optional{kind}) << static_cast<int>(kind);
    EXPECT_EQ(view.Read(Direction::Forward, {}, 7).refused, refused) << static_cast<int>(kind);
    EXPECT_EQ(ReadInPages(Direction::Forward), refused ? Texts{} : Texts{"2"});
  }
}

}  // namespace
}  // namespace nomina
