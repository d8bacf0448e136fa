#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <map>
#include <set>

#include "desktop/desktop_fixture.h"
#include "module/qvco2.h"
#include "platform/values/text.h"
#include "platform/window/window.h"

namespace nomina {
namespace {

class Accessibility : public DesktopTest {
 protected:
  // What a screen reader says of the control.
  static std::string Spoken(const char* control, QAccessible::Text text = QAccessible::Name) {
    return SpokenOf(Find(control), text);
  }
  static std::string SpokenList(const char* list) {
    return SpokenOf(Find(list)->findChild<QTableView*>(), QAccessible::Name);
  }
  // The lists of the window on top that more than one of them answers to.
  static std::set<std::string> SharedListNames() {
    std::map<std::string, int> named;
    for (QTableView* list : Active()->findChildren<QTableView*>()) {
      ++named[QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name).toStdString()];
    }
    std::set<std::string> shared;
    for (const auto& [name, count] : named) {
      if (count > 1) shared.insert(name);
    }
    return shared;
  }

 private:
  static std::string SpokenOf(QWidget* widget, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(widget)->text(text).toStdString();
  }
};

// As a screen reader or voice control moves the focus: through the widget's accessible action.
void FocusFromOutside(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->actionInterface(), nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
}

TEST_F(Accessibility, AFocusMovedFromOutsideTakesWhatIsTypedNext) {
  AddSampleCompany(3);
  Launch("CO2:BRWHSL");
  Hit(Qt::Key_Insert);
  Type("000001");
  Hit(Qt::Key_Tab);
  FocusFromOutside(Find("?HSL:F_AUMENTO"));
  Type("15.03.2026");
  Hit(Qt::Key_Tab);
  EXPECT_EQ(Find<QLineEdit>("?HSL:F_AUMENTO")->text().toStdString(), "15.03.2026");
}

TEST_F(Accessibility, AFocusMovedFromOutsideWaitsForWhatWasTypedToBeMended) {
  Launch("CO2:FRMCPC");
  auto* date = Find<QLineEdit>("?CPC:FECHAINI");
  QTest::mouseClick(date, Qt::LeftButton);
  Type("45.1.2026");
  FocusFromOutside(Find("?CPC:D_P"));
  const std::string box = Title();
  Hit(Qt::Key_Return);
  EXPECT_EQ(box, "Fecha Inicial") << "The date is refused";
  EXPECT_EQ(Active()->focusWidget(), date);
  EXPECT_EQ(date->text().toStdString(), "45.1.2026");
}

TEST_F(Accessibility, ADropListIsCalledByItsPrompt) {
  Launch("CO2:BRWFNC");
  Hit(Qt::Key_Insert);
  FocusFromOutside(Find("?FNC:FMTO_IMPR"));
  Hit(Qt::Key_Down);
  EXPECT_EQ(Spoken("?FNC:FMTO_IMPR"), "Formato de Archivo :");
  EXPECT_EQ(Spoken("?FNC:FMTO_IMPR", QAccessible::Value), "PILA");
}

TEST_F(Accessibility, EachCurrencyListHasANameOfItsOwn) {
  Launch("CO2:BRWMND");
  EXPECT_EQ(SpokenList("?Browse:1"), "Monedas");
  EXPECT_EQ(SpokenList("?List"), "Tasas de Cambio");
  Hit(Qt::Key_Escape);
  for (const char* select : {"CO2:SLCMND", "CO2:SLCA_MND"}) {
    Launch(select);
    EXPECT_EQ(SpokenList("?Browse:1"), "Monedas") << select;
    Hit(Qt::Key_Escape);
  }
}

TEST_F(Accessibility, EachLineOfASearchIsToldApart) {
  AddSampleCompany(3);
  Launch("CO2:SLCEMP");
  Hit(Qt::Key_B, Qt::AltModifier);
  ASSERT_EQ(Title(), "Buscar");
  std::set<std::string> names;
  for (const std::string number : {"1", "2", "3", "4", "5", "6"}) {
    for (const std::string control : {"?Columna:", "?Operador:", "?Valor:"}) {
      names.insert(Spoken((control + number).c_str()));
    }
  }
  EXPECT_EQ(names.size(), 18U);
  EXPECT_TRUE(names.contains("Valor de la condición 6"));
}

TEST_F(Accessibility, NoTwoListsOfAWindowAnswerToOneName) {
  AddSampleCompany(3);
  for (const QVCO2::ExportedScreen& screen : QVCO2::ExportedScreens()) {
    SCOPED_TRACE(screen.name);
    ASSERT_TRUE(LaunchOnTop(screen.name)) << Title();
    EXPECT_THAT(SharedListNames(), IsEmpty());
    Hit(Qt::Key_Escape);
  }
  Launch("CO2:SLCEMP");
  Hit(Qt::Key_B, Qt::AltModifier);
  ASSERT_EQ(Title(), "Buscar");
  EXPECT_EQ(SpokenList("?Guardadas"), "Búsquedas guardadas");
}

TEST_F(Accessibility, ASearchValueIsDescribedAsItsColumnTakesIt) {
  AddSampleCompany(3);
  Launch("CO2:SLCEMP");
  Hit(Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(Spoken("?Valor:1", QAccessible::Description), "Valor; elija antes la columna");
  FocusFromOutside(Find("?Columna:1"));
  Hit(Qt::Key_Down);
  ASSERT_EQ(Spoken("?Columna:1", QAccessible::Value), "Empleado");
  EXPECT_EQ(Spoken("?Valor:1", QAccessible::Description), "Valor; un texto, o una parte de él");
}

// What a screen reader is told when a row of tabs brings another to the front: the tab bar's own
// event names it by its index in the bar. Qt sends it only while one listens, which no test can.
std::string ToldOfTabInFront(QTabBar* bar) {
  QAccessibleEvent chosen{bar, QAccessible::Selection};
  chosen.setChild(bar->currentIndex());
  QAccessibleInterface* told = chosen.accessibleInterface();
  const bool tab = told != nullptr && told->role() == QAccessible::PageTab;
  return tab ? told->text(QAccessible::Name).toStdString() : "";
}

// The security dialog shows its table settings only where the screen writes a table: that tab is
// offered as invisible, and pressed, stays behind.
TEST_F(Accessibility, OnlyTheTabsThatAreShownAreOfferedAsShowing) {
  const struct {
    const char* screen;
    std::vector<std::string> tabs;
  } kCases[] = {
      {"CO2:BRWTMT", {"Derechos", "Controles", "Tablas", "Ayuda"}},
      {"CO2:SLCMND", {"Derechos", "Controles", "Ayuda"}},
  };
  for (const auto& [screen, tabs] : kCases) {
    SCOPED_TRACE(screen);
    Launch(screen);
    Hit(Qt::Key_F12, Qt::AltModifier);
    QTest::mouseClick(Find("?Yes"), Qt::LeftButton);
    auto* bar = Active()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr) << Title();
    QAccessibleInterface* offered = QAccessible::queryAccessibleInterface(bar);
    std::vector<std::string> names;
    for (int i = 0; i < offered->childCount(); ++i) {
      QAccessibleInterface* tab = offered->child(i);
      EXPECT_EQ(offered->indexOfChild(tab), i);
      EXPECT_EQ(tab->state().invisible, !bar->isTabVisible(i)) << i;
      if (tab->state().invisible) {
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_NE(bar->currentIndex(), i);
      } else {
        names.push_back(tab->text(QAccessible::Name).toStdString());
      }
    }
    EXPECT_EQ(names, tabs);

    // Pressed from outside, the last one comes to the front.
    QAccessibleInterface* last = offered->child(offered->childCount() - 1);
    last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(bar->tabText(bar->currentIndex()).remove('&').toStdString(), "Ayuda");
    EXPECT_EQ(ToldOfTabInFront(bar), "Ayuda") << "past the hidden one";
    Hit(Qt::Key_Escape);
    Hit(Qt::Key_Escape);
  }
}

// What a screen reader calls the widget, as a listener hears it: "Descripción :" is "descripción".
std::string HeardName(QWidget* widget) {
  QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).trimmed();
  while (name.endsWith(u':')) name = name.chopped(1).trimmed();
  return name.toCaseFolded().toStdString();
}

