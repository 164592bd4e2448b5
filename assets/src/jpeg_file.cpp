// libjpeg encoding: Qt's own writer always halves the colour resolution, which smears the pictures' edges.
#include "jpeg_file.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace jpeg {

QByteArray Encode(const QImage& image, int quality) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr error{};
  cinfo.err = jpeg_std_error(&error);  // a failure here is a bug in this tool: libjpeg reports it and exits
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  for (int i = 0; i < cinfo.num_components; ++i) {
    cinfo.comp_info[i].h_samp_factor = 1;
    cinfo.comp_info[i].v_samp_factor = 1;
  }
  cinfo.optimize_coding = TRUE;  // smaller Huffman tables; still a baseline stream
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

std::optional<Frame> ReadFrame(const QByteArray& bytes) {
  const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return std::nullopt;
  qsizetype i = 2;
  while (i + 4 <= bytes.size()) {
    if (at(i) != 0xFF) return std::nullopt;
    const int marker = at(i + 1);
    const int length = at(i + 2) << 8 | at(i + 3);
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      if (length < 8 || i + 2 + length > bytes.size()) return std::nullopt;
      Frame f;
      f.marker = marker;
      f.height = at(i + 5) << 8 | at(i + 6);
      f.width = at(i + 7) << 8 | at(i + 8);
      f.components = at(i + 9);
      if (length < 8 + 3 * f.components) return std::nullopt;
      f.fullColourResolution = true;
      for (int c = 0; c < f.components; ++c) {
        if (at(i + 11 + 3 * c) != 0x11) f.fullColourResolution = false;  // sampling factors, h and v
      }
      return f;
    }
    if (marker == 0xDA) return std::nullopt;  // scan data before any frame header
    i += 2 + length;
  }
  return std::nullopt;
}

}  // namespace jpeg
