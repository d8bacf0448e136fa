#include <QImage>
#include <QLabel>
#include <fstream>

#include "desktop/desktop_fixture.h"
#include "platform/values/path.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/services.h"

namespace nomina {
namespace {

class Photos : public DesktopTest {
 protected:
  static QImage Drawn() {
    const auto* image = Find<QLabel>("?Image1");
    return image == nullptr ? QImage{} : image->pixmap().toImage();
  }
};

// A photo that is missing or can't be read shows the default picture, and never stops the list.
TEST_F(Photos, AMissingOrDamagedPhotoShowsTheDefaultPicture) {
  AddSampleCompany(3);
  const auto file = [&](const char* name) { return ToText(folder.path() / name); };
  std::ofstream{folder.path() / "dañada.jpg"} << "no es una imagen";
  QImage sound{40, 50, QImage::Format_RGB32};
  sound.fill(Qt::darkGreen);
  ASSERT_TRUE(sound.save(QString::fromStdString(file("buena.png"))));
  Add({VSV::CODIGO, VSV::VALOR}, {{"Emp:Foto", "FOTO"}});
  Add({EMV::EMPLEADO, EMV::VARIABLE, EMV::VALOR},
      {{"000001", "FOTO", file("dañada.jpg")},
       {"000002", "FOTO", file("no_existe.jpg")},
       {"000003", "FOTO", file("buena.png")}});

  Launch("CO2:SLCEMP");
  const QImage damaged = Drawn();
  Hit(Qt::Key_Down);
  const QImage missing = Drawn();
  Hit(Qt::Key_Down);
  const QImage photo = Drawn();

  ASSERT_FALSE(damaged.isNull());
  EXPECT_EQ(missing, damaged) << "Both show the default picture";
  EXPECT_NE(photo, damaged);
  EXPECT_EQ(photo.pixelColor(photo.rect().center()), QColor{Qt::darkGreen});
  Hit(Qt::Key_Escape);
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace nomina