// What the clerk can use there: shown, enabled, not read-only, and for a row of tabs, more than
// one.
bool Usable(const QWidget& control, const QWidget& window) {
  if (!control.isVisibleTo(&window) || !control.isEnabled()) return false;
  if (const auto* sheet = qobject_cast<const QTabWidget*>(&control)) {
    int shown = 0;
    for (int i = 0; i < sheet->count(); ++i) shown += sheet->isTabVisible(i) ? 1 : 0;
    return shown > 1;
  }
  if (control.focusPolicy() == Qt::NoFocus) {  // A list or an option group takes it in a part.
    return std::ranges::any_of(control.findChildren<const QWidget*>(), [&](const QWidget* part) {
      return part->focusPolicy() != Qt::NoFocus &&
             ControlOf(part) == control.objectName().toStdString();
    });
  }
  if (const auto* entry = qobject_cast<const QLineEdit*>(&control)) return !entry->isReadOnly();
  return true;
}

// Tab goes once round what can be used, Shift+Tab the same way back; the only usable controls that
// it passes by are the buttons beside entries, whose tips name the key that presses them instead.
// Each of those controls, and what the focus stands on in it, has a name of its own.
TEST_F(Accessibility, TabGoesRoundEveryUsableControlOfEveryScreen) {
  AddSampleCompany(3);
  for (const QVCO2::ExportedScreen& screen : QVCO2::ExportedScreens()) {
    SCOPED_TRACE(screen.name);
    ASSERT_TRUE(LaunchOnTop(screen.name)) << Title();
    QWidget* window = Active();
    std::vector<std::string> stops{FocusName()};
    // Each name that is heard there, and the first control that answers to it.
    std::map<std::string, std::string> spoken{{HeardName(QApplication::focusWidget()), stops[0]}};
    for (int i = 0; i < 60; ++i) {
      Hit(Qt::Key_Tab);
      ASSERT_EQ(Active(), window) << "Tab from " << stops.back() << " opened " << Title();
      if (FocusName() == stops.front()) break;
      stops.push_back(FocusName());
      const auto [first, added] =
          spoken.try_emplace(HeardName(QApplication::focusWidget()), stops.back());
      EXPECT_TRUE(added) << stops.back() << " answers to \"" << first->first << "\" as "
                         << first->second << " does";
    }
    EXPECT_FALSE(spoken.contains("")) << spoken[""] << " has no name";
    std::vector<std::string> back;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      Hit(Qt::Key_Backtab);
      back.push_back(FocusName());
    }
    std::ranges::reverse(back);
    EXPECT_EQ(back, stops);

    for (QWidget* widget : window->findChildren<QWidget*>()) {
      const std::string name = widget->objectName().toStdString();
      if (!name.starts_with('?')) continue;
      const bool stop = std::ranges::find(stops, name) != stops.end();
      EXPECT_TRUE(!stop || Usable(*widget, *window)) << name;
      if (stop || !Usable(*widget, *window)) continue;
      EXPECT_TRUE(
          qobject_cast<QPushButton*>(widget) != nullptr && widget->toolTip().endsWith(" (F4)"))
          << name << " is passed by; its tip: " << widget->toolTip().toStdString();
      const auto [first, added] = spoken.try_emplace(HeardName(widget), name);
      EXPECT_TRUE(added) << name << " answers to \"" << first->first << "\" as " << first->second
                         << " does";
    }
    while (!ended && Active() != nullptr) Hit(Qt::Key_Escape);
  }
}

