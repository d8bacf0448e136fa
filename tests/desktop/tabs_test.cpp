#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <algorithm>

#include "desktop/desktop_fixture.h"

namespace nomina {
namespace {

using Tabs = DesktopTest;

QTabBar* TabBar() {
  const QList bars = QApplication::activeWindow()->findChildren<QTabBar*>();
  return bars.isEmpty() ? nullptr : bars.front();
}

void ClickTab(int tab) {
  QTabBar* bar = TabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// As a screen reader chooses a tab: through the tab's accessible action.
void PressTabFromOutside(int tab) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(TabBar());
  QAccessibleInterface* button = bar->child(tab);
  ASSERT_NE(button, nullptr);
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

bool FocusIsIn(const char* control) {
  const QWidget* widget = QApplication::activeWindow()->findChild<QWidget*>(control);
  const QWidget* focus = QApplication::focusWidget();
  return widget != nullptr && focus != nullptr && (widget == focus || widget->isAncestorOf(focus));
}

// The first cell of each row, as far as `count` rows.
Texts Codes(const Texts& rows, std::size_t count) {
  Texts codes;
  for (std::size_t i = 0; i < std::min(count, rows.size()); ++i) {
    codes.push_back(rows[i].substr(0, rows[i].find('|')));
  }
  return codes;
}

std::string Highlighted() {
  const auto* table = QApplication::activeWindow()->findChild<QTableView*>();
  const QModelIndexList rows = table->selectionModel()->selectedRows();
  return rows.size() == 1 ? rows.front().data().toString().toStdString() : "";
}

struct OrderCase {
  const char* screen;
  int tab;
  Texts first_codes;  // Of the list in that tab's order.
};

// A tab chosen by a click or by a screen reader sorts the list as Ctrl+Tab does, although Qt hands
// the focus to the new page, and to its locator, before it tells of the change.
TEST_F(Tabs, AClickedTabOrdersTheListAsCtrlTabDoes) {
  AddSampleCompany();
  const std::vector<OrderCase> cases{
      {"CO2:BRWMND", 1, {"USD", "EUR", "IPC", "COP", "DTF"}},
      {"CO2:SLCMND", 1, {"USD", "EUR", "IPC"}},
      {"CO2:SLCCPT", 3, {"1400", "2220"}},
      {"CO2:SLCEMP", 1, {"000025", "000013"}},
      {"CO2:SLCA_EMP", 1, {"000025", "000013"}},
      {"CO2:SLCEMPI", 2, {"000025", "000013"}},
      {"CO2:BRWHSL", 1, {"000001", "000002"}},
      {"CO2:BRWLGJ", 1, {"pagos", "certificado2024"}},
      {"CO2:SLGJGJGEN", 1, {"pagos", "certificado2024"}},
      {"CO2:SLCLGJCOL", 1, {"pagos", "extras"}},
      {"CO2:SLCLGJRPT", 1, {"pagos", "extras"}},
      {"CO2:BRWNGP", 1, {"02", "04"}},  // Its tabs have no locator.
  };
  for (const OrderCase& each : cases) {
    SCOPED_TRACE(each.screen);
    Launch(each.screen);
    ASSERT_TRUE(FocusIsIn("?Browse:1"));
    for (int i = 0; i < each.tab; ++i) Hit(Qt::Key_Tab, Qt::ControlModifier);
    const Texts by_key = Rows();
    EXPECT_EQ(Codes(by_key, each.first_codes.size()), each.first_codes);
    EXPECT_TRUE(FocusIsIn("?Browse:1"));
    Hit(Qt::Key_Escape);
    ASSERT_TRUE(ended);

    for (const auto choose : {ClickTab, PressTabFromOutside}) {
      Launch(each.screen);
      choose(each.tab);
      EXPECT_EQ(TabBar()->currentIndex(), each.tab);
      EXPECT_EQ(Rows(), by_key);
      EXPECT_TRUE(FocusIsIn("?Browse:1"));
      Hit(Qt::Key_Escape);
      ASSERT_TRUE(ended);
    }
  }
}

// The locator then searches the order that the list is in.
TEST_F(Tabs, AfterAClickTheLocatorSearchesTheTabsOrder) {
  AddSampleCompany();
  for (const bool by_mouse : {false, true}) {
    SCOPED_TRACE(by_mouse ? "mouse" : "keyboard");
    Launch("CO2:SLCEMP");
    if (by_mouse) {
      ClickTab(1);
    } else {
      Hit(Qt::Key_Tab, Qt::ControlModifier);
    }
    Type("GARC");
    Hit(Qt::Key_Tab);
    EXPECT_EQ(Highlighted(), "000021");
    EXPECT_EQ(Find<QLineEdit>("?EMP:APELLIDO")->text().toStdString(), "García Gómez");
    Hit(Qt::Key_Escape);
  }
}

// A tab that can't be reached, because the entry left behind refuses its value, leaves the bar and
// the page together where the focus went back to; and a later click works.
TEST_F(Tabs, ARefusedTabLeavesTheBarAndThePageTogether) {
  AddSampleCompany();
  for (const bool by_mouse : {false, true}) {
    SCOPED_TRACE(by_mouse ? "mouse" : "keyboard");
    Launch("CO2:FRMAPT");
    QTest::mouseClick(Find("?APT:CONCEPTO"), Qt::LeftButton);
    Type("NOEXISTE");
    if (by_mouse) {
      ClickTab(1);
    } else {
      Hit(Qt::Key_Tab, Qt::ControlModifier);
    }
    ASSERT_EQ(Active()->objectName().toStdString(), "Co2:SlcCPT");
    Hit(Qt::Key_Escape);
    ASSERT_EQ(Title(), "Registro de Clases de Ausencias");
    EXPECT_EQ(TabBar()->currentIndex(), 0);
    EXPECT_TRUE(Find("?APT:AUSENCIA")->isVisible());
    EXPECT_FALSE(Find("?APT:CLAUSULA")->isVisible());
    EXPECT_TRUE(FocusIsIn("?APT:CONCEPTO"));

    Hit(Qt::Key_A, Qt::ControlModifier);
    Hit(Qt::Key_Delete);
    ClickTab(1);
    EXPECT_EQ(TabBar()->currentIndex(), 1);
    EXPECT_TRUE(Find("?APT:CLAUSULA")->isVisible());
    EXPECT_TRUE(FocusIsIn("?APT:CLAUSULA"));
    ClickTab(0);
    EXPECT_TRUE(Find("?APT:AUSENCIA")->isVisible());
    Hit(Qt::Key_Escape);
    while (!ended && Active() != nullptr) Hit(Qt::Key_Escape);
  }
}

struct CompanionCase {
  const char* screen;
  const char* entry;
  const char* value;  // Typed into the entry first, so that Tab may leave it.
  const char* next;   // What Tab reaches from it.
  const char* opens;  // The title of the window that its button opens.
};

// The button beside an entry is no stop of Tab: Tab goes on to the next entry, and back. F4 presses
// the button from the entry, and so does Alt+Down, as they open a drop list.
TEST_F(Tabs, TabGoesFromEntryToEntryAndF4PressesTheButtonBeside) {
  AddSampleCompany();
  const std::vector<CompanionCase> cases{
      {"CO2:FRMMNDC", "?MNDC:FECHA", "", "?MNDC:TASA", "Calendario"},
      {"CO2:FRMMNDC", "?MNDC:DESTINO", "EUR", "?OK", "Monedas"},
      {"CO2:FRMCPC", "?CPC:FECHAINI", "", "?CPC:FECHAFIN", "Calendario"},
      {"CO2:FRMINC", "?INC:CONCEPTO", "1400", "?INC:REL_SINDICAL", "Consulta de Conceptos"},
      {"CO2:FRMAPT", "?APT:CONCEPTO", "1400", "?APT:FORMA_PAGO", "Consulta de Conceptos"},
  };
  for (const CompanionCase& each : cases) {
    SCOPED_TRACE(std::string{each.screen} + " " + each.entry);
    Launch(each.screen);
    if (Find(each.entry) == nullptr) Hit(Qt::Key_Return);  // The row that the form is opened on.
    const std::string form = Title();
    ASSERT_NE(Find(each.entry), nullptr) << form;
    QTest::mouseClick(Find(each.entry), Qt::LeftButton);
    Type(each.value);
    Hit(Qt::Key_Tab);
    EXPECT_TRUE(FocusIsIn(each.next)) << FocusName();
    Hit(Qt::Key_Backtab);
    EXPECT_TRUE(FocusIsIn(each.entry));
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F4, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_Down, Qt::KeyboardModifiers{Qt::AltModifier}}}) {
      Hit(key, modifiers);
      EXPECT_EQ(Title(), each.opens);
      Hit(Qt::Key_Escape);
      EXPECT_EQ(Title(), form);
    }
    while (!ended && Active() != nullptr) Hit(Qt::Key_Escape);
  }
}

