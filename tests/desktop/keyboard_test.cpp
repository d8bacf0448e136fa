/*
 * Plays user sessions against real windows, by keys and mouse: rows are entered, changed and
 * deleted, lists widened, dates picked and long texts pasted. The tests then check what the
 * widgets show or what the tables hold. Keys sent with Hit() and Type() follow the active window,
 * whereas the QTest calls name the widget that gets them, which lets one test type ahead of a
 * change of window.
 */
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include "desktop/desktop_fixture.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/classes.h"

namespace nomina {
namespace {

using Keyboard = DesktopTest;

// An image of TMT as the audit trail holds it.
std::string Image(std::string code, std::string reason) {
  // Growing a string this way pads it with zero bytes, not spaces: a two-letter code is followed
  // by one zero.
  code.resize(3);
  reason.resize(121);
  // The two fields take 3 + 121 = 124 bytes, and spaces fill the image up to 1500.
  return code + reason + std::string(1500 - 124, ' ');
}

TEST_F(Keyboard, AReasonIsInsertedChangedAndDeletedWithItsAuditPairs) {
  Launch("CO2:BRWTMT");
  Hit(Qt::Key_Insert);
  EXPECT_EQ(Find("?TMT:MOTIVO")->accessibleName().toStdString(), "Descripcion :");
  // The code has room for two characters, so the "x" is dropped and the row reads "Ñ1".
  Type("Ñ1x");
  Hit(Qt::Key_Tab);
  Type("Año");
  Hit(Qt::Key_Return);
  EXPECT_THAT(Rows(), ElementsAre("Ñ1|Año"));

  Hit(Qt::Key_C, Qt::AltModifier);
  Hit(Qt::Key_Tab);
  Type("Promoción");
  Hit(Qt::Key_Return);
  EXPECT_THAT(Rows(), ElementsAre("Ñ1|Promoción"));

  Hit(Qt::Key_Delete);
  Hit(Qt::Key_Return);
  EXPECT_EQ(Rows().size(), 1U) << "The default answer keeps the row";
  Hit(Qt::Key_Delete);
  Hit(Qt::Key_S, Qt::AltModifier);
  EXPECT_THAT(Rows(), IsEmpty());
  Hit(Qt::Key_Escape);
  EXPECT_TRUE(ended);

  // One byte per letter, as in Latin-1, not UTF-8: \321 is Ñ, \361 is ñ and \363 is ó.
  const std::string first = Image(
      "\321"
      "1",
      "A\361o");
  const std::string second = Image(
      "\321"
      "1",
      "Promoci\363n");
  // Each action leaves a pair, a 9 with the row as it was and then the action's own code: 1 with
  // the new row, 2 with the changed one, 3 with the deleted one. An insertion has no earlier row,
  // so its 9 is blank. The deletion that was declined leaves nothing.
  EXPECT_THAT(Query("SELECT ACCION, IMAGEN FROM AUD ORDER BY NUMERO"),
              ElementsAre("9|" + std::string(1500, ' '), "1|" + first, "9|" + first, "2|" + second,
                          "9|" + second, "3|" + second));
}

TEST_F(Keyboard, KeysTypedAheadReachTheWindowThatOpensOrComesBack) {
  Launch("CO2:BRWTMT");
  QWidget* list = Active()->focusWidget();
  // All these keys are sent to the list, though Insert opens a form: "07" must still end up in the
  // form's code. In the same way, the Escape sent to the entry after Return must reach the list
  // and end the screen.
  QTest::keyClick(list, Qt::Key_Insert);
  QTest::keyClicks(list, "07");
  QWidget* entry = Active()->focusWidget();
  QTest::keyClick(entry, Qt::Key_Return);
  QTest::keyClick(entry, Qt::Key_Escape);
  EXPECT_TRUE(ended);
  EXPECT_THAT(Query("SELECT COD_MOTIVO FROM TMT"), ElementsAre("07"));
}

TEST_F(Keyboard, TheListGrowsWithItsWindowAndTakesTheMouse) {
  // Fifty codes, 10 to 59, are more than a page shows, so a taller window has further rows to
  // draw.
  for (int code = 10; code < 60; ++code) Add({TMT::COD_MOTIVO}, {{code}});
  Launch("CO2:BRWTMT");
  const std::size_t before = Rows().size();
  Active()->resize(Active()->width(), Active()->height() + 150);
  EXPECT_GT(Rows().size(), before);

  const auto* table = Find("?Browse:1")->findChild<QTableView*>();
  // Rows count from 0, so index 2 is the third code, 12, which the form must then show.
  const QPoint third = table->visualRect(table->model()->index(2, 0)).center();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, third);
  EXPECT_EQ(Find<QLineEdit>("?TMT:COD_MOTIVO")->text().toStdString(), "12");
  QTest::mouseClick(Find("?TMT:MOTIVO"), Qt::LeftButton);
  Type("x");
  QTest::mouseClick(Find("?OK"), Qt::LeftButton);
  EXPECT_EQ(Rows().at(2), "12|x");
}

TEST_F(Keyboard, SpareWidthGoesToTheLongestTextUntilTheUserSetsAColumn) {
  Launch("CO2:BRWAGR_EMP");
  const auto* table = Find("?List:2")->findChild<QTableView*>();
  const auto widen_window = [] {
    Active()->resize(Active()->width() + 100, Active()->height());
    // Called only because it pumps events, so that the columns have their new widths when they are
    // read.
    Rows();
  };
  const int code = table->columnWidth(0);
  const int name = table->columnWidth(1);
  widen_window();
  EXPECT_EQ(table->columnWidth(0), code);
  EXPECT_EQ(table->columnWidth(1), name + 100);

  QWidget* header = table->horizontalHeader()->viewport();
  // Drags the border between the first two columns: pressed one pixel inside the first and
  // released 30 further right, which makes it 30 wider.
  QTest::mousePress(header, Qt::LeftButton, {}, {code - 1, 5});
  QTest::mouseMove(header, {code + 29, 5});
  QTest::mouseRelease(header, Qt::LeftButton, {}, {code + 29, 5});
  widen_window();
  EXPECT_EQ(table->columnWidth(0), code + 30);
}

TEST_F(Keyboard, ClickingIntoANumberAndTypingReplacesIt) {
  Launch("CO2:FRMCPC");
  auto* days = Find<QLineEdit>("?CPC:D_P");
  // A click near the left edge, inside the box, must not leave the cursor among the old digits, or
  // "24" would be mixed with them.
  QTest::mouseClick(days, Qt::LeftButton, {}, {4, 8});
  Type("24");
  Hit(Qt::Key_Tab);
  EXPECT_EQ(days->text().toStdString(), "24,00");
}

TEST_F(Keyboard, TheDatePickerReplacesABadDateAndTakesATypedYear) {
  Launch("CO2:FRMCPC");
  auto* date = Find<QLineEdit>("?CPC:FECHAINI");
  QTest::mouseClick(date, Qt::LeftButton);
  Type("1.1.26");
  QTest::mouseClick(Find("?Button4"), Qt::LeftButton);
  QTest::mouseClick(Find("qt_calendar_yearbutton"), Qt::LeftButton);
  // Selects the year that is shown, so that the typed one replaces it.
  Hit(Qt::Key_A, Qt::ControlModifier);
  Type("1998");
  Hit(Qt::Key_Return);  // Takes the year, and leaves the day to be chosen.
  ASSERT_EQ(Title(), "Calendario");
  Hit(Qt::Key_Return);
  EXPECT_EQ(Title(), "Registro del Calendario Contable");
  EXPECT_THAT(date->text().toStdString(), testing::EndsWith(".1998"));
}

TEST_F(Keyboard, APasteLosesWhatGoesBeyondItsEntryAndTheUserIsTold) {
  QGuiApplication::clipboard()->setText(QString(10'000, 'x'));
  Launch("CO2:BRWTMT");
  Hit(Qt::Key_Insert);
  Type("01");
  Hit(Qt::Key_Tab);
  Type("ab");
  Hit(Qt::Key_Home);
  Hit(Qt::Key_V, Qt::ControlModifier);
  // The paste goes in before "ab", which already takes 2 of the 120 places: 118 letters fit, and
  // 10,000 - 118 = 9882 are reported as left over.
  EXPECT_EQ(Find<QLineEdit>("?TMT:MOTIVO")->text(), QString(118, 'x') + "ab");
  EXPECT_TRUE(Says("Descripcion: caben 120 caracteres; sobraban 9882."));
  Hit(Qt::Key_Return);
  EXPECT_THAT(EngineQuery("SELECT LENGTH(MOTIVO) FROM TMT"), ElementsAre("120"));

  Add({APT::AUSENCIA}, {{"FI"}});
  Launch("CO2:BRWAPT");
  Hit(Qt::Key_Return);
  Hit(Qt::Key_Tab, Qt::ControlModifier);
  auto* clause = Find<QPlainTextEdit>("?APT:CLAUSULA");
  // A text box gets its mouse events through its viewport, not on the box itself.
  QTest::mouseClick(clause->viewport(), Qt::LeftButton);
  Hit(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(clause->toPlainText().size(), 1000);
  EXPECT_TRUE(Says("Clausula: caben 1000 caracteres; sobraban 9000."));
}

TEST_F(Keyboard, TheProgramEndsCleanlyWithScreensOpen) {
  Launch("CO2:BRWTMT");
  // Leaves two screens open, with an unsaved entry on top, for the program to close.
  Launch("CO2:BRWTMT");
  Hit(Qt::Key_Insert);
  Type("01");
  // Quit() comes before Run(), so Run() must return by itself with the windows gone, and the
  // half-typed "01" must not be saved.
  application.Quit();
  application.Run();
  EXPECT_EQ(Active(), nullptr);
  EXPECT_THAT(Query("SELECT * FROM TMT"), IsEmpty());
}

}  // namespace
}  // namespace nomina
