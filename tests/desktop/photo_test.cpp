#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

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
  // Near enough, for a JPEG.
  static bool IsGreen(const QImage& image) {
    if (image.isNull()) return false;
    const QColor middle = image.pixelColor(image.rect().center());
    return middle.red() < 16 && std::abs(middle.green() - 128) < 16 && middle.blue() < 16;
  }
  // Once the green photo has come, or what stands when it doesn't.
  static QImage GreenPhoto() {
    return QTest::qWaitFor([] { return IsGreen(Drawn()); }, 3000) ? Drawn() : QImage{};
  }
  // What stands once a file that answers has had time to be read.
  static QImage Settled() {
    QTest::qWait(200);
    return Drawn();
  }

  std::string File(const char* name) const { return ToText(folder.path() / name); }
  void AddGreenPhoto(const char* name, QSize size = {40, 50},
                     QImageIOHandler::Transformations turned = {}) const {
    QImage sound{size, QImage::Format_RGB32};
    sound.fill(Qt::darkGreen);
    QImageWriter writer{QString::fromStdString(File(name))};
    writer.setTransformation(turned);
    ASSERT_TRUE(writer.write(sound));
  }
  void AddPhotos(const std::vector<Row>& photos) {
    Add({VSV::CODIGO, VSV::VALOR}, {{"Emp:Foto", "FOTO"}});
    std::vector<Row> rows;
    for (std::size_t i = 0; i < photos.size(); ++i) {
      rows.push_back({sample::EmployeeCode(static_cast<int>(i) + 1), "FOTO", photos[i][0]});
    }
    Add({EMV::EMPLEADO, EMV::VARIABLE, EMV::VALOR}, rows);
  }
};

// A photo that is missing or can't be read shows the default picture, and never stops the list.
TEST_F(Photos, AMissingOrDamagedPhotoShowsTheDefaultPicture) {
  AddSampleCompany(3);
  std::ofstream{folder.path() / "dañada.jpg"} << "no es una imagen";
  AddGreenPhoto("buena.png");
  AddPhotos({{File("dañada.jpg")}, {File("no_existe.jpg")}, {File("buena.png")}});

  Launch("CO2:SLCEMP");
  const QImage damaged = Settled();
  Hit(Qt::Key_Down);
  const QImage missing = Settled();
  Hit(Qt::Key_Down);
  const QImage photo = GreenPhoto();

  ASSERT_FALSE(damaged.isNull());
  EXPECT_EQ(missing, damaged) << "Both show the default picture";
  EXPECT_TRUE(IsGreen(photo));
  Hit(Qt::Key_Escape);
  EXPECT_TRUE(ended);
}

// A photo from a camera comes fitted into its frame, upright, held as the camera was.
TEST_F(Photos, ALargePhotoIsReadAtTheSizeOfItsFrame) {
  AddSampleCompany(2);
  AddGreenPhoto("ancha.jpg", {4000, 3000});
  AddGreenPhoto("alta.jpg", {4000, 3000}, QImageIOHandler::TransformationRotate90);
  AddPhotos({{File("ancha.jpg")}, {File("alta.jpg")}});

  Launch("CO2:SLCEMP");
  const QSize room = Find<QLabel>("?Image1")->contentsRect().size();
  const QImage wide = GreenPhoto();
  Hit(Qt::Key_Down);
  QTest::qWait(200);
  const QImage tall = GreenPhoto();
  EXPECT_EQ(wide.size(), QSize(4000, 3000).scaled(room, Qt::KeepAspectRatio));
  EXPECT_EQ(tall.size(), QSize(3000, 4000).scaled(room, Qt::KeepAspectRatio));
}

// A photo whose opening blocks, as on a share that doesn't answer, holds up neither the window, nor
// the keys, nor the next employee's photo.
TEST_F(Photos, APhotoThatNeverComesHoldsUpNothing) {
  AddSampleCompany(3);
  const std::string blocked = File("compartida.jpg");
  ASSERT_EQ(mkfifo(blocked.c_str(), 0600), 0);
  AddGreenPhoto("buena.png");
  AddPhotos({{blocked}, {File("buena.png")}, {blocked}});
  // Opening it waits for a writer. One comes in the end, so that no reader stays behind.
  std::mutex mutex;
  std::condition_variable over;
  bool test_over = false;
  std::jthread answer{[&] {
    std::unique_lock lock{mutex};
    over.wait_for(lock, std::chrono::seconds{20}, [&] { return test_over; });
    for (int i = 0; i < 20; ++i, std::this_thread::sleep_for(std::chrono::milliseconds{50})) {
      if (const int writer = open(blocked.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
        close(writer);
    }
  }};
  QElapsedTimer clock;
  clock.start();

  Launch("CO2:SLCEMP");
  const QImage waiting = Drawn();
  Hit(Qt::Key_Down);
  const QImage photo = GreenPhoto();
  Hit(Qt::Key_Down);
  const QImage again = Drawn();
  EXPECT_LT(clock.elapsed(), 8000) << "Not held up until the file answers";

  EXPECT_THAT(Rows(), testing::Contains(HasSubstr("000003")));
  ASSERT_FALSE(waiting.isNull());
  EXPECT_TRUE(IsGreen(photo));
  EXPECT_EQ(again, waiting) << "The default picture";
  Hit(Qt::Key_Escape);
  EXPECT_TRUE(ended);
  {
    const std::scoped_lock lock{mutex};
    test_over = true;
  }
  over.notify_one();
}

}  // namespace
}  // namespace nomina
