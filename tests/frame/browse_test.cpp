/*
 * Tests the behaviour that browse screens share, on a plain catalogue of fifty codes and on a
 * small declared screen with a parent and a child list. The fixture adds the rows, and the tests
 * then open a screen, send keys or events and compare the codes in view with the highlighted one.
 * Some change the tables or make reads fail while a window is open, as another user or a lost
 * database would. The last but one compares the rows on screen with what Lists answers for the
 * same declaration.
 */
#include "frame/browse.h"

#include <set>

#include "catalogs/screens.h"
#include "certificates/screens.h"
#include "concepts/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/certificates.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/globals.h"
#include "support/user.h"

namespace nomina {
namespace {

// Two linked lists under a self-service condition; the second's form is a stand-in.
void Currencies() {
  RunBrowse({
      .security_name = "Test:BrwMND",
      .title = "Monedas",
      .body = {List({.table = MND::Record,
                     .orders = {{"Código", MND::MNDLLAVE}, {"Nombre", MND::MNDLLAVE1}},
                     .columns = {{"Moneda", MND::MONEDA}},
                     .form = CO2::FRMTMT}),
               List({.number = 2,
                     .table = MNDC::Record,
                     .range = MNDC::Origin,
                     .orders = {{"Tasas", MNDC::MNDCLLAVE1}},
                     .columns = {{"Destino", MNDC::DESTINO}},
                     .form = CO2::FRMTMT})},
      .self_service = "MND",
  });
}

// The codes 10 to 59 fill several pages of twelve rows, so a page can be told by its first and
// last code.
class Browses : public ScreenTest {
 protected:
  Browses() {
    for (int code = 10; code < 60; ++code) Add({TMT::COD_MOTIVO}, {{code}});
    Add(MND::Record.fields(), {{"COP", "Peso"}, {"EUR", "Euro"}, {"EX", "Otra"}, {"USD", "Dólar"}});
    // EUR has no rates, for an empty child list under a real parent. The rate with a blank origin
    // would come into view if a missing parent were taken for a blank code.
    Add({MNDC::ORIGEN, MNDC::DESTINO},
        {{"COP", "EUR"}, {"COP", "USD"}, {"USD", "COP"}, {"", "XXX"}});
  }

