// Writes the pictures as baseline, full-colour-resolution JPEG files, and reads back what a file declares.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace jpeg {

// What the frame header of a JPEG stream says.
struct Frame {
  int marker = 0;  // 0xC0 baseline, 0xC2 progressive, ...
  int width = 0, height = 0, components = 0;
  bool fullColourResolution = false;  // every component sampled 1x1
};

// Baseline, three components, no chroma subsampling: the pictures are flat colours meeting at sharp edges.
[[nodiscard]] QByteArray Encode(const QImage& image, int quality);
// The first frame header, or nothing if the stream ends before one.
[[nodiscard]] std::optional<Frame> ReadFrame(const QByteArray& bytes);

}  // namespace jpeg
