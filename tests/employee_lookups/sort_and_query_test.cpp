/*
 * Drives the employee look-ups through a scripted user and checks which codes the list shows, and
 * in what order. The four employees added by the fixture's constructor serve the tests, with
 * accents, blanks and shared values that make a wrong order or match visible. The first tests sort
 * by headings, keys and shift-clicks, also with reads that fail; the later ones build queries,
 * save them in settings_file and load them on related screens. A window has to be open before its
 * lists are asked for anything, because control ids and columns come from it.
 */
#include <sys/stat.h>

#include <functional>

#include "employee_lookups/lookup_fixture.h"
#include "support/ordinary_user.h"

namespace nomina {
namespace {

// Opens no window itself: MarkOf and ShiftClick work on the ?Browse:1 of whichever window the test
// has opened.
class SortAndQuery : public LookupTest {
 protected:
  // Indexes into the columns of ?Browse:1, counted from 0.
  static constexpr int kName = 1;
  static constexpr int kHired = 4;
  static constexpr int kArea = 9;

  SortAndQuery() {
    // Each row holds code, surname and first name, then the three fields named here. Employee 2
    // has no hiring date and 4 has no area, so blanks take part in sorts and queries on those
    // columns; 1 and 3 share area B, which leaves a second sort key something to decide.
    AddEmployees(
        {EMP::F_INGRESO, EMP::AREA, EMP::N_HRS_P},
        {{"1", "Muñoz", "Ana", Day(2020, 3, 1), "B", 8},
         {"2", "Álvarez", "Óscar", Date{}, "A", 4.5},
         {"3", "Munera", "100% [sí]!", Day(2019, 12, 31), "B", 10},
         {"4", "O'Neil", "Ana", Day(2021, 1, 1), "", 8}});
  }