  // "first..last:highlighted"
  std::string Page() const {
    return user.Codes().front() + ".." + user.Codes().back() + ":" + user.Highlighted();
  }
};

TEST_F(Browses, KeysAndWheelMoveOnePageOverTheTable) {
  user.Open(CO2::BRWTMT);
  using enum KeyCode;
  // Each step starts from the page that the one before left. At an edge of the page a single key
  // moves the page by one row: Up from 22..33 gives 21..32. Inside it only the highlight moves,
  // and at either end of the table nothing does.
  const std::pair<KeyCode, const char*> steps[] = {
      {Up, "10..21:10"},     {PageDown, "22..33:22"}, {Up, "21..32:21"},
      {Down, "21..32:22"},   {End, "48..59:59"},      {Down, "48..59:59"},
      {PageUp, "36..47:47"}, {Down, "37..48:48"},     {Home, "10..21:10"}};
  for (const auto& [key, page] : steps) {
    user.Hit(key);
    EXPECT_EQ(Page(), page);
  }
  // The highlighted 10 leaves the view, so the highlight goes to the first row that is still
  // shown.
  user.Send({.kind = Event::Kind::Scrolled, .number = 3});
  EXPECT_EQ(Page(), "13..24:13");
  // Only 47 rows follow from 13 to 59, so the page of 49 is filled from above and starts at 11,
  // while the highlight stays on 13.
  user.Send({.kind = Event::Kind::Resized, .number = 49});
  EXPECT_EQ(Page(), "11..59:13");
}

TEST_F(Browses, TypingLocates) {
  user.Open(CO2::BRWTMT);
  user.Keys("3");
  EXPECT_EQ(user.Highlighted(), "30");
  // Nothing sorts at or after "ZZ", so the search ends on the last row.
  user.Edit(TMT::COD_MOTIVO, "ZZ");
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(Page(), "48..59:59");
  EXPECT_EQ(user.focus(), "?Browse:1");

  user.Keys("2");
  // The page starts at 20 and moves on by 6 to 26, which makes row 1, counted from 0, the 27.
  user.Send({.kind = Event::Kind::Scrolled, .control = user.window()["?Browse:1"].id, .number = 6});
  user.ClickRow("?Browse:1", 1);
  EXPECT_EQ(user.Highlighted(), "27") << "A click takes the row that is in view";

  user.Open(Currencies);
  user.Keys("ex");
  EXPECT_EQ(user.Highlighted(), "EX");
  user.Keys("u");
  EXPECT_EQ(user.Highlighted(), "USD");
  // The new tab sorts by name (Dólar, Euro, Otra, Peso) and keeps the highlighted currency.
  user.Choose("?CurrentTab", "Nombre");
  EXPECT_THAT(user.Codes(), ElementsAre("USD", "EUR", "EX", "COP"));
  EXPECT_EQ(user.Highlighted(), "USD");
}

TEST_F(Browses, ALookupStartsAtTheCallersCodeAndAnswersWithTheRowAsItIsNow) {
  std::string chosen;
  user.Open(
      [&] {
        // The code in the buffer is where the list starts, and after the call the same fields hold
        // the answer.
        TMT::COD_MOTIVO = "40";
        CO2::BRWTMT();
        chosen = TMT::COD_MOTIVO() + TMT::MOTIVO();
      },
      SelectRecord);
  // Changes the table behind the open list. Row 40 is still in view but gone, which is told on
  // selecting it; 41 is then read anew, so the caller gets "new" and not the text that was listed.
  Query("DELETE FROM TMT WHERE COD_MOTIVO = '40'");
  Query("UPDATE TMT SET MOTIVO = 'new'");
  user.Press("?Select:2");
  EXPECT_THAT(user.Dismiss(), HasSubstr("Otro usuario"));
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(user.response(), RequestCompleted);
  EXPECT_EQ(chosen, "41new");
}

TEST_F(Browses, AFailedReadNeverLooksLikeAnEmptyTable) {
  user.Open(CO2::BRWTMT);
  FailWhenSqlHas("FROM TMT");
  user.Hit(KeyCode::PageDown);
  user.Dismiss();
  EXPECT_EQ(Page(), "10..21:10");

  // Reads still fail here. With no earlier page to keep, the screen ends after its message.
  user.Open(CO2::BRWTMT);
  user.Dismiss();
  EXPECT_TRUE(user.done());
}

TEST_F(Browses, AChildListFollowsItsParentAndTakesNoInsertWithoutOne) {
  user.Open(Currencies);
  EXPECT_THAT(user.Codes("?List"), ElementsAre("EUR", "USD"));
  // Moves from COP to EUR, which has no rates but can be given some.
  user.Hit(KeyCode::Down);
  EXPECT_THAT(user.Codes("?List"), IsEmpty());
  EXPECT_TRUE(user.CanUse("?Insert"));

  // With no currency at all there is no origin for a new rate, so inserting is refused too.
  Query("DELETE FROM MND");
  user.Open(Currencies);
  EXPECT_THAT(user.Codes("?List"), IsEmpty());
  EXPECT_FALSE(user.CanUse("?Insert"));
}

TEST_F(Browses, AButtonHiddenOnOneListTakesItsActionFromBoth) {
  // Only ?Delete is secured, yet ?Delete:3 must go with it, while ?Change:3 stays.
  SecureControl("Test:BrwMND", "?Delete", "1 ");
  user.Open(Currencies);
  EXPECT_FALSE(user.CanUse("?Delete:3"));
  EXPECT_TRUE(user.CanUse("?Change:3"));
  EXPECT_THAT(user.window()["?Browse:1"].page.menu, IsEmpty());
}

TEST_F(Browses, TheSelfServiceConditionHoldsFromTheFirstRow) {
  // Puts the part that narrows the list at the far end. A condition cut among the blanks would
  // leave 1 = 1, which shows all four currencies instead of one.
  const std::string blanks(3900, ' ');
  std::vector<std::pair<std::string, Texts>> cases{
      {"  ", {"COP", "EUR", "EX", "USD"}},
      {"MONEDA = 'usd' OR MONEDA = 'eur'", {"EUR", "USD"}},
      {"1 = 1" + blanks + "AND MONEDA = 'EX'", {"EX"}},
      {"NO_SUCH_COLUMN = 1", {}}};
  // Only SQLite lets a column hold more than its field does; a condition that the server could not
  // have held is refused, never cut.
  if (!on_server) cases.push_back({"1 = 1" + blanks + blanks + "AND MONEDA = 'EX'", {}});
  for (const auto& [condition, codes] : cases) {
    RestrictSelfService("MND", condition);
    user.Open(Currencies);
    EXPECT_EQ(user.Codes(), codes);
  }
}

// A look-up's check is its screen's first list: what that list shows is what the check offers, by
// the list's range, a tab's range, its filter and the browse's self-service condition. Asking
// leaves the condition that the last opened list left.
TEST_F(Browses, ALookupOffersWhatItsScreensFirstListShows) {
  // Gives a function that returns the code, as a range takes its value when it is asked for and
  // not when it is declared.
  const auto currency = [](const char* code) { return [=] { return Value{std::string{code}}; }; };
  struct Case {
    const char* what;
    ListDeclaration list;
    std::string condition;  // The user's on MND; none where blank.
    std::set<std::string> listed;
  };
  // The defaults narrow nothing, so each case below differs from the plain list in just what it
  // names.
  const auto list =
      [](Range range = {}, std::vector<SortOrder> orders = {{"Código", MND::MNDLLAVE}},
         Condition filter = {}) {
        return ListDeclaration{
            .table = MND::Record,
            .range = std::move(range),
            .filter = std::move(filter),
            .orders = std::move(orders),
            .columns = {{"Moneda", MND::MONEDA}}};
      };
  const std::vector<Case> cases{
      {"nothing narrows it", list(), "", {"COP", "EUR", "EX", "USD"}},
      {"its range", list({MND::MONEDA, currency("EUR")}), "", {"EUR"}},
      {"a tab's range",
       list({},
            {{.tab = "Pesos", .key = MND::MNDLLAVE, .range = {MND::MONEDA, currency("COP")}},
             {.tab = "Dólares", .key = MND::MNDLLAVE, .range = {MND::MONEDA, currency("USD")}}}),
       "",
       {"COP", "USD"}},
      {"its filter",
       list({}, {{"Código", MND::MNDLLAVE}}, [] { return MND::MONEDA() != "EX"; }),
       "",
       {"COP", "EUR", "USD"}},
      {"self-service", list(), "MONEDA LIKE 'E%'", {"EUR", "EX"}},
      {"a condition that the database refuses", list(), "NO_SUCH_COLUMN = 1", {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    RestrictSelfService("MND", each.condition);
    const BrowseDeclaration browse{
        .security_name = "Test:SlcMND",
        .title = "Monedas",
        .body = {Line({List(each.list)})},
        .self_service = each.condition.empty() ? "" : "MND",
    };
    user.Open([&] { RunBrowse(browse); });
    // Gathers the codes of every tab, since a row counts as listed if any one tab shows it: with
    // tabs for COP and USD, EUR and EX are in neither. A set ignores order and repeats.
    std::set<std::string> shown;
    for (const SortOrder& order : each.list.orders) {
      if (!order.tab.empty() && order.tab != "Código") user.Choose("?CurrentTab", order.tab);
      const Texts codes = user.Codes();
      shown.insert(codes.begin(), codes.end());
    }
    user.Hit(KeyCode::Escape);
    EXPECT_EQ(shown, each.listed);

    std::set<std::string> offered;
    user.Open([&] {
      // Marks the two globals, so that the checks after the loop show whether asking has changed
      // them.
      GLO::FILTRO_SELF = "left by another list";
      KRW::SELFSV = "TMT";
      for (const char* code : {"COP", "EUR", "EX", "USD"}) {
        // Lists judges the currency that is in the record buffer, so each one is read before
        // asking.
        Find(MND::MNDLLAVE, {std::string{code}});
        if (Lists(browse)) offered.insert(code);
      }
      EXPECT_EQ(GLO::FILTRO_SELF, "left by another list");
      EXPECT_EQ(KRW::SELFSV, "TMT");
    });
    EXPECT_EQ(offered, shown);
  }
}

// As from a list with no row, or from a caller that leaves the buffer blank.
TEST_F(Browses, ACopyWithNoSourceSaysThatThereIsNothingToCopy) {
  user.Open(CO2::BRWAGC);
  user.Press("?Button12");
  EXPECT_THAT(user.Dismiss(), HasSubstr("No hay nada que copiar"));
  EXPECT_EQ(user.title(), "Agrupación de Conceptos") << "The copy window is not left open";

  // Opened by itself, the copy window has no list to go back to, so it must end as cancelled.
  user.Open(QVCO2::DUPCERINGRET);
  EXPECT_THAT(user.Dismiss(), HasSubstr("No hay nada que copiar"));
  EXPECT_TRUE(user.done());
  EXPECT_EQ(user.response(), RequestCancelled);
}

}  // namespace
}  // namespace nomina
