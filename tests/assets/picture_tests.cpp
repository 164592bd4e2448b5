// Checks the pictures compiled into the program: their encoding, where the background's features lie, and
// that each rider picture's handrail piece continues the escalator where the window shows it; and that the page's
// WebP pictures look as these do.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "webp_file.h"

namespace {

// ------------------------------------------------------------------------------------------------ helpers

constexpr int kTolerance = 20;  // per channel: what a JPEG may move a flat colour

const QColor kSky(255, 255, 255);
const QColor kGround(0, 163, 232);
const QColor kBand(195, 195, 195);
const QColor kRim(63, 72, 191);
const QColor kSlope(254, 174, 201);
const QColor kFloor(239, 227, 175);
const QColor kArrow(158, 217, 225);
const QColor kBlack(0, 0, 0);
const QColor kPot(18, 96, 104);

bool Near(const QColor& a, const QColor& b, int tolerance = kTolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

QString Describe(const QColor& c) { return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

QString ResourcePath(const QString& name, int scale) {
  return QStringLiteral(":/assets/%1%2.jpg").arg(name, scale == 2 ? QStringLiteral("@2x") : QString());
}

QImage Decode(const QString& name, int scale) {
  QImage image(ResourcePath(name, scale));
  image.setDevicePixelRatio(1);  // "@2x" in the name would make Qt halve the sizes it reports
  return image.convertToFormat(QImage::Format_RGB32);
}

// The frame headers (SOFn) a JPEG stream declares before its first scan.
struct FrameHeader {
  int marker, width, height, components;
};

std::vector<FrameHeader> FrameHeaders(const QByteArray& bytes) {
  const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  std::vector<FrameHeader> found;
  if (bytes.size() < 2 || at(0) != 0xFF || at(1) != 0xD8) return found;
  for (qsizetype i = 2; i + 4 <= bytes.size();) {
    if (at(i) != 0xFF) break;
    const int marker = at(i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    const int length = at(i + 2) << 8 | at(i + 3);
    if (marker == 0xDA || i + 2 + length > bytes.size()) break;
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame && length >= 8) {
      found.push_back({marker, at(i + 7) << 8 | at(i + 8), at(i + 5) << 8 | at(i + 6), at(i + 9)});
    }
    i += 2 + length;
  }
  return found;
}

// ------------------------------------------------------------------------------------------------ encoding

struct PictureFile {
  const char* name;
  int scale;
  int width, height;
};

void PrintTo(const PictureFile& p, std::ostream* os) { *os << p.name << (p.scale == 2 ? "@2x" : ""); }

class PictureFileTest : public ::testing::TestWithParam<PictureFile> {};

TEST_P(PictureFileTest, IsABaselineColourJpegOfItsSize) {
  const PictureFile& p = GetParam();
  QFile file(ResourcePath(QString::fromLatin1(p.name), p.scale));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "not compiled in";
  const std::vector<FrameHeader> frames = FrameHeaders(file.readAll());
  ASSERT_EQ(frames.size(), 1u) << "expected one frame header";
  EXPECT_EQ(frames[0].marker, 0xC0) << "SOF0 (baseline) expected; 0xC2 is progressive";
  EXPECT_EQ(frames[0].components, 3);
  EXPECT_EQ(frames[0].width, p.width);
  EXPECT_EQ(frames[0].height, p.height);

  const QImage image = Decode(QString::fromLatin1(p.name), p.scale);
  ASSERT_FALSE(image.isNull()) << "does not decode";
  EXPECT_EQ(image.size(), QSize(p.width, p.height));
}

// The page's twin of a picture, read from the source folder: it is not compiled in.
QImage DecodePagePicture(const QString& name, int scale) {
  QFile file(QStringLiteral(LESSON_ASSETS_DIR "/%1%2.webp").arg(name, scale == 2 ? QStringLiteral("@2x") : QString()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return webp::Decode(file.readAll());
}

// Peak signal-to-noise ratio over the three channels, in dB; infinite for equal pictures.
double Psnr(const QImage& a, const QImage& b) {
  double squares = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      for (const int d : {qRed(p[x]) - qRed(q[x]), qGreen(p[x]) - qGreen(q[x]), qBlue(p[x]) - qBlue(q[x])}) {
        squares += d * d;
      }
    }
  }
  const double mean = squares / (3.0 * a.width() * a.height());
  return 10 * std::log10(255.0 * 255.0 / mean);
}

// The JPEG's own noise against the drawing is 40.2 dB at its worst (hito1); the page's pictures, drawn from the
// same pixels, may differ from the desktop's by no more than that noise.
constexpr double kSameLookDb = 40.0;

TEST_P(PictureFileTest, PagePictureLooksAsTheDesktopsDoes) {
  const PictureFile& p = GetParam();
  const QImage page = DecodePagePicture(QString::fromLatin1(p.name), p.scale);
  ASSERT_FALSE(page.isNull()) << "missing, or not a WebP picture";
  ASSERT_EQ(page.size(), QSize(p.width, p.height));
  EXPECT_GE(Psnr(page, Decode(QString::fromLatin1(p.name), p.scale)), kSameLookDb);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFileTest,
                         ::testing::Values(PictureFile{"background", 1, 800, 480},
                                           PictureFile{"background", 2, 1600, 960},
                                           PictureFile{"hito0", 1, 50, 64}, PictureFile{"hito0", 2, 100, 128},
                                           PictureFile{"hito1", 1, 50, 64}, PictureFile{"hito1", 2, 100, 128},
                                           PictureFile{"hito2", 1, 50, 64}, PictureFile{"hito2", 2, 100, 128},
                                           PictureFile{"hito3", 1, 61, 64}, PictureFile{"hito3", 2, 122, 128},
                                           PictureFile{"hito4", 1, 50, 64}, PictureFile{"hito4", 2, 100, 128},
                                           PictureFile{"hito5", 1, 50, 64}, PictureFile{"hito5", 2, 100, 128}),
                         [](const ::testing::TestParamInfo<PictureFile>& info) {
                           return std::string(info.param.name) + "_x" + std::to_string(info.param.scale);
                         });

// ------------------------------------------------------------------------------------------------ background

// A 1x pixel and what it must show. At 2x every one of the four pixels it becomes must show the same, so the
// 2x picture is checked at doubled coordinates, edges included.
struct Probe {
  int x, y;
  QColor colour;
  bool is;  // false: anything but this colour
  const char* what;
};

const std::vector<Probe>& BackgroundProbes() {
  static const std::vector<Probe> probes{
      // The ground line: y 417 is the band's top row, the row above is not blue.
      {100, 416, kSky, true, "sky just above the ground line"},
      {100, 417, kGround, true, "ground line, open ground"},
      {240, 416, kGround, false, "lower landing sits on the ground line"},
      {240, 417, kGround, true, "ground line under the lower landing"},
      {500, 416, kGround, false, "triangle's base sits on the ground line"},
      {500, 417, kGround, true, "ground line under the triangle"},
      {750, 416, kGround, false, "floor reaches the ground line"},
      {750, 417, kGround, true, "ground line under the floor"},
      {400, 479, kGround, true, "ground to the bottom edge"},
      // The foot of the slope, (281, 417): the lower landing's rim ends, the triangle's edge begins.
      {278, 416, kRim, true, "lower landing's rim left of the foot"},
      {285, 416, kBlack, true, "triangle's corner right of the foot"},
      // The slope, 191 up over 416 across: at x 489 it passes y 321.5.
      {489, 319, kRim, true, "band's rim resting on the slope"},
      {489, 323, kBlack, true, "edge along the slope"},
      {489, 327, kSlope, true, "triangle under the slope"},
      // The top of the slope, (697, 226), and the vertical side at x 697 down to the ground.
      {697, 226, kBlack, true, "upper corner of the triangle"},
      {697, 221, kRim, true, "band's rim above the top of the slope"},
      {697, 300, kBlack, true, "vertical side"},
      {697, 412, kBlack, true, "vertical side near the ground"},
      {692, 240, kSlope, true, "triangle left of its vertical side"},
      {692, 410, kSlope, true, "triangle's lower right corner"},
      {699, 300, kFloor, true, "floor begins right of the vertical side"},
      // The top-landing level: the floor's top edge at y 227.
      {705, 226, kFloor, false, "above the floor's top edge, near the slope"},
      {705, 227, kFloor, true, "floor's top edge, near the slope"},
      {795, 226, kFloor, false, "above the floor's top edge, past the landing"},
      {795, 227, kFloor, true, "floor's top edge, past the landing"},
      {795, 220, kSky, true, "sky beyond the upper landing's round end"},
      // The regions' colours.
      {400, 100, kSky, true, "sky"},
      {220, 390, kBand, true, "lower landing"},
      {480, 296, kBand, true, "incline"},
      {740, 198, kBand, true, "upper landing"},
      {220, 364, kRim, true, "lower landing's top rim"},
      {174, 390, kRim, true, "lower landing's round end"},
      {787, 198, kRim, true, "upper landing's round end"},
      {600, 380, kSlope, true, "triangle"},
      {760, 260, kFloor, true, "floor"},
      {734, 260, kArrow, true, "height arrow's shaft"},
      {734, 400, kArrow, true, "height arrow's lower head"},
      {42, 400, kPot, true, "tree's pot"},
  };
  return probes;
}

class BackgroundTest : public ::testing::TestWithParam<int> {};

TEST_P(BackgroundTest, FeaturesLieWhereTheMeasurementLinesExpectThem) {
  const int scale = GetParam();
  const QImage image = Decode(QStringLiteral("background"), scale);
  ASSERT_EQ(image.size(), QSize(800, 480) * scale);
  for (const Probe& p : BackgroundProbes()) {
    for (int dy = 0; dy < scale; ++dy) {
      for (int dx = 0; dx < scale; ++dx) {
        const QColor seen = image.pixelColor(p.x * scale + dx, p.y * scale + dy);
        EXPECT_EQ(Near(seen, p.colour), p.is)
            << p.what << " at (" << p.x << ", " << p.y << "): " << qPrintable(Describe(seen))
            << (p.is ? " is not " : " should not be ") << qPrintable(Describe(p.colour));
      }
    }
  }
}

// The crown is a mottle of greens rather than one colour, and the label is drawn in the outline's blue.
TEST_P(BackgroundTest, TreeCrownIsMottledGreenAndTheHeightLabelIsWritten) {
  const int scale = GetParam();
  const QImage image = Decode(QStringLiteral("background"), scale);
  int greens = 0;
  int darkest = 255, lightest = 0;
  for (int y = 295 * scale; y < 330 * scale; ++y) {
    for (int x = 30 * scale; x < 56 * scale; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > c.red() + 30 && c.green() > c.blue() + 30) {
        ++greens;
        darkest = std::min(darkest, c.green());
        lightest = std::max(lightest, c.green());
      }
    }
  }
  EXPECT_EQ(greens, 35 * 26 * scale * scale) << "the crown's middle should be green throughout";
  EXPECT_GT(lightest - darkest, 50) << "one flat green, not a mottle";

  int label = 0;
  for (int y = 300 * scale; y < 345 * scale; ++y) {
    for (int x = 702 * scale; x < 767 * scale; ++x) label += Near(image.pixelColor(x, y), kRim, 40);
  }
  EXPECT_GT(label, 300 * scale * scale) << "too little of the label's blue over the arrow's middle";
  EXPECT_LT(label, 1500 * scale * scale) << "the label's blue fills its box";
}

INSTANTIATE_TEST_SUITE_P(Scales, BackgroundTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

// ------------------------------------------------------------------------------------------------ riders

// A pose at a place where the window shows it, whole background pixels (twips / 15, a half to even).
struct Showing {
  int pose;
  int x, y;
  const char* when;
};

void PrintTo(const Showing& s, std::ostream* os) { *os << "hito" << s.pose << " " << s.when; }

// The first row of the outline's blue in a column, from the top; -1 if none.
int RimTop(const QImage& image, int x, int scale) {
  for (int y = 0; y < image.height(); ++y) {
    if (Near(image.pixelColor(x, y), kRim, 40)) return y / scale;
  }
  return -1;
}

class RiderPictureTest : public ::testing::TestWithParam<int> {};

TEST_P(RiderPictureTest, IsWhiteRoundTheBoyWithTheHandrailAtTheLowerRight) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale == 2 ? "@2x" : "1x");
    const QImage rider = Decode(QStringLiteral("hito%1").arg(GetParam()), scale);
    ASSERT_FALSE(rider.isNull());
    const int w = rider.width(), h = rider.height();
    EXPECT_TRUE(Near(rider.pixelColor(0, 0), kSky, 3)) << "the top-left corner must match the sky exactly";
    int white = 0, rimUpperLeft = 0, rimLowerRight = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const QColor c = rider.pixelColor(x, y);
        white += Near(c, kSky, 8);
        if (Near(c, kRim, 30)) {
          rimUpperLeft += x < w / 2 && y < h / 2;
          rimLowerRight += x >= w / 2 && y >= h / 2;
        }
      }
    }
    EXPECT_GT(white, w * h / 2) << "most of the picture should be the white of the sky";
    EXPECT_EQ(rimUpperLeft, 0) << "handrail blue in the upper left";
    EXPECT_GE(rimLowerRight, 3 * (w / 2) * scale) << "less than three rows of handrail in the lower right";
  }
}

