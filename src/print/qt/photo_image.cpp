#include "print/qt/photo_image.h"

#include <QImageReader>
#include <algorithm>

namespace {

// The reader's limit while a photo is read whole: 1 GB holds a 16,000 x
// 16,000 picture, far beyond any camera's.
constexpr int kPhotoAllocationMegabytes = 1024;

bool Turned(const QImageReader& reader) {
  return reader.transformation() & QImageIOHandler::TransformationRotate90;
}

}  // namespace

QSize PhotoSize(const QString& file) {
  QImageReader reader(file);
  reader.setAutoTransform(true);
  const QSize stored = reader.size();
  if (stored.isEmpty()) return QSize();
  return Turned(reader) ? stored.transposed() : stored;
}

QImage ReadPhoto(const QString& file, QSize bound) {
  QImageReader reader(file);
  reader.setAutoTransform(true);
  const QSize stored = reader.size();
  if (stored.isEmpty() || bound.isEmpty()) return QImage();
  // The scaled size is of the picture as stored, before it is turned.
  const QSize storedBound = Turned(reader) ? bound.transposed() : bound;
  const bool larger =
      stored.width() > storedBound.width() || stored.height() > storedBound.height();
  // A JPEG decodes at the smaller size; other formats are read whole.
  if (larger && reader.supportsOption(QImageIOHandler::ScaledSize))
    reader.setScaledSize(stored.scaled(storedBound, Qt::KeepAspectRatio).expandedTo({1, 1}));
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(std::max(limit, kPhotoAllocationMegabytes));
  QImage image = reader.read();
  QImageReader::setAllocationLimit(limit);
  return image;
}
