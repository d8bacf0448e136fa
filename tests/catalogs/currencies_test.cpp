/*
 * Exercises the browse of currencies with its dependent list of exchange rates, the rate form
 * reached from it, and the currency selector. The currency list drives the rest: its highlight
 * decides which rates are shown, the origin of a new rate, and the value handed back to a caller.
 * The tests act through the simulated user and confirm by SQL where the stored value matters more
 * than the displayed one.
 */
#include "catalogs/screens.h"
#include "platform/values/picture.h"
#include "siblings/kd80/catalogs.h"
#include "support/user.h"

namespace nomina {
namespace {

class Currencies : public ScreenTest {
 protected:
  Currencies() {
    Add(MND::Record.fields(),
        {{"COP", "Peso", "0"}, {"EUR", "Euro", ""}, {"IPC", "Índice", "1"}, {"USD", "Dólar", "0"}});
    // The dates are out of order on purpose, so an ordered rate list cannot come from insertion
    // order.
    Add({MNDC::ORIGEN, MNDC::FECHA, MNDC::DESTINO, MNDC::TASA},
        {
            {"USD", Day(2020, 7, 1), "COP", 4190.0},
            {"COP", Day(2020, 3, 1), "USD", 0.00024},
            {"USD", Day(2020, 1, 2), "COP", 4100.0},
        });
  }

