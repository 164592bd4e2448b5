// The lesson's pictures as vector drawings: the background, the six rider poses and the desktop icon.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;

namespace scene {

namespace colour {
inline const QColor kSky{255, 255, 255};
inline const QColor kGround{0, 163, 232};
inline const QColor kBand{195, 195, 195};
inline const QColor kBandRim{63, 72, 191};  // the escalator's outline, the handrail, the label
inline const QColor kSlope{254, 174, 201};
inline const QColor kFloor{239, 227, 175};
inline const QColor kArrow{158, 217, 225};
inline const QColor kEdge{0, 0, 0};
}  // namespace colour

// One filled and/or stroked path. Everything is drawn from these, so that the PNG icons and the SVG icon
// come from the same shapes.
struct Shape {
  QPainterPath path;
  QColor fill;    // invalid: not filled
  QColor stroke;  // invalid: not stroked
  qreal width = 0;
  Qt::PenJoinStyle join = Qt::RoundJoin;
};
using Drawing = std::vector<Shape>;

// Paints the shapes in order; the painter's transform sets the scale.
void Paint(QPainter& painter, const Drawing& drawing);
// The same shapes moved and scaled; strokes widen by `scale`.
[[nodiscard]] Drawing Transformed(const Drawing& drawing, const QTransform& transform, qreal scale);
[[nodiscard]] QString ToSvg(const Drawing& drawing, QSize size);

// Sizes at 1x, in pixels; the 2x pictures double them.
inline constexpr QSize kBackgroundSize{800, 480};
[[nodiscard]] QSize RiderSize(int pose);

// The escalator's upper outer edge, where the handrail runs, at x (background pixels).
[[nodiscard]] qreal HandrailY(qreal x);

// hito0 and hito2 are the same picture above their lowest rows, where the handrail piece differs: rows 0 to 55 at
// 1x, whole rows of the JPEG's 8-pixel blocks, so that the two files decode alike there too.
inline constexpr int kRowsShared = 56;

// The top-left corner, in background pixels, at which a pose's handrail piece continues the escalator.
[[nodiscard]] QPointF MatchedPlace(int pose);

[[nodiscard]] Drawing Background();
[[nodiscard]] Drawing Rider(int pose);
// On a 256-unit square.
[[nodiscard]] Drawing Icon();

}  // namespace scene
