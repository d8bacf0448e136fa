#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>

#include "desktop/desktop_fixture.h"

namespace nomina {
namespace {

class Accessibility : public DesktopTest {
 protected:
  // What a screen reader says of the control.
  static std::string Spoken(const char* control, QAccessible::Text text = QAccessible::Name) {
    return QAccessible::queryAccessibleInterface(Find(control))->text(text).toStdString();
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
  Hit(Qt::Key_Tab);
  Hit(Qt::Key_Tab);
  Hit(Qt::Key_Down);
  EXPECT_EQ(Spoken("?FNC:FMTO_IMPR"), "Formato de Archivo :");
  EXPECT_EQ(Spoken("?FNC:FMTO_IMPR", QAccessible::Value), "PILA");
}

}  // namespace
}  // namespace nomina