INSTANTIATE_TEST_SUITE_P(Poses, RiderPictureTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "hito" + std::to_string(info.param); });

// hito0 and hito2 are alike except for the lowest ten rows, where the handrail piece runs: the same boy, arm and
// hand, pixel for pixel, in rows 0 to 53; the pieces differ below (level at the foot, rising on the incline).
TEST(RiderPictures, FirstAndThirdPoseDifferOnlyInTheLowestTenRows) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale == 2 ? "@2x" : "1x");
    const QImage first = Decode(QStringLiteral("hito0"), scale);
    const QImage third = Decode(QStringLiteral("hito2"), scale);
    ASSERT_EQ(first.size(), third.size());
    int differingAbove = 0, differingBelow = 0, firstRowAbove = -1;
    for (int y = 0; y < first.height(); ++y) {
      for (int x = 0; x < first.width(); ++x) {
        if (first.pixel(x, y) == third.pixel(x, y)) continue;
        if (y < 54 * scale) {
          if (differingAbove++ == 0) firstRowAbove = y / scale;
        } else {
          ++differingBelow;
        }
      }
    }
    EXPECT_EQ(differingAbove, 0) << "the first differing row is " << firstRowAbove;
    EXPECT_GE(differingBelow, 20 * scale * scale) << "the handrail pieces are alike";
  }
}