// What Qt's accessibility warns of while it lasts is kept.
class AccessibilityWarnings {
 public:
  AccessibilityWarnings() {
    previous_ = qInstallMessageHandler(Keep);
    kept_ = &kept;
  }
  ~AccessibilityWarnings() {
    qInstallMessageHandler(previous_);
    kept_ = nullptr;
  }
  AccessibilityWarnings(const AccessibilityWarnings&) = delete;
  AccessibilityWarnings& operator=(const AccessibilityWarnings&) = delete;

  std::vector<std::string> kept;

 private:
  static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool of_accessibility =
        context.category != nullptr && std::string_view{context.category}.starts_with("qt.access");
    if (of_accessibility || text.contains("accessible", Qt::CaseInsensitive)) {
      kept_->push_back(text.toStdString());
    } else {
      previous_(type, context, text);
    }
  }

  static inline std::vector<std::string>* kept_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
};

// How many of the controls that a screen reader offers in the window answer to each name, as a
// listener hears it. The cells and headings of a list, the tabs of a row of them and the items of a
// drop list are parts of what holds them.
void CountNames(QAccessibleInterface& at, std::map<std::string, int>& heard) {
  if (at.state().invisible) return;
  switch (at.role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::Table:
    case QAccessible::PageTabList: {
      QString name = at.text(QAccessible::Name).trimmed();
      while (name.endsWith(u':')) name = name.chopped(1).trimmed();
      ++heard[name.toCaseFolded().toStdString()];
      return;
    }
    default: break;
  }
  for (int i = 0; i < at.childCount(); ++i) {
    if (QAccessibleInterface* child = at.child(i)) CountNames(*child, heard);
  }
}

// Each control of each window, on each of its tabs, answers to a name of its own; as the tabs
// change, a screen reader is told of the tab that comes to the front, and Qt warns of nothing.
TEST_F(Accessibility, EveryControlOfEveryScreenHasANameOfItsOwnOnEveryTab) {
  AddSampleCompany(3);
  AccessibilityWarnings warnings;
  for (const QVCO2::ExportedScreen& screen : QVCO2::ExportedScreens()) {
    SCOPED_TRACE(screen.name);
    ASSERT_TRUE(LaunchOnTop(screen.name)) << Title();
    QWidget* window = Active();
    int tabs = 1;
    for (const QTabBar* bar : window->findChildren<QTabBar*>()) tabs = std::max(tabs, bar->count());
    for (int tab = 0; tab < tabs; ++tab) {
      std::map<std::string, int> heard;
      CountNames(*QAccessible::queryAccessibleInterface(window), heard);
      for (const auto& [name, count] : heard) {
        EXPECT_EQ(count, 1) << "\"" << name << "\" on tab " << tab;
      }
      for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        EXPECT_EQ(
            ToldOfTabInFront(bar), WithoutMarks(bar->tabText(bar->currentIndex()).toStdString()));
      }
      Hit(Qt::Key_Tab, Qt::ControlModifier);
    }
    while (!ended && Active() != nullptr) Hit(Qt::Key_Escape);
    EXPECT_THAT(std::exchange(warnings.kept, {}), IsEmpty());
  }
}

}  // namespace
}  // namespace nomina
