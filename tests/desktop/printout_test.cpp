#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/desktop_fixture.h"
#include "platform/values/path.h"

namespace nomina {
namespace {

using Printouts = DesktopTest;

// The screen's thread draws the pages while the desktop paints the progress window, each in
// whichever fonts it needs.
TEST_F(Printouts, ALetterThatOnlyAFallbackFontHasIsPrintedAsTheListShowsIt) {
  AddSampleCompany(3);
  Query("UPDATE EMP SET APELLIDO = 'Nguyễn 中文' WHERE EMPLEADO = '000002'");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());  // Where the export proposes its file.
  Launch("CO2:SLCEMP");
  ASSERT_THAT(Rows(), Contains(HasSubstr("Nguyễn 中文")));
  Hit(Qt::Key_X, Qt::AltModifier);
  for (QRadioButton* format : Active()->findChildren<QRadioButton*>()) {
    if (format->text().startsWith("PRT")) QTest::mouseClick(format, Qt::LeftButton);
  }
  Hit(Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([] { return Title() == "Exportar"; }));
  Hit(Qt::Key_Return);
  std::filesystem::current_path(before);

  const std::filesystem::path read = folder.path() / "leido.txt";
  const std::string command =
      "pdftotext -raw \"" + ToText(folder.path() / "co2_SlcEMP.pdf") + "\" \"" + ToText(read) +
      "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ostringstream text;
  text << std::ifstream{read}.rdbuf();
  EXPECT_THAT(text.str(), HasSubstr("Nguyễn 中文"));
}

}  // namespace
}  // namespace nomina