class RiderTest : public ::testing::TestWithParam<Showing> {};

// Laid over the background as the window lays it, the handrail piece meets the band at the picture's right
// edge (and for the pose at rest, at its left edge too) within 2 pixels.
TEST_P(RiderTest, HandrailPieceContinuesTheEscalatorWhereItIsShown) {
  const Showing& s = GetParam();
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale == 2 ? "@2x" : "1x");
    const QImage background = Decode(QStringLiteral("background"), scale);
    const QImage rider = Decode(QStringLiteral("hito%1").arg(s.pose), scale);
    QImage scene = background;
    QPainter(&scene).drawImage(s.x * scale, s.y * scale, rider);
    const int right = s.x + rider.width() / scale;
    const int inside = RimTop(scene, right * scale - 1, scale);
    const int outside = RimTop(scene, right * scale, scale);
    ASSERT_GE(inside, s.y) << "no handrail at the picture's right edge";
    EXPECT_NEAR(inside, outside, 2) << "handrail steps at the right edge, x " << right;
    if (s.pose == 0 && std::string(s.when) == "rest") {
      EXPECT_EQ(RimTop(scene, s.x * scale, scale), RimTop(scene, s.x * scale - 1, scale))
          << "handrail steps at the left edge";
    }
  }
}

// Twips in the comments: (RiderLeft, RiderTop) of the frame.
INSTANTIATE_TEST_SUITE_P(
    Poses, RiderTest,
    ::testing::Values(Showing{0, 247, 300, "rest"},           // (3700, 4500)
                      Showing{0, 255, 297, "c382"},              // (3820, 4456)
                      Showing{2, 271, 292, "c407"},              // (4070, 4382)
                      Showing{1, 305, 277, "c457"},              // (4570, 4154)
                      Showing{1, 605, 140, "c907"},              // (9070, 2104)
                      Showing{2, 438, 216, "c657"},              // (6570, 3241)
                      Showing{3, 521, 179, "c782"},              // (7820, 2690)
                      Showing{4, 655, 117, "c982"},              // (9820, 1762)
                      Showing{5, 671, 112, "c1007"}),            // (10070, 1673)
    [](const ::testing::TestParamInfo<Showing>& info) {
      return "hito" + std::to_string(info.param.pose) + "_" + info.param.when;
    });

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
