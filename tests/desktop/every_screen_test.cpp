/*
 * Opens each exported screen in turn on the sample company, checks that its window needs no more
 * than 1340 by 700 pixels, a little less than the test monitor, and closes it with Escape before
 * the next is launched.
 */
#include <QWidget>

#include "desktop/desktop_fixture.h"
#include "module/qvco2.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

using EveryScreen = DesktopTest;

// With NOMINA_SCREENSHOTS naming a folder, this saves a picture of each screen there.
TEST_F(EveryScreen, OpensOnTheSampleCompanyAndFitsASmallMonitor) {
  AddSampleCompany();
  const QString pictures = qEnvironmentVariable("NOMINA_SCREENSHOTS");
  for (const QVCO2::ExportedScreen& screen : QVCO2::ExportedScreens()) {
    SCOPED_TRACE(screen.name);
    ASSERT_TRUE(LaunchOnTop(screen.name)) << Title();

    EXPECT_LE(Active()->minimumSizeHint().width(), 1340);
    EXPECT_LE(Active()->minimumSizeHint().height(), 700);
    if (!pictures.isEmpty()) {
      // A colon is not allowed in file names on every platform.
      const QString name = QString::fromStdString(Replace(screen.name, ":", "_"));
      EXPECT_TRUE(Active()->grab().save(pictures + "/" + name + ".png"));
    }
    Hit(Qt::Key_Escape);
    ASSERT_TRUE(ended);
  }
}

}  // namespace
}  // namespace nomina
