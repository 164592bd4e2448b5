// libwebp encoding and decoding of the page's pictures.
#include "webp_file.h"

#include <webp/decode.h>
#include <webp/encode.h>

namespace webp {

QByteArray Encode(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);  // bytes B, G, R, X in memory
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) return {};
  config.lossless = 1;
  config.quality = 100;  // with lossless: the most effort for the smallest file
  config.method = 6;
  config.exact = 1;
  picture.use_argb = 1;
  picture.width = rgb.width();
  picture.height = rgb.height();
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  QByteArray bytes;
  if (WebPPictureImportBGRX(&picture, rgb.constBits(), static_cast<int>(rgb.bytesPerLine())) &&
      WebPEncode(&config, &picture)) {
    bytes = QByteArray(reinterpret_cast<const char*>(writer.mem), static_cast<qsizetype>(writer.size));
  }
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  return bytes;
}

QImage Decode(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  const auto size = static_cast<size_t>(bytes.size());
  int width = 0, height = 0;
  if (!WebPGetInfo(data, size, &width, &height)) return {};
  QImage image(width, height, QImage::Format_RGB32);
  // BGRA in memory is Format_RGB32's layout; the alpha of an opaque picture is 255.
  if (!WebPDecodeBGRAInto(data, size, image.bits(), static_cast<size_t>(image.sizeInBytes()),
                          static_cast<int>(image.bytesPerLine()))) {
    return {};
  }
  return image;
}

}  // namespace webp
