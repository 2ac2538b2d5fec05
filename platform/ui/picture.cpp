#include "platform/ui/picture.h"

#include <QByteArrayView>

#include "platform/files.h"

namespace platform::ui {
namespace {

// Far above any picture beside the program.
constexpr std::size_t kMaxImageBytes = 16 * 1024 * 1024;

}  // namespace

// Read by the system: a QString cannot name a path whose bytes are no UTF-8.
QImage ReadImageFile(const std::string& path) {
  std::string bytes;
  if (!platform::ReadFileBytes(path, bytes, kMaxImageBytes + 1) || bytes.size() > kMaxImageBytes) {
    return {};
  }
  return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

Picture Picture::FromFile(const std::string& path) {
  const QImage image = ReadImageFile(path);
  return Picture(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32));
}

}  // namespace platform::ui
