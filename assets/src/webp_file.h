// Writes the pictures as WebP files for the browser page, and reads them back for the checks.
#pragma once

#include <QByteArray>
#include <QImage>

namespace webp {

// Lossless: the pictures are flat colours, which WebP's lossless mode stores smaller than lossy at the same look.
[[nodiscard]] QByteArray Encode(const QImage& image);
// The decoded picture, or a null image where the bytes are no WebP stream.
[[nodiscard]] QImage Decode(const QByteArray& bytes);

}  // namespace webp