// What is typed after Tab lands in the entry that Tab went to, and Enter saves.
TEST_F(Tabs, WhatIsTypedAfterTabLandsInTheNextEntry) {
  AddSampleCompany();
  Launch("CO2:FRMMNDC");
  Hit(Qt::Key_Return);
  ASSERT_TRUE(FocusIsIn("?MNDC:FECHA"));
  Type("15.07.2031");
  Hit(Qt::Key_Tab);
  Type("1,5");
  Hit(Qt::Key_Tab);
  Type("2");
  Hit(Qt::Key_Tab);
  ASSERT_EQ(Title(), "Registro de la Tasa de Interes");
  EXPECT_EQ(Find<QLineEdit>("?MNDC:TASA")->text().toStdString(), "1,5000000000");
  EXPECT_EQ(Find<QLineEdit>("?MNDC:TASAPROY")->text().toStdString(), "2,0000000000");
  while (!ended && Active() != nullptr) Hit(Qt::Key_Escape);

  Launch("CO2:FRMINC");
  Type("ZZ");
  Hit(Qt::Key_Tab);
  Type("Prueba");
  QTest::mouseClick(Find("?INC:CONCEPTO"), Qt::LeftButton);
  Type("1400");
  Hit(Qt::Key_Tab);
  Hit(Qt::Key_Return);
  EXPECT_TRUE(ended);
  EXPECT_THAT(
      Query("SELECT INCAPC, CONCEPTO FROM INC WHERE INCAPC = 'ZZ'"), ElementsAre("ZZ|1400"));
}

}  // namespace
}  // namespace nomina