  // Leaves the rate form open with the given currency as origin; the caller fills in the rest and
  // presses OK.
  void InsertRateOf(const std::string& currency) {
    user.Open(CO2::BRWMND);
    user.Type(MND::MONEDA, currency);
    user.Press("?Insert");
  }
};

TEST_F(Currencies, RatesFollowTheHighlightedCurrencyInEitherOrder) {
  user.Open(CO2::BRWMND);
  // A rate row reads date, rate, projected rate, destination, origin. COP is highlighted on
  // opening, so its single rate appears.
  EXPECT_THAT(user.Rows("?List"), ElementsAre("01.03.2020|0,0002400000|0,0000000000|USD|COP"));
  user.Hit(KeyCode::Down);
  EXPECT_THAT(user.Rows("?List"), IsEmpty());

  // By description the accents do not push a name to the end: Dólar, Euro, Índice, Peso.
  user.Choose("?CurrentTab", "Por Descripción");
  EXPECT_THAT(user.Codes(), ElementsAre("USD", "EUR", "IPC", "COP"));
  // Locating Dólar moves the highlight to USD, and the rate list must follow in this order too.
  user.Type(MND::DESCRIPCION, "dó");
  EXPECT_THAT(user.Codes("?List"), ElementsAre("02.01.2020", "01.07.2020"));
}

TEST_F(Currencies, APickedDateLocatesOnlyOnceItIsAccepted) {
  user.Open(CO2::BRWMND);
  user.Type(MND::MONEDA, "USD");
  user.Press("?Button11");
  user.Type("?Calendar", "01.06.2020");
  user.Press("?OK");
  EXPECT_EQ(user.Shown(MNDC::FECHA), "01.06.2020");
  // The picked date sits in the entry while the highlight stays put. Enter then moves to the first
  // rate on or after 1 June, which is that of 1 July.
  EXPECT_EQ(user.Highlighted("?List"), "02.01.2020");
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(user.Highlighted("?List"), "01.07.2020");
}

TEST_F(Currencies, ANewRateIsTodaysAndKeepsItsTenDecimals) {
  InsertRateOf("EUR");
  EXPECT_EQ(user.Shown(MNDC::DESTINO), "EUR");
  user.Type(MNDC::TASA, "4512,0123456789");
  user.Type(MNDC::TASAPROY, "-0,0000000001");
  // "CO" is no complete code, so the look-up opens, and its selection supplies COP.
  user.Type(MNDC::DESTINO, "CO");
  user.Press("?Select:2");
  EXPECT_EQ(user.Shown(MND::DESCRIPCION), "Euro") << "the look-up must leave the origin alone";
  user.Press("?OK");

  const std::string today = Picture{"@d6."}.Format(Date::Today());
  EXPECT_THAT(user.Rows("?List"), ElementsAre(today + "|4.512,0123456789|-0,0000000001|COP|EUR"));
  // Read back from the table, so a rounding hidden by the display format would show here.
  EXPECT_THAT(Query("SELECT TASA FROM MNDC WHERE ORIGEN = 'EUR'"), ElementsAre("4512.0123456789"));
}

TEST_F(Currencies, ARateIsIdentifiedByOriginDateAndDestination) {
  InsertRateOf("USD");
  // Repeats the origin, date and destination of a fixture row. Changing just the destination to
  // EUR is then enough for the row to be accepted, which gives two rates on 2 January.
  user.Type(MNDC::FECHA, "02.01.2020");
  user.Type(MNDC::DESTINO, "COP");
  user.Press("?OK");
  EXPECT_THAT(user.Dismiss(), HasSubstr("Ya existe"));
  user.Type(MNDC::DESTINO, "EUR");
  user.Press("?OK");
  EXPECT_THAT(user.Codes("?List"), ElementsAre("02.01.2020", "02.01.2020", "01.07.2020"));
}

TEST_F(Currencies, ADestinationIsAskedUnlessTheOriginIsAnIndicatorOrSecurityLockedIt) {
  InsertRateOf("EUR");
  // Clearing the destination opens the currency selector instead of leaving it blank.
  user.Type(MNDC::DESTINO, "");
  EXPECT_EQ(user.window().name, "Co2:SlcA_MND");

  // IPC is the fixture currency with "1" in its third column. Its destination is locked together
  // with the look-up button, and the rate is stored with IPC on both sides.
  InsertRateOf("IPC");
  EXPECT_FALSE(user.CanUse(MNDC::DESTINO));
  EXPECT_FALSE(user.CanUse("?CallLookup"));
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT DESTINO FROM MNDC WHERE ORIGEN = 'IPC'"), ElementsAre("IPC"));

  // The rule names the entry alone, yet the look-up button must be disabled with it, or the value
  // could still be changed through the button.
  SecureField("MNDC", "?MNDC:DESTINO", "SFCNC");
  InsertRateOf("EUR");
  EXPECT_FALSE(user.CanUse(MNDC::DESTINO));
  EXPECT_FALSE(user.CanUse("?CallLookup"));
}

TEST_F(Currencies, ARecodedCurrencyCarriesItsRatesOnBothSides) {
  user.Open(CO2::BRWMND);
  user.Press("?Change:3");
  user.Type(MND::MONEDA, "PES");
  user.Press("?OK");
  EXPECT_THAT(user.Codes("?List"), ElementsAre("01.03.2020"));
  // By date the fixture ran USD to COP, COP to USD, USD to COP. PES must replace COP whether it
  // stood as origin or destination.
  EXPECT_THAT(Query("SELECT ORIGEN, DESTINO FROM MNDC ORDER BY FECHA"),
              ElementsAre("USD|PES", "PES|USD", "USD|PES"));
}

TEST_F(Currencies, TheRateListsSelectButtonAnswersOnlyWithTheHighlightedCurrency) {
  user.Open(CO2::BRWMND);
  EXPECT_TRUE(user.Sees("?Select"));
  // Opened without a selection request, the browse must ignore the button and stay open.
  user.Send({Event::Kind::Pressed, user.window()["?Select"].id});
  EXPECT_FALSE(user.done());

  std::string chosen;
  user.Open(
      [&] {
        MND::MONEDA = "USD";
        CO2::BRWMND();
        chosen = MND::MONEDA;
      },
      SelectRecord);
  // The click lands in the rate list, so the test shows that its button returns the currency and
  // not something of the rate.
  user.ClickRow("?List", 1);
  user.Press("?Select");
  EXPECT_EQ(user.response(), RequestCompleted);
  EXPECT_EQ(chosen, "USD");
}

TEST_F(Currencies, TheSelectLocatesByWhatIsTypedInItsListAndNotInItsEntries) {
  Row chosen;
  user.Open(
      [&] {
        CO2::SLCMND();
        chosen = MND::Record.buffer().values;
      },
      SelectRecord);
  user.Choose("?CurrentTab", "Por Descripción");
  // Keys typed in the list move the highlight to Dólar. The text then typed in the description
  // entry must not move it on to Peso, so USD is what gets selected.
  user.Keys("d");
  user.Type(MND::DESCRIPCION, "Peso");
  user.Press("?Select:2");
  EXPECT_EQ(chosen, (Row{"USD", "Dólar", "0"}));
}

}  // namespace
}  // namespace nomina
