// Draws the lesson's pictures at 1x and 2x into JPEG files (the desktop) and WebP files (the browser page), the
// desktop icons, and the review sheets.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "jpeg_file.h"
#include "review.h"
#include "scene.h"
#include "webp_file.h"

namespace {

// Renders the background and riders at two scales, encodes them as JPEG and WebP, decodes both to
// compare with the drawn pixels, and writes a file once its own check has passed. Icons and review
// sheets follow if asked for; the sheets must come last because they are composed from the JPEGs
// just written to the assets directory. A failure goes through Fail, which ends the process with
// status 1 and leaves files written earlier in place.
constexpr int kQuality = 95;

[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "draw-pictures: %s\n", qPrintable(message));
  std::exit(1);
}

// Native drawing at each scale: the painter is scaled, so every edge is placed at the 2x pixel grid.
QImage Render(const scene::Drawing& drawing, QSize size, int scale) {
  QImage image(size * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  scene::Paint(painter, drawing);
  return image;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  // QSaveFile writes to a temporary file and puts it in place at commit(), so an existing picture
  // stays whole until the new bytes are complete.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    Fail(QStringLiteral("cannot write ") + path);
  }
}

// Refuses to leave a file the window would decode differently from what was drawn.
void CheckJpeg(const QString& path, const QByteArray& bytes, const QImage& drawn) {
  const std::optional<jpeg::Frame> frame = jpeg::ReadFrame(bytes);
  if (!frame || frame->marker != 0xC0 || frame->components != 3 || !frame->fullColourResolution ||
      frame->width != drawn.width() || frame->height != drawn.height()) {
    Fail(path + QStringLiteral(": not a full-colour baseline JPEG of the drawn size"));
  }
  // The header check has already matched the sizes, so source's bounds hold for both images, and
  // RGB32 on both sides lets each row be read as QRgb.
  const QImage decoded = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
  const QImage source = drawn.convertToFormat(QImage::Format_RGB32);
  double error = 0;
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    const QRgb* b = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      error += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
               std::abs(qBlue(a[x]) - qBlue(b[x]));
    }
  }
  // Mean difference per colour channel: a 50x64 picture has 3200 pixels and 9600 samples, so it
  // passes with a summed error of up to 19200.
  error /= 3.0 * source.width() * source.height();
  if (error > 2.0) Fail(path + QStringLiteral(": decodes %1 levels away from the drawing on average").arg(error));
}

// upper: a picture of the same width whose rows above scene::kRowsShared replace the drawing's own.
void WritePicture(const QString& dir, const QString& name, const scene::Drawing& drawing, QSize size,
                  const scene::Drawing* upper = nullptr) {
  for (int scale : {1, 2}) {
    QImage image = Render(drawing, size, scale);
    if (upper) {
      // Drawn alike already; copied so that no rounding of the two drawings' paths tells them apart.
      const QImage shared = Render(*upper, size, scale);
      // kRowsShared counts 1x rows, hence the scale. Copying whole rows needs equal width and
      // format: both images are RGB32 from Render, 400 bytes a row for a 50-pixel picture at 2x.
      for (int y = 0; y < scene::kRowsShared * scale; ++y) {
        std::memcpy(image.scanLine(y), shared.constScanLine(y), static_cast<std::size_t>(image.bytesPerLine()));
      }
    }
    const QByteArray bytes = jpeg::Encode(image, kQuality);
    // review::Compose looks the JPEGs up by these same suffixes, so the two must change together.
    const QString path = QDir(dir).filePath(name + (scale == 2 ? QStringLiteral("@2x.jpg") : QStringLiteral(".jpg")));
    CheckJpeg(path, bytes, image);
    WriteFile(path, bytes);
    const QByteArray web = webp::Encode(image);
    const QString webPath = QDir(dir).filePath(name + (scale == 2 ? QStringLiteral("@2x.webp") : QStringLiteral(".webp")));
    // No tolerance here, unlike the JPEG: every pixel must come back equal, so the WebP encoding
    // has to be lossless.
    if (web.isEmpty() || webp::Decode(web) != image.convertToFormat(QImage::Format_RGB32)) {
      Fail(webPath + QStringLiteral(": does not decode to the drawing"));
    }
    WriteFile(webPath, web);
  }
}

void WriteIcons(const QString& dir) {
  QDir().mkpath(dir);
  const scene::Drawing icon = scene::Icon();
  for (int size : {48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The icon is drawn in a 256-unit square, so the 48-pixel file is painted at a scale of
    // 0.1875.
    painter.scale(size / 256.0, size / 256.0);
    scene::Paint(painter, icon);
    painter.end();
    const QString path = QDir(dir).filePath(QStringLiteral("escalator-lesson-%1.png").arg(size));
    if (!image.save(path, "PNG")) Fail(QStringLiteral("cannot write ") + path);
  }
  WriteFile(QDir(dir).filePath(QStringLiteral("escalator-lesson.svg")), scene::ToSvg(icon, {256, 256}).toUtf8());
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this variable while constructing QGuiApplication, so it must be set first. A platform
  // chosen by the caller is kept; otherwise no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Draws the escalator lesson's pictures."));
  parser.addHelpOption();
  const QCommandLineOption assets(QStringLiteral("assets"), QStringLiteral("Write the JPEG and WebP pictures here."),
                                  QStringLiteral("dir"));
  const QCommandLineOption icons(QStringLiteral("icons"), QStringLiteral("Write the desktop icons here."),
                                 QStringLiteral("dir"));
  const QCommandLineOption review(QStringLiteral("review"),
                                  QStringLiteral("Compose review sheets here from the pictures in --assets."),
                                  QStringLiteral("dir"));
  parser.addOptions({assets, icons, review});
  parser.process(app);
  if (!parser.isSet(assets)) Fail(QStringLiteral("--assets is required"));

  // The label would silently fall back to another face, so insist on the one it was laid out with.
  QFont label(QStringLiteral("IPAPGothic"));
  // QFontInfo reports the face actually matched, whereas QFont::family() would only repeat the
  // request.
  if (QFontInfo(label).family() != QStringLiteral("IPAPGothic")) {
    Fail(QStringLiteral("the IPAPGothic font is missing (Debian: fonts-ipafont-gothic)"));
  }

  // This directory must already exist: only WriteIcons creates its own, and WriteFile fails
  // without one.
  const QString assetsDir = parser.value(assets);
  WritePicture(assetsDir, QStringLiteral("background"), scene::Background(), scene::kBackgroundSize);
  // Kept outside the loop because hito2 borrows its upper rows; RiderSize gives both poses 50x64.
  const scene::Drawing firstPose = scene::Rider(0);
  for (int pose = 0; pose < 6; ++pose) {
    WritePicture(assetsDir, QStringLiteral("hito%1").arg(pose), scene::Rider(pose), scene::RiderSize(pose),
                 pose == 2 ? &firstPose : nullptr);
  }
  if (parser.isSet(icons)) WriteIcons(parser.value(icons));
  if (parser.isSet(review)) {
    QString error;
    // The local option named review does not hide the namespace, as a name before :: is looked up
    // only among namespaces and types.
    if (!review::Compose(assetsDir, parser.value(review), &error)) Fail(error);
  }
  return 0;
}
