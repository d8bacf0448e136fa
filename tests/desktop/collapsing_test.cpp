/*
 * Opens the same one-row form with different stored values and compares window heights: where the
 * values hide fields at opening, the window must come out more than 100 pixels shorter than with
 * every field shown.
 */
#include "desktop/desktop_fixture.h"
#include "siblings/kd80/certificates.h"

namespace nomina {
namespace {

using Collapsing = DesktopTest;

TEST_F(Collapsing, AWindowKeepsNoRoomForWhatItHidesAtOpening) {
  const auto height_of_row_form = [&](const char* kind, const char* output) {
    // Leaves a single row in the table, so that Return on the list opens that one.
    Query("DELETE FROM LGJ");
    Add({LGJ::INFORME, LGJ::TIPO, LGJ::OUPUT}, {{"uno", kind, output}});
    Launch("CO2:FRMCRG");
    Hit(Qt::Key_Return);
    const int height = Active()->height();
    Hit(Qt::Key_Escape);
    return height;
  };
  const int with_every_field = height_of_row_form("Columnario", "Archivo");
  EXPECT_LT(height_of_row_form("Retenciones", ""), with_every_field - 100);
  EXPECT_LT(height_of_row_form("Columnario", "Excel"), with_every_field - 100);
}

}  // namespace
}  // namespace nomina
