/*
 * Drives the absence-class and incapacity screens with keys and clicks, then checks what the user
 * sees and what is stored. The first two tests go in through the menu and compare list rows, one
 * of them also the audit records in AUD. The last two launch a form directly, take its layout with
 * Places, and compare it again after each choice that shows or hides a control.
 */
#include "siblings/kd80/classes.h"

#include <QRadioButton>

#include "desktop/desktop_fixture.h"
#include "host/menus.h"
#include "siblings/kd80/employees.h"

namespace nomina {
namespace {

using ClassScreens = DesktopTest;

TEST_F(ClassScreens, AnAbsenceClassGoesFromTheMenuToItsAuditPair) {
  Add({CPT::CONCEPTO, CPT::DESCRIPCION}, {{"1430", "Licencia"}, {"1440", "Sin sueldo"}});
  application.Show(MenuWindow(application));
  Hit(Qt::Key_L, Qt::AltModifier);
  Hit(Qt::Key_A);
  ASSERT_EQ(Title(), "Clases de Ausencias");

  Hit(Qt::Key_Insert);
  ASSERT_EQ(Title(), "Registro de Clases de Ausencias");
  Type("LN");
  Hit(Qt::Key_Tab);
  Type("Sin sueldo");
  Hit(Qt::Key_Tab);
  // "14" begins both codes but equals neither, so leaving the entry opens the concept list; one
  // Down then reaches 1440.
  Type("14");
  Hit(Qt::Key_Tab);
  ASSERT_EQ(Active()->objectName().toStdString(), "Co2:SlcCPT");
  Hit(Qt::Key_Down);
  Hit(Qt::Key_Return);
  ASSERT_EQ(Title(), "Registro de Clases de Ausencias");
  // The Return before this one only took the concept from the list; this one saves the form.
  Hit(Qt::Key_Return);
  EXPECT_THAT(Rows(), ElementsAre("LN|Sin sueldo|B|S|S|N|1440|D|"));

  // Bytes that no text covers stay NUL: "LN" fills 0 and 1, byte 2 stays NUL, and the next text
  // starts at 3.
  std::string after(1136, '\0');
  const std::vector<std::pair<std::size_t, std::string>> texts{
      {0, "LN"},    {3, "Sin sueldo"}, {34, "B"}, {36, "S"},
      {38, "1440"}, {43, "D"},         {45, "S"}, {65, "N"},
  };
  for (const auto& [offset, text] : texts) after.replace(offset, text.size(), text);
  // The 1136 bytes of the record are followed by 364 blanks, to the 1500 that IMAGEN holds.
  after.resize(1500, ' ');
  EXPECT_THAT(Query("SELECT ARCHIVO, ACCION, IMAGEN FROM AUD ORDER BY NUMERO"),
              ElementsAre("APT|9|" + std::string(1500, ' '), "APT|1|" + after));
}

TEST_F(ClassScreens, TheMenuOffersAllIncapacityTypesOrThoseOfAnEmployee) {
  Add(TAO::Record.fields(), {{"01", "S"}});
  Add({EMP::EMPLEADO, EMP::REL_SINDICAL}, {{"1", "SI"}});
  // Only ES shares the employee's SI, so the two menu entries give different lists.
  Add({INC::INCAPC, INC::REL_SINDICAL}, {{"EG", "NS"}, {"ES", "SI"}});
  application.Show(MenuWindow(application));
  QWidget* menus = Active();
  Hit(Qt::Key_L, Qt::AltModifier);
  Hit(Qt::Key_T);
  Hit(Qt::Key_Return);
  EXPECT_THAT(Rows(), ElementsAre(testing::StartsWith("ES|")));

  // The employee's list is still open, so the menu window has to come to the front before it can
  // take Alt+L.
  menus->activateWindow();
  Hit(Qt::Key_L, Qt::AltModifier);
  Hit(Qt::Key_I);
  EXPECT_EQ(Rows().size(), 2U);
}

// Where the window stands, and each of these controls in it.
std::vector<QRect> Places(const QWidget& window, const std::vector<const char*>& controls) {
  // The window's own rectangle comes first, so a window that moves or grows fails the comparison
  // even if its controls keep their places within it.
  std::vector<QRect> places{window.geometry()};
  for (const char* name : controls) {
    const auto* control = window.findChild<QWidget*>(name);
    places.emplace_back(control->mapTo(&window, QPoint{}), control->size());
  }
  return places;
}

TEST_F(ClassScreens, NothingMovesWhenARuleShowsAControl) {
  Add({CPT::CONCEPTO}, {{"2210"}});
  Launch("CO2:FRMCMP");
  const std::vector controls{"?CMP:TIPINT", "?CMP:VLR_I_EXC", "?CMP:CPTO_IM", "?CMP:SEGURO", "?OK"};
  const std::vector<QRect> before = Places(*Active(), controls);

  QTest::mouseClick(Find("?CMP:CPTO_I"), Qt::LeftButton);
  Type("2210");
  Hit(Qt::Key_Tab);
  // Down and Up change the choice that decides which control shows: MONEDAINT after Down, FACTOR_I
  // after Up.
  Hit(Qt::Key_Down);
  ASSERT_TRUE(Find("?CMP:MONEDAINT")->isVisible());
  EXPECT_EQ(Places(*Active(), controls), before);
  Hit(Qt::Key_Up);
  ASSERT_TRUE(Find("?CMP:FACTOR_I")->isVisible());
  EXPECT_EQ(Places(*Active(), controls), before);
}

TEST_F(ClassScreens, NothingMovesWhenTheIncapacitySalaryHidesItsAverage) {
  Launch("CO2:FRMINC");
  const std::vector controls{"?INC:PORCENT", "?INC:SAL_INC", "?CurrentTab", "?OK"};
  const std::vector<QRect> before = Places(*Active(), controls);
  ASSERT_TRUE(Find("?INC:N_DIAS")->isVisible());

  // Clicks the option with exactly this text; if none has it, nothing is clicked and the
  // visibility check after the first call fails.
  const auto choose = [](const QString& salary) {
    for (auto* option : Find("?INC:SAL_INC")->findChildren<QRadioButton*>()) {
      if (option->text() == salary) QTest::mouseClick(option, Qt::LeftButton);
    }
  };
  choose("Basico del Empleado");
  ASSERT_FALSE(Find("?INC:N_DIAS")->isVisible());
  EXPECT_EQ(Places(*Active(), controls), before);
  choose("Mes (Promedio Mes anterior)");
  ASSERT_TRUE(Find("?INC:N_DIAS")->isVisible());
  EXPECT_EQ(Places(*Active(), controls), before);
}

}  // namespace
}  // namespace nomina
