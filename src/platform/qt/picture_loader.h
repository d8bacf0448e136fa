#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nomina {

// Reads a picture and fits it on a thread of its own, so that neither a large file nor one whose
// opening blocks (a share that doesn't answer) ever holds up the desktop. A reader is waited for
// only so long, and never holds up the next request; what it reads later is still shown. Only the
// latest request is shown.
class PictureLoader {
 public:
  // Gets, on the desktop thread, the picture fitted into the room asked for, or a null image for
  // a file that can't be read, or not in time; then the picture too, should it come after all.
  // Never once the loader is gone.
  using Shown = std::function<void(const QImage&)>;

  explicit PictureLoader(Shown shown);
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;
  ~PictureLoader();

  void Load(const QString& file, QSize room);
  // What was asked for last is no longer wanted.
  void Forget();

 private:
  struct Request {
    unsigned serial;
    QString file;
    QSize room;
  };
  struct Mailbox;

  void Start(const Request& request);
  void Ended(unsigned serial, const QImage& image);

  Shown shown_;
  unsigned latest_ = 0;
  std::vector<unsigned> waited_;  // The readers that are waited for.
  std::optional<Request> next_;   // Waits for one of them.
  QObject inbox_;                 // What is posted to it goes with it.
  std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace nomina