  SortMark MarkOf(int column) const {
    return user.window()["?Browse:1"].page.columns[static_cast<std::size_t>(column)].mark;
  }
  void ShiftClick(int row, int column) {
    user.Send({.kind = Event::Kind::RowClicked,
               .control = user.window()["?Browse:1"].id,
               .number = row,
               .column = column,
               .with_shift = true});
  }
};

TEST_F(SortAndQuery, AHeadingSortsUpDownAndNotAtAllUntilTheTabChanges) {
  OpenLookup(CO2::SLCEMP);
  ClickHeading(kName);
  // Álvarez comes before Munera: the accent doesn't send it behind the plain letters, as a
  // comparison of bytes would.
  EXPECT_THAT(user.Codes(), ElementsAre("2", "3", "1", "4"));
  ClickHeading(kName);
  EXPECT_THAT(user.Codes(), ElementsAre("4", "1", "3", "2"));
  EXPECT_EQ(MarkOf(kName), SortMark::Descending);
  // In descending order Muñoz (1) stands before Munera (3), so it is the first match for "mu".
  user.Type(EMP::EMPLEADO, "mu");
  EXPECT_EQ(user.Highlighted(), "1");
  ClickHeading(kName);
  EXPECT_THAT(user.Codes(), ElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(MarkOf(kName), SortMark::None);

  ClickHeading(kHired);
  EXPECT_EQ(user.window()[EMP::EMPLEADO].prompt, "Ingreso :");
  // No one was hired on that day, so the search stops at the next date in the order, and the entry
  // then shows the date found instead of the one typed.
  user.Type(EMP::EMPLEADO, "01.01.2020");
  EXPECT_EQ(user.Highlighted(), "1");
  EXPECT_EQ(user.Shown(EMP::EMPLEADO), "01.03.2020");

  ClickHeading(kArea);
  // The date becomes a second key within the area: blank (4), A (2), then B with 31.12.2019 (3)
  // before 01.03.2020 (1).
  ClickHeading(kHired, true);
  EXPECT_THAT(user.Codes(), ElementsAre("4", "2", "3", "1"));
  user.Hit(KeyCode::NextTab);
  user.Hit(KeyCode::PreviousTab);
  EXPECT_THAT(user.Codes(), ElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(user.window()[EMP::EMPLEADO].prompt, "Empleado :");

  // The first F6 sorts by column 0, as the F6 case of the next test shows; the second F6 and the
  // F7 end in descending order of surname.
  for (const KeyCode key : {KeyCode::F6, KeyCode::F6, KeyCode::F7}) user.Hit(key);
  EXPECT_THAT(user.Codes(), ElementsAre("4", "1", "3", "2"));
}

// The rows stay in view in the order that they were, and the next key moves in that order.
TEST_F(SortAndQuery, AnOrderThatCantBeReadLeavesTheListAsItWas) {
  const struct {
    Event asks;
    int column;
    Texts sorted;
  } kCases[] = {
      {{.kind = Event::Kind::HeaderClicked, .column = kName}, kName, {"2", "3", "1", "4"}},
      {{.kind = Event::Kind::Key, .key = KeyCode::F6}, 0, {"1", "2", "3", "4"}},
  };
  // Bound by value, as the cases are const and the id of the list is known only once the window is
  // open.
  for (auto [asks, column, sorted] : kCases) {
    SCOPED_TRACE(column);
    OpenLookup(CO2::SLCEMP);
    asks.control = user.window()["?Browse:1"].id;
    FailWhenSqlHas("FROM EMP");
    user.Send(asks);
    EXPECT_THAT(user.Dismiss(), Not(IsEmpty()));
    EXPECT_THAT(user.Codes(), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(MarkOf(column), SortMark::None);
    StopFailing();
    // After the failed heading click this tells the two orders apart: by surname the row after 1
    // would be 4.
    user.Hit(KeyCode::Down);
    EXPECT_EQ(user.Highlighted(), "2");
    // The same request must now sort upwards. Had the failed one counted, a second click on the
    // heading would sort downwards.
    user.Send(asks);
    EXPECT_EQ(user.Codes(), sorted);
    EXPECT_EQ(MarkOf(column), SortMark::Ascending) << "as if asked the first time";
    user.Press("?Close");
  }
}

TEST_F(SortAndQuery, ShiftAndAClickOnTheFirstRowReplacesTheTabsOrder) {
  OpenLookup(CO2::SLCA_EMP);
  // Rows count from 0, so this is the second row, where the click must change no order.
  ShiftClick(1, kHired);
  EXPECT_THAT(user.Codes(), ElementsAre("1", "2", "3", "4"));
  ShiftClick(0, kHired);
  user.Hit(KeyCode::NextTab);
  // This tab's order gives the same codes as the hiring dates do (none, 2019, 2020, 2021), so only
  // the mark tells which tab was re-sorted. Unlike a sort by heading, the new order is still there
  // on coming back.
  EXPECT_THAT(user.Codes(), ElementsAre("2", "3", "1", "4"));
  EXPECT_EQ(MarkOf(kHired), SortMark::None);
  user.Hit(KeyCode::PreviousTab);
  EXPECT_THAT(user.Codes(), ElementsAre("2", "3", "1", "4"));
  EXPECT_EQ(MarkOf(kHired), SortMark::Ascending);
}

TEST_F(SortAndQuery, AnAgreementsMembersArePagedBySurname) {
  // The member whose code matches no employee has no surname and comes first. The 30 namesakes,
  // "000" to "029", follow O'Neil in order of code.
  Texts expected{"sin empleado", "2", "3", "1", "4"};
  std::vector<Row> namesakes;
  for (int i = 0; i < 30; ++i) {
    expected.push_back("0" + ZeroPad(i, 2));
    namesakes.push_back({expected.back(), "Pérez"});
  }
  AddEmployees({}, namesakes);
  Add({EMPV::CONVENIO, EMPV::EMPLEADO}, {{"CC", "sin empleado"}});

  OpenLookup(CO2::SLCEMPV);
  ShiftClick(0, kName);
  // A page of 12 ends among the namesakes, after "006". Going on from there needs the code as well
  // as the surname, or rows would be skipped or shown twice.
  EXPECT_EQ(user.Codes().size(), 12);
  Texts seen;
  for (; seen.size() < expected.size(); user.Hit(KeyCode::Down)) seen.push_back(user.Highlighted());
  EXPECT_EQ(seen, expected);
}

TEST_F(SortAndQuery, AQueryFindsWhatWasTypedAndNothingElse) {
  OpenLookup(CO2::SLCEMP);
  // Each search replaces the one before. Case is ignored and "os" finds Óscar, but ñ is a letter
  // of its own: "mun" finds Munera and not Muñoz. Quotes, %, _ and brackets stand for themselves;
  // as a wildcard, _ would match every name. An empty value finds the blank field. Comparisons
  // leave out the bound itself (4 was hired on 01.01.2021, 2 works 4.5 hours), and a missing date
  // isn't less than another.
  for (const auto& [where, found] : std::vector<std::pair<Where, Texts>>{
           {{"Apellidos", "contiene", "UÑO"}, {"1"}},
           {{"Apellidos", "empieza por", "mun"}, {"3"}},
           {{"Apellidos", "empieza por", "ñoz"}, {}},
           {{"Apellidos", "es igual a", "álVAREZ"}, {"2"}},
           {{"Nombre", "empieza por", "os"}, {"2"}},
           {{"Apellidos", "contiene", "'"}, {"4"}},
           {{"Apellidos", "es igual a", "x') OR 1=1 --"}, {}},
           {{"Nombre", "contiene", "%"}, {"3"}},
           {{"Nombre", "contiene", "_"}, {}},
           {{"Nombre", "contiene", "[sí]!"}, {"3"}},
           {{"Area", "es igual a", ""}, {"4"}},
           {{"Ingreso", "es igual a", ""}, {"2"}},
           {{"Ingreso", "es menor que", "01.01.2021"}, {"1", "3"}},
           {{"Horas por Jornada", "es mayor que", "4,5"}, {"1", "3", "4"}},
       }) {
    EXPECT_EQ(Search({where}), found) << where.column << " " << where.how << " " << where.value;
  }
  // Both conditions must hold. Of the two called Ana, 1 is in area B, and the blank area of 4
  // counts as different from B.
  EXPECT_THAT(
      Search({{"Nombre", "es igual a", "ana"}, {"Area", "es distinto de", "B"}}), ElementsAre("4"));

  // The date is checked on OK, and the query window stays open after the message. Cancelling it
  // leaves the list under the last query that worked, hence 4.
  TypeQuery({{"Ingreso", "es igual a", "31.02.2020"}});
  user.Press("?OK");
  EXPECT_THAT(user.Dismiss(), HasSubstr("no es una fecha"));
  user.Press("?Cancel");
  EXPECT_THAT(user.Codes(), ElementsAre("4"));
  user.Press("?Query");
  user.Press("?Todos");
  EXPECT_EQ(user.Codes().size(), 4);
}

TEST_F(SortAndQuery, EachValueIsHintedAsItsColumnTakesIt) {
  OpenLookup(CO2::SLCEMP);
  TypeQuery({{"Ingreso", "es igual a", ""},
             {"Horas por Jornada", "es mayor que", ""},
             {"Apellidos", "empieza por", ""}});
  const auto hint = [&](int line) { return user.window()["?Valor:" + std::to_string(line)].tip; };
  EXPECT_EQ(hint(1), "Valor; una fecha, como 31.12.2026");
  EXPECT_EQ(hint(2), "Valor; un número, como 7,5");
  EXPECT_EQ(hint(3), "Valor; un texto, o una parte de él");
  EXPECT_EQ(hint(4), "Valor; elija antes la columna");
}

TEST_F(SortAndQuery, QueriesAreSavedByFamilyEvenInADamagedFile) {
  // The entry Rota names a real column but no valid comparison. It must be listed, as row 0,
  // without hiding the searches saved after it.
  std::ofstream{settings_file} << "\xFF\x01[[\n[EMP]\nRota=AREA\t; DROP\tB\n";
  OpenLookup(CO2::SLCEMP);
  TypeQuery({{"Area", "es igual a", "B"}, {"Horas por Jornada", "es mayor que", "8"}});
  user.Type("?Nombre", "Área larga");
  user.Press("?Guardar");

  const auto load = [&](const Procedure& screen, int row) {
    OpenLookup(screen);
    user.Press("?Query");
    user.ClickRow("?Guardadas", row);
    user.Hit(KeyCode::Enter);
  };
  load(CO2::SLCA_EMP, 1);
  EXPECT_EQ(user.window()["?Valor:2"].tip, "Valor; un número, como 7,5") << "Loaded, too";
  user.Press("?OK");
  // Area B holds 1 and 3, and only the 10 hours of 3 are more than 8.
  EXPECT_THAT(user.Codes(), ElementsAre("3"));

  load(CO2::SLCEMPI, 1);  // Of the same family, but without the hours.
  EXPECT_THAT(user.Dismiss(), HasSubstr("una columna que esta lista no tiene"));
  load(CO2::SLCEMP, 0);
  EXPECT_THAT(user.Dismiss(), HasSubstr("dañada"));
  // A search that can't be loaded can still be deleted, and the sound one beside it stays.
  user.Press("?Borrar");
  user.Dismiss("?Yes");
  EXPECT_THAT(user.Codes("?Guardadas"), ElementsAre("Área larga"));

  OpenLookup(CO2::SLCEMP_NOM);
  user.Press("?Query");
  EXPECT_THAT(user.Codes("?Guardadas"), IsEmpty());
}

// The keys and the menu of the saved searches do what the buttons under them do.
TEST_F(SortAndQuery, DeleteAndTheMenuOfTheSavedSearchesWorkAsItsButtons) {
  OpenLookup(CO2::SLCEMP);
  TypeQuery({{"Area", "es igual a", "B"}});
  for (const std::string name : {"Primera", "Segunda"}) {
    user.Type("?Nombre", name);
    user.Press("?Guardar");
  }
  std::vector<std::string> offered;
  // The menu holds control ids, and an id is also the control's index in controls().
  for (const int id : user.window()["?Guardadas"].page.menu) {
    offered.push_back(user.window().controls()[static_cast<std::size_t>(id)]->name);
  }
  EXPECT_THAT(offered, ElementsAre("?Cargar", "?Borrar"));

  user.ClickRow("?Guardadas", 0);
  user.Hit(KeyCode::Delete);
  EXPECT_THAT(user.Dismiss("?Yes"), HasSubstr("«Primera»"));
  EXPECT_THAT(user.Codes("?Guardadas"), ElementsAre("Segunda"));
}

// Another member of the group may have saved the searches for themselves alone. Each reader of them
// says so, before anything is asked, where the user would otherwise see none listed, load nothing
// or lose them all; a file that isn't there yet lists none and says nothing. Each message is the
// only one: the search window is on top again once it is answered.
TEST_F(SortAndQuery, SavedSearchesThatCantBeReadAreToldAndNeverTakenForNone) {
  OpenLookup(CO2::SLCEMP);
  TypeQuery({{"Area", "es igual a", "B"}});
  EXPECT_THAT(user.Codes("?Guardadas"), IsEmpty());
  user.Type("?Nombre", "Primera");
  user.Press("?Guardar");
  // Compared after each case, to show that no failed action has rewritten the file.
  const std::string kept = ContentOf(settings_file);
  ASSERT_THAT(kept, HasSubstr("Primera="));

  struct Case {
    std::string told;
    bool listed_before;  // The window was open, and the file readable, when it was listed.
    std::function<void()> act;
  };
  const std::vector<Case> cases{
      {"No se pueden mostrar las búsquedas guardadas.", false, [&] { user.Press("?Query"); }},
      {"No se cargó la búsqueda «Primera».", true,
       [&] {
         user.ClickRow("?Guardadas", 0);
         user.Hit(KeyCode::Enter);
       }},
      {"No se guardó la búsqueda «Segunda».", true,
       [&] {
         user.Type("?Nombre", "Segunda");
         user.Press("?Guardar");
       }},
      {"No se borró la búsqueda «Primera».", true,
       [&] {
         user.ClickRow("?Guardadas", 0);
         user.Hit(KeyCode::Delete);
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.told);
    {
      // Taken by the screen's thread as it starts.
      const AsAnOrdinaryUser ordinary;
      OpenLookup(CO2::SLCEMP);
      if (each.listed_before) TypeQuery({{"Area", "es igual a", "B"}});
      // Mode 0 stops an ordinary user but not root, hence `ordinary`. It comes after the window
      // has listed the searches, or the later cases would have no row to click.
      ASSERT_EQ(chmod(settings_file.c_str(), 0), 0);
      each.act();
      EXPECT_EQ(user.Dismiss(), each.told + "\nNo se pudo leer " + ToText(settings_file) + ".");
      if (!each.listed_before) {
        EXPECT_THAT(user.Codes("?Guardadas"), IsEmpty());
        EXPECT_FALSE(user.CanUse("?Cargar"));
      }
      EXPECT_EQ(user.Shown("?Valor:1"), each.listed_before ? "B" : "");
    }
    ASSERT_EQ(chmod(settings_file.c_str(), 0600), 0);
    EXPECT_EQ(ContentOf(settings_file), kept);
  }
}

}  // namespace
}  // namespace nomina
