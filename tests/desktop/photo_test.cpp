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

// 40 by 50, the left half green and the right red.
constexpr char kHalvesGif[] = {
    '\x47', '\x49', '\x46', '\x38', '\x39', '\x61', '\x28', '\x00', '\x32', '\x00', '\xf0', '\x00',
    '\x00', '\xc8', '\x00', '\x00', '\x00', '\x80', '\x00', '\x21', '\xf9', '\x04', '\x00', '\x00',
    '\x00', '\x00', '\x00', '\x2c', '\x00', '\x00', '\x00', '\x00', '\x28', '\x00', '\x32', '\x00',
    '\x00', '\x02', '\x70', '\x8c', '\x8f', '\x99', '\xc0', '\xed', '\xff', '\x94', '\x94', '\xb0',
    '\xd6', '\x89', '\x8f', '\xdd', '\x2d', '\x67', '\xce', '\x79', '\x18', '\xb8', '\x89', '\x13',
    '\x69', '\x99', '\x14', '\x0a', '\xa9', '\x0a', '\xdb', '\xba', '\x08', '\x1c', '\xc9', '\x1a',
    '\xdd', '\xd9', '\x06', '\x9e', '\xeb', '\x3c', '\xa3', '\xdb', '\xfd', '\x82', '\x81', '\x1f',
    '\x80', '\x68', '\x44', '\x0e', '\x83', '\x49', '\xe6', '\xd2', '\xf7', '\xb4', '\x35', '\xa1',
    '\x3c', '\x65', '\xd5', '\x79', '\xa5', '\xe2', '\xac', '\x5b', '\x6c', '\x57', '\x4b', '\xe3',
    '\x86', '\xbd', '\x63', '\x30', '\x4c', '\x7c', '\x26', '\xa7', '\xcd', '\x2c', '\x74', '\x5b',
    '\xfd', '\x66', '\xa3', '\xdc', '\x73', '\x78', '\x5d', '\x4e', '\xa2', '\xe7', '\xed', '\x7b',
    '\x3c', '\x48', '\xff', '\xc7', '\x17', '\xe8', '\x17', '\x22', '\x58', '\x48', '\x58', '\x62',
    '\x98', '\x88', '\x98', '\xa2', '\x68', '\x51', '\x00', '\x00', '\x3b',
};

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

// A photo in each of the formats that clerks scan or take: a two-colour one is drawn as finely as
// one in full colour, fitted to its frame and in its own colours.
TEST_F(Photos, EachFormatIsDrawnFittedInItsOwnColours) {
  struct Case {
    const char* file;
    QImage::Format format;  // Invalid for the GIF, which Qt reads but doesn't write.
  };
  const std::vector<Case> cases{
      {"dos_colores.png", QImage::Format_Mono}, {"paleta.png", QImage::Format_Indexed8},
      {"color.png", QImage::Format_RGB888},     {"profunda.png", QImage::Format_RGBX64},
      {"camara.jpg", QImage::Format_RGB32},     {"animada.gif", QImage::Format_Invalid},
  };
  const QColor green{0, 128, 0};
  const QColor red{200, 0, 0};
  const QSize stored{400, 500};
  std::vector<Row> photos;
  for (const Case& each : cases) {
    photos.push_back({File(each.file)});
    if (each.format == QImage::Format_Invalid) {
      std::ofstream{File(each.file), std::ios::binary}.write(kHalvesGif, sizeof kHalvesGif);
      continue;
    }
    QImage halves{stored, QImage::Format_RGB32};
    halves.fill(red);
    for (int y = 0; y < stored.height(); ++y) {
      for (int x = 0; x < stored.width() / 2; ++x) halves.setPixelColor(x, y, green);
    }
    const bool indexed =
        each.format == QImage::Format_Mono || each.format == QImage::Format_Indexed8;
    const QImage written = indexed ? halves.convertToFormat(each.format, {green.rgb(), red.rgb()})
                                   : halves.convertToFormat(each.format);
    QImageWriter writer{QString::fromStdString(File(each.file))};
    writer.setQuality(100);
    ASSERT_TRUE(writer.write(written)) << each.file;
  }
  AddSampleCompany(static_cast<int>(cases.size()));
  AddPhotos(photos);

  Launch("CO2:SLCEMP");
  const QSize room = Find<QLabel>("?Image1")->contentsRect().size();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.file);
    const QSize size = (each.format == QImage::Format_Invalid ? QSize{40, 50} : stored)
                           .scaled(room, Qt::KeepAspectRatio);
    // Away from the seam, where a JPEG blurs, each half holds its own colour alone.
    const auto off = [](const QImage& image, QRect area, QColor wanted) {
      int count = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          const QColor got = image.pixelColor(x, y);
          count += std::abs(got.red() - wanted.red()) + std::abs(got.green() - wanted.green()) +
                       std::abs(got.blue() - wanted.blue()) >
                   48;
        }
      }
      return count;
    };
    const QRect left{0, 0, size.width() * 2 / 5, size.height()};
    const QRect right = left.translated(size.width() - left.width(), 0);
    const auto right_photo = [&] {
      const QImage image = Drawn();
      return image.size() == size && off(image, left, green) == 0 && off(image, right, red) == 0;
    };
    if (!QTest::qWaitFor(right_photo, 3000)) {
      const QImage image = Drawn();
      ADD_FAILURE() << "Drawn " << image.width() << "x" << image.height() << ", wanted "
                    << size.width() << "x" << size.height() << "; pixels off the left colour "
                    << off(image, left & image.rect(), green) << ", off the right "
                    << off(image, right & image.rect(), red);
    }
    Hit(Qt::Key_Down);
  }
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

// A photo on a share that answers slowly comes after the wait for it has ended, and is shown then.
TEST_F(Photos, APhotoThatComesLateIsShownWhenItComes) {
  AddSampleCompany(1);
  const std::string slow = File("lenta.gif");
  ASSERT_EQ(mkfifo(slow.c_str(), 0600), 0);
  AddPhotos({{slow}});
  std::jthread share{[&] {
    std::this_thread::sleep_for(std::chrono::milliseconds{2500});
    std::ofstream{slow, std::ios::binary}.write(kHalvesGif, sizeof kHalvesGif);
  }};

  Launch("CO2:SLCEMP");
  const QImage waiting = Drawn();
  ASSERT_FALSE(waiting.isNull());
  QTest::qWait(2200);
  EXPECT_EQ(Drawn(), waiting) << "The default picture, once the wait has ended";
  const auto green_left = [] {
    const QImage image = Drawn();
    if (image.isNull()) return false;
    const QColor left = image.pixelColor(image.width() / 5, image.height() / 2);
    return left.red() < 16 && std::abs(left.green() - 128) < 16 && left.blue() < 16;
  };
  EXPECT_TRUE(QTest::qWaitFor(green_left, 4000));
  Hit(Qt::Key_Escape);
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace nomina
