// The window on a screen with more device pixels per pixel (QT_SCALE_FACTOR): the same logical
// layout, the rider and lines at their places, and the pictures drawn from their 2x versions.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"
#include "tests/support/scripted_toolkit.h"
#include "frontends/qt/lesson_window.h"

namespace {

using testing_support::ScriptedToolkit;

qreal Ratio() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

class ScaledScreen : public testing::Test {
 protected:
  ScaledScreen() {
    window.Open();
    QApplication::processEvents();
    shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The grabbed pixel at a logical place.
  QRgb At(qreal x, qreal y) const {
    return shot.pixel(static_cast<int>(std::floor(x * Ratio())), static_cast<int>(std::floor(y * Ratio())));
  }

  ScriptedToolkit toolkit;
  Form1 form{toolkit};
  binding::LessonWindow window{form, toolkit};
  QImage shot;
};

TEST_F(ScaledScreen, KeepsItsLogicalLayoutAtMoreDevicePixels) {
  ASSERT_GT(Ratio(), 1.0);
  EXPECT_EQ(window.size(), QSize(800, 479));
  EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), Ratio());
  EXPECT_EQ(shot.size(), QSize(qRound(800 * Ratio()), qRound(479 * Ratio())));
  EXPECT_EQ(window.WidgetOf(form.Cmd終了)->geometry(), QRect(720, 432, 73, 41));
}

TEST_F(ScaledScreen, LinesStayAtTheirPlacesAndThickness) {
  EXPECT_EQ(QColor(At(676, 432)), QColor(255, 0, 255));
  EXPECT_EQ(QColor(At(676, 429.7)), QColor(255, 0, 255));  // 5 pixels thick: 429.5 to 434.5
  EXPECT_EQ(QColor(At(676, 434.3)), QColor(255, 0, 255));
  EXPECT_NE(QColor(At(676, 429.3)), QColor(255, 0, 255));
  EXPECT_NE(QColor(At(676, 434.7)), QColor(255, 0, 255));
  EXPECT_EQ(QColor(At(648.2, 432)), QColor(255, 0, 255));  // flat ends at 648 and 704
  EXPECT_NE(QColor(At(647.8, 432)), QColor(255, 0, 255));
  EXPECT_NE(QColor(At(704.2, 432)), QColor(255, 0, 255));
  EXPECT_EQ(QColor(At(676, 448)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(At(676, 464)), QColor(0, 255, 255));
}

// The background as the window would show it on this screen if drawn from the given picture file.
QImage BackgroundFrom(const QString& file, qreal pictureRatio, QSize deviceSize) {
  QPixmap picture(file);
  picture.setDevicePixelRatio(pictureRatio);
  QImage image(deviceSize, QImage::Format_RGB32);
  image.setDevicePixelRatio(Ratio());
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QPointF(0, 0), picture);
  return image;
}

// Device pixels of a logical rectangle where the two images differ by more than a JPEG's noise in a channel.
int PixelsApart(const QImage& a, const QImage& b, QRect logical) {
  const QRect r(QPoint(qFloor(logical.left() * Ratio()), qFloor(logical.top() * Ratio())),
                QPoint(qFloor(logical.right() * Ratio()), qFloor(logical.bottom() * Ratio())));
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      n += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 24;
    }
  return n;
}

// Above ratio 1 (these screens are at 1.25, 1.5 and 2) the 2x pictures are drawn reduced, which keeps the
// edges of the escalator, the arrow and its label sharp; the 1x ones enlarged would blur them. The scene right
// of the rider is compared with both drawings: it must be the one from the 2x file.
TEST_F(ScaledScreen, PicturesAreDrawnReducedFromTheirSharpVersions) {
  const QRect scene(300, 60, 500, 357);  // no control and no rider at rest
  const int from2x = PixelsApart(shot, BackgroundFrom(QStringLiteral(":/assets/background@2x.jpg"), 2.0, shot.size()), scene);
  const int from1x = PixelsApart(shot, BackgroundFrom(QStringLiteral(":/assets/background.jpg"), 1.0, shot.size()), scene);
  EXPECT_LE(from2x, 10) << "pixels apart from the drawing from 1x: " << from1x;
  EXPECT_GE(from1x, 500) << "the two drawings are too alike here to tell the pictures apart";
}

// At ratio 2 the pictures land one to one on device pixels: the grab equals the 2x files exactly.
TEST_F(ScaledScreen, PicturesAreDrawnFromTheirSharpVersions) {
  if (Ratio() != 2.0) GTEST_SKIP() << "only whole ratios map picture pixels one to one";
  const QImage background = QImage(QStringLiteral(":/assets/background@2x.jpg")).convertToFormat(QImage::Format_RGB32);
  const QImage rider = QImage(QStringLiteral(":/assets/hito0@2x.jpg")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(background.size(), QSize(1600, 960));
  for (QPoint p : {QPoint(1200, 600), QPoint(300, 400), QPoint(1001, 833), QPoint(1001, 834), QPoint(1599, 957)}) {
    EXPECT_EQ(shot.pixel(p), background.pixel(p)) << p.x() << "," << p.y();
  }
  const QPoint corner(494, 600);  // 3700, 4500 twips: 247, 300 pixels
  for (int y = 0; y < 128; y += 5)
    for (int x = 0; x < 100; x += 5) ASSERT_EQ(shot.pixel(corner + QPoint(x, y)), rider.pixel(x, y)) << x << "," << y;
}

// Text is rendered at the device resolution: a caption's strokes have hard edges, not blurred steps.
TEST_F(ScaledScreen, CaptionsAreRenderedAtTheDeviceResolution) {
  const QPixmap button = window.WidgetOf(form.Cmdスタート)->grab();
  EXPECT_DOUBLE_EQ(button.devicePixelRatio(), Ratio());
  const QImage image = button.toImage().convertToFormat(QImage::Format_RGB32);
  int black = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) black += qGray(image.pixel(x, y)) < 60;
  // A blown-up 1x caption would have about the same share of dark pixels but no more detail; what
  // marks a device-resolution rendering is the number of dark device pixels growing with the area.
  EXPECT_GT(black, 60 * Ratio() * Ratio());
}

}  // namespace
