/*
 * Checks wording that Qt and the window system would otherwise choose themselves. One test lays
 * out a folder of known files, opens the export's file chooser and reads its cells and column
 * widths from a timer, as the click that opens the chooser doesn't return until it is closed. What
 * the timer gathers is judged after that click. The other test looks at the native title of a
 * message without a caption.
 */
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>

#include "desktop/desktop_fixture.h"
#include "platform/managers/messages.h"
#include "platform/values/path.h"

namespace nomina {
namespace {

using Words = DesktopTest;

// Whatever the system's language, which on a test machine is seldom Spanish.
TEST_F(Words, TheExportsFileChooserSpeaksSpanish) {
  std::filesystem::create_directory(folder.path() / "informes");
  std::ofstream{folder.path() / "nómina.xlsx"} << std::string(1536, 'x');
  std::ofstream{folder.path() / "grande.xlsx"}.close();
  // 12.345.678 bytes / 1.048.576 = 11,77 MiB, and the 1536 bytes above / 1024 = 1,50 KiB: both
  // sizes need the decimal comma.
  std::filesystem::resize_file(folder.path() / "grande.xlsx", 12'345'678);
  AddSampleCompany(3);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());  // Where the export proposes its file.
  Launch("CO2:BRWAGC");
  Hit(Qt::Key_X, Qt::AltModifier);

  std::map<std::string, Texts> seen;  // Each file's cells.
  std::string cut;                    // The columns too narrow for a cell.
  QTimer looking;                     // For the chooser, which waits for the user.
  looking.callOnTimeout([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // Stopped before the waits below, which run the event loop and would let the timer enter this
    // callback again.
    looking.stop();
    auto* details = dialog->findChild<QTreeView*>();
    const QAbstractItemModel& model = *details->model();
    // Qt's file model fills in from another thread, so the rows may come after the dialog does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.rowCount(details->rootIndex()) >= 3; }));
    for (int row = 0; row < model.rowCount(details->rootIndex()); ++row) {
      Texts cells;
      for (int column = 0; column < model.columnCount(details->rootIndex()); ++column) {
        cells.push_back(
            model.index(row, column, details->rootIndex()).data().toString().toStdString());
      }
      seen[cells.front()] = cells;
    }
    const auto cut_columns = [&] {
      const QAbstractItemView& view = *details;  // Where the width that a column needs is public.
      cut.clear();
      for (int column = 1; column < model.columnCount(details->rootIndex()); ++column) {
        if (details->header()->sectionSize(column) < view.sizeHintForColumn(column)) {
          cut += std::to_string(column) + " ";
        }
      }
      return cut;
    };
    // Each try starts from an empty list, so after a timeout `cut` still names the columns that
    // stayed too narrow.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cut_columns().empty(); }, 1000));
    dialog->reject();
  });
  looking.start(10);
  QTest::mouseClick(Find("?Examinar"), Qt::LeftButton);
  // Put back ahead of the assertions, since one that fails leaves the test at once.
  std::filesystem::current_path(before);

  ASSERT_TRUE(seen.contains("informes"));
  ASSERT_TRUE(seen.contains("nómina.xlsx"));
  EXPECT_EQ(seen["informes"].at(2), "Carpeta");
  EXPECT_EQ(seen["nómina.xlsx"].at(1), "1,50 KiB");
  EXPECT_EQ(seen["grande.xlsx"].at(1), "11,77 MiB");
  EXPECT_EQ(cut, "");
  const QRegularExpression when{R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d$)"};
  EXPECT_TRUE(when.match(QString::fromStdString(seen["informes"].at(3))).hasMatch())
      << seen["informes"].at(3);
}

TEST_F(Words, AMessageWithoutACaptionHasNoTitle) {
  application.Launch([] { Message("Concepto existe "); });
  const QString title = Active()->windowHandle()->title();
  // Blank once trimmed, yet not empty: the title has to be white space.
  EXPECT_EQ(title.trimmed(), "");
  EXPECT_NE(title, "") << "The window system would show the program's name in its place";
  Hit(Qt::Key_Return);
}

}  // namespace
}  // namespace nomina
