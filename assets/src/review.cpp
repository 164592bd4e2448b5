// Lays the rider pictures over the background as the window does, at the frames where each pose shows.
#include "review.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <vector>

#include "ride_places.h"

namespace review {

namespace {

constexpr int kMargin = 24;  // background shown round a rider picture, 1x pixels
constexpr int kZoom = 3;
constexpr int kCaption = 22;

struct Pictures {
  QImage background[2];
  QImage riders[places::kPoses][2];
};

QString FileName(const QString& name, int scale) {
  return name + (scale == 2 ? QStringLiteral("@2x.jpg") : QStringLiteral(".jpg"));
}

QFont CaptionFont() {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(14);
  return font;
}

// The scene as the window paints it: background, then the picture at its whole-pixel place.
QImage Scene(const Pictures& p, int pose, QPoint place, int scale) {
  QImage scene = p.background[scale - 1].convertToFormat(QImage::Format_RGB32);
  QPainter painter(&scene);
  painter.drawImage(place * scale, p.riders[pose][scale - 1]);
  return scene;
}

// The picture's neighbourhood, enlarged without smoothing so single pixels can be judged.
QImage Tile(const Pictures& p, int pose, QPoint place, int scale, const QString& caption) {
  const QSize size = p.riders[pose][0].size();
  const QRect around(place - QPoint(kMargin, kMargin), size + QSize(2 * kMargin, 2 * kMargin));
  const QImage crop = Scene(p, pose, place, scale).copy(QRect(around.topLeft() * scale, around.size() * scale));
  const QImage big = crop.scaled(around.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QImage tile(big.width(), big.height() + kCaption, QImage::Format_RGB32);
  tile.fill(Qt::white);
  QPainter painter(&tile);
  painter.drawImage(0, 0, big);
  painter.setFont(CaptionFont());
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, big.height(), big.width(), kCaption), Qt::AlignCenter, caption);
  return tile;
}

QImage Row(const std::vector<QImage>& tiles, int gap) {
  int width = 0, height = 0;
  for (const QImage& t : tiles) {
    width += t.width() + gap;
    height = std::max(height, t.height());
  }
  QImage row(std::max(1, width - gap), std::max(1, height), QImage::Format_RGB32);
  row.fill(QColor(225, 225, 225));
  QPainter painter(&row);
  int x = 0;
  for (const QImage& t : tiles) {
    painter.drawImage(x, 0, t);
    x += t.width() + gap;
  }
  return row;
}

QImage Column(const std::vector<QImage>& rows, int gap) {
  int width = 0, height = 0;
  for (const QImage& r : rows) {
    width = std::max(width, r.width());
    height += r.height() + gap;
  }
  QImage column(width, std::max(1, height - gap), QImage::Format_RGB32);
  column.fill(QColor(225, 225, 225));
  QPainter painter(&column);
  int y = 0;
  for (const QImage& r : rows) {
    painter.drawImage(0, y, r);
    y += r.height() + gap;
  }
  return column;
}

// First, middle and last frame of each unbroken run of frames that shows the pose.
std::vector<int> ReviewFrames(int pose) {
  const std::vector<int> frames = places::FramesOfPose(pose);
  std::vector<int> picked;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= frames.size(); ++i) {
    if (i == frames.size() || frames[i] != frames[i - 1] + 1) {
      for (std::size_t k : {start, (start + i - 1) / 2, i - 1}) picked.push_back(frames[k]);
      start = i;
    }
  }
  return picked;
}

bool Load(const QString& dir, Pictures& p, QString* error) {
  for (int scale : {1, 2}) {
    QImage& background = p.background[scale - 1];
    background.load(QDir(dir).filePath(FileName(QStringLiteral("background"), scale)));
    if (background.isNull()) return *error = QStringLiteral("cannot read the background"), false;
    background.setDevicePixelRatio(1);  // Qt reads "@2x" in a name as a ratio; here a pixel is a pixel
    for (int pose = 0; pose < places::kPoses; ++pose) {
      QImage& rider = p.riders[pose][scale - 1];
      rider.load(QDir(dir).filePath(FileName(QStringLiteral("hito%1").arg(pose), scale)));
      if (rider.isNull()) return *error = QStringLiteral("cannot read hito%1").arg(pose), false;
      rider.setDevicePixelRatio(1);
    }
  }
  return true;
}

