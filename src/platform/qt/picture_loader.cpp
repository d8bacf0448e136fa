#include "platform/qt/picture_loader.h"

#include <QImageReader>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace nomina {
namespace {

constexpr int kPatienceMs = 2000;
// One more than a reader that doesn't answer, so that the next photo needn't wait for its time.
constexpr std::size_t kReadersAtOnce = 2;
// Readers left behind in files that never answer stay until their files do; past so many in the
// whole program, no more are started.
constexpr int kMostReaders = 16;
std::atomic<int> readers{0};

// Scaled in its own format, a picture of one bit a pixel is dithered to black and white: only the
// full colours blend its pixels.
QImage Fitted(QImage image, QSize room) {
  const QSize fitted = image.size().scaled(room, Qt::KeepAspectRatio);
  if (fitted.isEmpty()) return {};
  if (image.size() == fitted) return image;
  if (image.depth() < 32) {
    image = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  }
  return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Whether the reader may decode the picture at the size shown: only where it says before reading
// how large it is and that it has a byte or more a pixel, for it would scale a one-bit picture in
// one bit.
bool ScalesWell(const QImageReader& reader) {
  const QImage::Format format = reader.imageFormat();
  return reader.size().isValid() && format != QImage::Format_Invalid &&
         QImage::toPixelFormat(format).bitsPerPixel() >= 8 &&
         reader.supportsOption(QImageIOHandler::ScaledSize);
}

// Decoded at the size shown where the reader can, which for a photo from a camera is a small part
// of the work; whatever it decodes is then fitted, so that every picture that can be read fills
// its frame.
QImage Read(const QString& file, QSize room) {
  QImageReader reader{file};
  reader.setAutoTransform(true);
  if (ScalesWell(reader)) {
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize fitted =
        (turned ? reader.size().transposed() : reader.size()).scaled(room, Qt::KeepAspectRatio);
    if (fitted.isEmpty()) return {};
    reader.setScaledSize(turned ? fitted.transposed() : fitted);
  }
  const QImage image = reader.read();
  return image.isNull() ? image : Fitted(image, room);
}

}  // namespace

// What a reader may still reach once its loader is gone.
struct PictureLoader::Mailbox {
  explicit Mailbox(PictureLoader* loader) : loader{loader} {}

  std::mutex mutex;
  PictureLoader* loader;  // Null once it is gone.
};

PictureLoader::PictureLoader(Shown shown)
    : shown_{std::move(shown)}, mailbox_{std::make_shared<Mailbox>(this)} {}

PictureLoader::~PictureLoader() {
  const std::scoped_lock no_reader_posts{mailbox_->mutex};
  mailbox_->loader = nullptr;
}

void PictureLoader::Load(const QString& file, QSize room) {
  Request request{.serial = ++latest_, .file = file, .room = room};
  if (waited_.size() < kReadersAtOnce) {
    Start(request);
  } else {
    next_ = std::move(request);
  }
}

void PictureLoader::Forget() {
  ++latest_;
  next_.reset();
}

void PictureLoader::Start(const Request& request) {
  if (readers >= kMostReaders) return shown_({});
  const auto read = [mailbox = mailbox_, request] {
    const QImage image = Read(request.file, request.room);
    --readers;
    const std::scoped_lock loader_stays{mailbox->mutex};
    PictureLoader* loader = mailbox->loader;
    if (loader == nullptr) return;
    QMetaObject::invokeMethod(
        &loader->inbox_, [loader, serial = request.serial, image] { loader->Ended(serial, image); },
        Qt::QueuedConnection);
  };
  ++readers;
  try {
    std::thread{read}.detach();
  } catch (const std::system_error&) {
    --readers;
    return shown_({});
  }
  waited_.push_back(request.serial);
  QTimer::singleShot(kPatienceMs, &inbox_, [this, serial = request.serial] { Ended(serial, {}); });
}

// Whichever comes first, the reader or the end of its time, ends the wait for it. A photo that
// comes after that, from a slow share, is still shown if it is still the one wanted: the wait ends
// only so that the next request needn't stand behind it.
void PictureLoader::Ended(unsigned serial, const QImage& image) {
  const bool waited = std::erase(waited_, serial) > 0;
  if (serial == latest_ && (waited || !image.isNull())) shown_(image);
  if (waited && next_) Start(*std::exchange(next_, std::nullopt));
}

}  // namespace nomina