bool Save(const QImage& image, const QString& dir, const QString& name, QString* error) {
  if (!image.save(QDir(dir).filePath(name), "PNG")) return *error = QStringLiteral("cannot write ") + name, false;
  return true;
}

}  // namespace

bool Compose(const QString& assetsDir, const QString& reviewDir, QString* error) {
  Pictures p;
  if (!Load(assetsDir, p, error)) return false;
  QDir().mkpath(reviewDir);

  if (!Save(p.background[0], reviewDir, QStringLiteral("background.png"), error)) return false;

  // Every pose side by side, 1x enlarged 4 times above 2x enlarged twice: the same size on the sheet.
  std::vector<QImage> small, large;
  for (int pose = 0; pose < places::kPoses; ++pose) {
    const QString caption = QStringLiteral("hito%1").arg(pose);
    for (int scale : {1, 2}) {
      const QImage& rider = p.riders[pose][scale - 1];
      const QImage big = rider.scaled(rider.size() * (4 / scale), Qt::IgnoreAspectRatio, Qt::FastTransformation);
      QImage tile(big.width() + 16, big.height() + kCaption + 16, QImage::Format_RGB32);
      tile.fill(QColor(225, 225, 225));
      QPainter painter(&tile);
      painter.drawImage(8, 8, big);
      painter.setFont(CaptionFont());
      painter.drawText(QRect(0, big.height() + 8, tile.width(), kCaption), Qt::AlignCenter,
                       caption + (scale == 2 ? QStringLiteral(" @2x") : QString()));
      (scale == 1 ? small : large).push_back(tile);
    }
  }
  if (!Save(Column({Row(small, 0), Row(large, 0)}, 0), reviewDir, QStringLiteral("riders.png"), error)) return false;

  // One sheet per pose: the frames where it shows, 1x above and 2x below.
  for (int pose = 0; pose < places::kPoses; ++pose) {
    std::vector<QImage> rows[2];
    for (int scale : {1, 2}) {
      if (pose == 0) {
        rows[scale - 1].push_back(Tile(p, 0, places::RestPixels(), scale, QStringLiteral("at rest")));
      }
      for (int c : ReviewFrames(pose)) {
        const QString caption = QStringLiteral("c=%1  %2 s%3").arg(c).arg(places::SecondsOfFrame(c))
                                    .arg(scale == 2 ? QStringLiteral("  @2x") : QString());
        rows[scale - 1].push_back(Tile(p, pose, places::PixelsOfFrame(c), scale, caption));
      }
    }
    const QImage sheet = Column({Row(rows[0], 6), Row(rows[1], 6)}, 6);
    if (!Save(sheet, reviewDir, QStringLiteral("pose-hito%1.png").arg(pose), error)) return false;
  }

  // The whole scene at the stepwise stops of every fifth second, to see the ride at a glance.
  QImage steps = p.background[0].convertToFormat(QImage::Format_RGB32);
  {
    QPainter painter(&steps);
    painter.drawImage(places::RestPixels(), p.riders[0][0]);
    for (int s = 5; s <= 25; s += 5) {
      const int c = places::kFirstFrame + s * places::kFramesPerStep;
      painter.drawImage(places::PixelsOfFrame(c), p.riders[places::PoseOfSecond(s)][0]);
    }
  }
  if (!Save(steps, reviewDir, QStringLiteral("ride-steps.png"), error)) return false;
  return Save(Scene(p, 0, places::RestPixels(), 2), reviewDir, QStringLiteral("at-rest@2x.png"), error);
}

}  // namespace review
