// Draws the lesson's pictures from paths: background geometry, the boy in six poses, the icon.
#include "scene.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <array>

#include "ride_places.h"

namespace scene {

namespace {

// ---------------------------------------------------------------------------------------------- shapes

Shape Filled(QPainterPath path, QColor fill) { return {std::move(path), fill, QColor(), 0}; }

Shape Outlined(QPainterPath path, QColor fill, QColor stroke, qreal width) {
  return {std::move(path), fill, stroke, width};
}

Shape Stroked(QPainterPath path, QColor stroke, qreal width) { return {std::move(path), QColor(), stroke, width}; }

QPainterPath Rect(const QRectF& r) {
  QPainterPath p;
  p.addRect(r);
  return p;
}

QPainterPath RoundRect(const QRectF& r, qreal radius) {
  QPainterPath p;
  p.addRoundedRect(r, radius, radius);
  return p;
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
  QPainterPath p;
  p.addEllipse(centre, rx, ry);
  return p;
}

QPainterPath Polygon(const QPolygonF& points) {
  QPainterPath p;
  p.addPolygon(points);
  p.closeSubpath();
  return p;
}

QPainterPath Polyline(std::initializer_list<QPointF> points) {
  QPainterPath p;
  bool first = true;
  for (const QPointF& q : points) {
    if (first) p.moveTo(q); else p.lineTo(q);
    first = false;
  }
  return p;
}

void Append(Drawing& to, const Drawing& from) { to.insert(to.end(), from.begin(), from.end()); }

// ---------------------------------------------------------------------------------------------- offsets

QLineF Shifted(QPointF a, QPointF b, qreal d) {
  const QLineF line(a, b);
  const QPointF u = (b - a) / line.length();
  const QPointF n(-u.y(), u.x());  // to the right of the direction of travel, y pointing down
  return {a + n * d, b + n * d};
}

QPointF Meet(const QLineF& a, const QLineF& b) {
  QPointF p;
  a.intersects(b, &p);
  return p;
}

// An open chain of straight edges moved sideways by d, its corners kept sharp.
QPolygonF OffsetChain(const QPolygonF& chain, qreal d) {
  const int n = static_cast<int>(chain.size());
  QPolygonF out;
  out << Shifted(chain[0], chain[1], d).p1();
  for (int i = 1; i + 1 < n; ++i) {
    out << Meet(Shifted(chain[i - 1], chain[i], d), Shifted(chain[i], chain[i + 1], d));
  }
  out << Shifted(chain[n - 2], chain[n - 1], d).p2();
  return out;
}

// A closed polygon, traced clockwise on screen, shrunk by d.
QPolygonF Inset(const QPolygonF& polygon, qreal d) {
  const int n = static_cast<int>(polygon.size());
  QPolygonF out;
  for (int i = 0; i < n; ++i) {
    const QPointF prev = polygon[(i + n - 1) % n];
    const QPointF here = polygon[i];
    const QPointF next = polygon[(i + 1) % n];
    out << Meet(Shifted(prev, here, d), Shifted(here, next, d));
  }
  return out;
}

// ---------------------------------------------------------------------------------------------- escalator

// The band's outer edges. The lower edge rises parallel to the upper one, starting at foot.x.
struct BandEdges {
  qreal lowerTop, lowerBottom;  // the lower landing
  qreal leftEnd;                // leftmost point of its round end
  qreal bendX;                  // where the upper edge starts to rise
  QPointF inclineTop;           // where the upper edge levels out; its y is the upper landing's top
  qreal upperBottom;
  qreal rightEnd;
  qreal footX;
  qreal rim;  // thickness of the dark outline, inside the edges
};

// The window's measurement lines are drawn against these pixels.
constexpr BandEdges kEscalator{362, 417, 171, 272, {686, 172}, 225, 791, 281, 7};
constexpr qreal kGroundY = 417;
constexpr qreal kFloorLeft = 699;  // the triangle's vertical side is the 3 columns left of it, 696 to 698
constexpr qreal kFloorTop = 227;
constexpr qreal kEdge = 3;  // the black lines round the triangle and along the floor's top

qreal Rise(const BandEdges& b) { return (b.lowerTop - b.inclineTop.y()) / (b.inclineTop.x() - b.bendX); }

// Where the lower edge meets the underside of the upper landing.
QPointF LowerTurn(const BandEdges& b) {
  return {b.footX + (b.lowerBottom - b.upperBottom) / Rise(b), b.upperBottom};
}

// The band's outline, or with inset > 0 the grey inside the rim.
QPainterPath BandPath(const BandEdges& b, qreal inset) {
  const qreal lowerRadius = (b.lowerBottom - b.lowerTop) / 2;
  const qreal upperRadius = (b.upperBottom - b.inclineTop.y()) / 2;
  const qreal leftCentre = b.leftEnd + lowerRadius;
  const qreal rightCentre = b.rightEnd - upperRadius;
  const QPolygonF top = OffsetChain(
      {{leftCentre, b.lowerTop}, {b.bendX, b.lowerTop}, b.inclineTop, {rightCentre, b.inclineTop.y()}}, inset);
  const QPolygonF bottom = OffsetChain(
      {{leftCentre, b.lowerBottom}, {b.footX, b.lowerBottom}, LowerTurn(b), {rightCentre, b.upperBottom}}, -inset);

  QPainterPath path;
  path.moveTo(top[0]);
  for (int i = 1; i < top.size(); ++i) path.lineTo(top[i]);
  const qreal r1 = upperRadius - inset;
  const qreal y1 = (b.inclineTop.y() + b.upperBottom) / 2;
  path.arcTo(QRectF(rightCentre - r1, y1 - r1, 2 * r1, 2 * r1), 90, -180);
  for (int i = static_cast<int>(bottom.size()) - 1; i >= 0; --i) path.lineTo(bottom[i]);
  const qreal r0 = lowerRadius - inset;
  const qreal y0 = (b.lowerTop + b.lowerBottom) / 2;
  path.arcTo(QRectF(leftCentre - r0, y0 - r0, 2 * r0, 2 * r0), 270, -180);
  path.closeSubpath();
  return path;
}

Drawing Band(const BandEdges& b) {
  return {Filled(BandPath(b, 0), colour::kBandRim), Filled(BandPath(b, b.rim), colour::kBand)};
}

// The pink slope under the incline: its long side lies along the band's lower edge.
Drawing Slope(const BandEdges& b, qreal rightX, qreal groundY, qreal edge) {
  const QPolygonF outer{{b.footX, groundY}, {rightX, groundY - (rightX - b.footX) * Rise(b)}, {rightX, groundY}};
  return {Filled(Polygon(outer), colour::kEdge), Filled(Polygon(Inset(outer, edge)), colour::kSlope)};
}

// ---------------------------------------------------------------------------------------------- background

Drawing Tree() {
  const QColor stem(112, 86, 54);
  const QColor pot(18, 96, 104);
  const QColor potRim(26, 116, 124);
  const QColor outline(36, 92, 44);
  const QPainterPath crown = Ellipse({43, 311.5}, 23, 26.5);

  Drawing d;
  d.push_back(Filled(Rect({41.5, 330, 3, 54}), stem));
  d.push_back(Filled(crown, QColor(72, 152, 62)));
  // Mottling: patches of darker and lighter greens, cut to the crown so its edge stays one clean curve.
  struct Patch {
    qreal x, y, r;
    QColor colour;
  };
  const std::array<Patch, 15> patches{{
      {54, 326, 13, QColor(48, 122, 50)},   {29, 326, 10, QColor(48, 122, 50)},
      {43, 336, 9, QColor(40, 108, 46)},    {36, 301, 11, QColor(92, 172, 72)},
      {52, 299, 9, QColor(86, 166, 68)},    {60, 312, 6, QColor(62, 140, 58)},
      {24, 310, 6, QColor(86, 166, 68)},    {31, 296, 5.5, QColor(130, 196, 96)},
      {45, 291, 5, QColor(130, 196, 96)},   {55, 303, 3.5, QColor(120, 188, 90)},
      {27, 309, 3.5, QColor(124, 192, 92)}, {32, 293.5, 2.5, QColor(176, 222, 132)},
      {46, 289, 2, QColor(176, 222, 132)},  {50, 322, 3.5, QColor(40, 108, 46)},
      {34, 330, 3, QColor(40, 108, 46)},
  }};
  for (const Patch& p : patches) d.push_back(Filled(Ellipse({p.x, p.y}, p.r, p.r).intersected(crown), p.colour));
  d.push_back(Stroked(crown, outline, 1.4));

  d.push_back(Filled(Polygon({{28.5, 389}, {55.5, 389}, {52.5, 417}, {31.5, 417}}), pot));
  d.push_back(Filled(Polygon({{31.5, 392}, {34.5, 392}, {35.5, 414}, {33.5, 414}}), QColor(52, 132, 138)));
  d.push_back(Filled(RoundRect({26, 383, 32, 7}, 1.5), potRim));
  d.push_back(Filled(Rect({26, 389, 32, 1}), pot));
  return d;
}

QPainterPath TextPath(const QString& text, int pixelSize, QPointF centre) {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  QPainterPath path;
  path.addText(0, 0, font, text);
  path.translate(centre - path.boundingRect().center());
  return path;
}

// The rise of the escalator, on the upper floor beside the slope.
Drawing HeightArrow() {
  constexpr qreal x = 734, half = 3, head = 9, headLength = 14;
  constexpr qreal top = kFloorTop, bottom = kGroundY;
  Drawing d;
  d.push_back(Filled(Polygon({{x, top},
                              {x + head, top + headLength},
                              {x + half, top + headLength},
                              {x + half, bottom - headLength},
                              {x + head, bottom - headLength},
                              {x, bottom},
                              {x - head, bottom - headLength},
                              {x - half, bottom - headLength},
                              {x - half, top + headLength},
                              {x - head, top + headLength}}),
                     colour::kArrow));

  const qreal middle = (top + bottom) / 2;
  const QPainterPath metres = TextPath(QString::fromUtf8("５ｍ"), 22, {x, middle - 10});
  const QPainterPath centimetres = TextPath(QStringLiteral("(500cm)"), 15, {x, middle + 13});
  const QRectF behind = metres.boundingRect().united(centimetres.boundingRect()).adjusted(-3, -4, 3, 4);
  d.push_back(Filled(RoundRect(behind, 4), colour::kFloor));
  // A thin stroke of the same blue thickens the strokes: the face has no bold of its own.
  d.push_back(Outlined(metres, colour::kBandRim, colour::kBandRim, 0.8));
  d.push_back(Outlined(centimetres, colour::kBandRim, colour::kBandRim, 0.6));
  return d;
}

// ---------------------------------------------------------------------------------------------- the boy

namespace look {
const QColor kInk(44, 46, 72);
const QColor kHair(28, 28, 34);
const QColor kSkin(255, 226, 200);
const QColor kSkinShade(214, 150, 120);
const QColor kShirt(140, 200, 242);
const QColor kTrousers(98, 118, 150);
const QColor kBlush(255, 150, 150, 140);
constexpr qreal kLine = 1.0;
}  // namespace look

struct PoseLook {
  bool facesViewer;
  bool smiles;
  qreal lean;   // degrees, forward, about the hips
  qreal handX;  // where the hand rests on the handrail, picture pixels
};

constexpr std::array<PoseLook, places::kPoses> kLooks{{
    {false, true, 0, 41},   // hito0: stepping on
    {true, true, 0, 41},    // hito1: looks at the class
    {false, true, 0, 41},   // hito2
    {false, false, 12, 56}, // hito3: leans into the ride, arm stretched
    {false, false, 0, 41},  // hito4: arriving
    {true, true, 0, 35},    // hito5: on the upper landing
}};

constexpr QPointF kHead{24, 13.5};
constexpr QPointF kShoulder{22.5, 31.5};
constexpr QPointF kHips{22, 66};
constexpr qreal kUpperArm = 13.5, kForearm = 13.5;

Drawing ProfileHead(bool smiles) {
  using namespace look;
  const QPointF c = kHead;
  Drawing d;
  const QPainterPath head = Ellipse(c, 10, 10.5).united(Ellipse(c + QPointF(9.7, 1.4), 1.9, 1.7));
  d.push_back(Outlined(head, kSkin, kInk, kLine));
  // Hair over the crown and the back of the head, a fringe over the brow, the ear left bare.
  const QPolygonF hairline{c + QPointF(-13, -13), c + QPointF(13, -13), c + QPointF(13, -5.5),
                           c + QPointF(8.5, -4.4), c + QPointF(6.8, -2.6), c + QPointF(5.6, -4.6),
                           c + QPointF(3.2, -2.4), c + QPointF(1.8, -4.2), c + QPointF(-1.2, -3.6),
                           c + QPointF(-2.2, 2.0), c + QPointF(-4.8, 8.2), c + QPointF(-13, 9.5)};
  d.push_back(Filled(Ellipse(c, 10.8, 11.3).intersected(Polygon(hairline)), kHair));
  // The ear is edged in a darker skin tone: ink round it reads as a smudge at 1x.
  d.push_back(Outlined(Ellipse(c + QPointF(-2.2, 1.8), 2.2, 2.8), kSkin, kSkinShade, 0.9));
  d.push_back(Stroked(Polyline({c + QPointF(-2.7, 0.7), c + QPointF(-1.7, 1.8), c + QPointF(-2.7, 2.9)}),
                      kSkinShade, 0.7));
  d.push_back(Filled(Ellipse(c + QPointF(3.8, 3.4), 1.9, 1.2), kBlush));
  d.push_back(Filled(Ellipse(c + QPointF(5.6, -0.2), 1.15, 1.6), kInk));
  QPainterPath mouth;
  if (smiles) {
    mouth.moveTo(c + QPointF(3.6, 5.0));
    mouth.quadTo(c + QPointF(5.4, 6.8), c + QPointF(7.3, 5.2));
  } else {
    mouth.moveTo(c + QPointF(4.6, 6.0));
    mouth.lineTo(c + QPointF(6.6, 5.8));
  }
  d.push_back(Stroked(mouth, kInk, 0.9));
  return d;
}

Drawing FrontHead() {
  using namespace look;
  const QPointF c = kHead;
  Drawing d;
  for (qreal side : {-1.0, 1.0}) {
    d.push_back(Outlined(Ellipse(c + QPointF(side * 10, 1.6), 2.2, 3.0), kSkin, kSkinShade, 0.9));
  }
  d.push_back(Outlined(Ellipse(c, 10, 10.5), kSkin, kInk, kLine));
  const QPolygonF hairline{c + QPointF(-13, -13), c + QPointF(13, -13), c + QPointF(13, 0.5),
                           c + QPointF(9.2, 0.5), c + QPointF(8.4, -4.2), c + QPointF(5.2, -2.8),
                           c + QPointF(2.4, -4.8), c + QPointF(-0.8, -3.0), c + QPointF(-3.8, -4.8),
                           c + QPointF(-7.0, -3.2), c + QPointF(-8.6, -4.0), c + QPointF(-9.2, 0.5),
                           c + QPointF(-13, 0.5)};
  d.push_back(Filled(Ellipse(c, 10.8, 11.3).intersected(Polygon(hairline)), kHair));
  for (qreal side : {-1.0, 1.0}) {
    d.push_back(Filled(Ellipse(c + QPointF(side * 6.0, 3.6), 1.8, 1.1), kBlush));
    d.push_back(Filled(Ellipse(c + QPointF(side * 3.7, 0.6), 1.15, 1.6), kInk));
  }
  QPainterPath mouth;
  mouth.moveTo(c + QPointF(-2.6, 5.2));
  mouth.quadTo(c + QPointF(0, 7.6), c + QPointF(2.6, 5.2));
  d.push_back(Stroked(mouth, kInk, 0.9));
  return d;
}

// Head, shirt and trousers, upright; the pose's lean is applied by the caller.
Drawing Body(const PoseLook& pose) {
  using namespace look;
  Drawing d;
  d.push_back(Outlined(RoundRect({14.5, 46, 17, 24}, 2), kTrousers, kInk, kLine));
  d.push_back(Outlined(Rect({20.5, 21, 6, 8}), kSkin, kInk, kLine));
  QPainterPath shirt;
  shirt.moveTo(15, 49);
  shirt.lineTo(14.6, 34);
  shirt.cubicTo(14.6, 29, 17.5, 26.6, 21.5, 26.6);
  shirt.lineTo(25.5, 26.6);
  shirt.cubicTo(29.5, 26.6, 31.4, 29.4, 31.4, 34.5);
  shirt.lineTo(31, 49);
  shirt.closeSubpath();
  d.push_back(Outlined(shirt, kShirt, kInk, kLine));
  d.push_back(Stroked(Polyline({{20.2, 27.2}, {23.5, 29.6}, {26.8, 27.2}}), kInk, 0.8));  // collar
  Append(d, pose.facesViewer ? FrontHead() : ProfileHead(pose.smiles));
  return d;
}

// The elbow of a two-part arm from shoulder to hand, bent downwards.
QPointF Elbow(QPointF shoulder, QPointF hand) {
  const QLineF reach(shoulder, hand);
  const qreal d = std::min(reach.length(), kUpperArm + kForearm - 0.01);
  const qreal along = (kUpperArm * kUpperArm - kForearm * kForearm + d * d) / (2 * d);
  const qreal out = std::sqrt(std::max(0.0, kUpperArm * kUpperArm - along * along));
  const QPointF u = (hand - shoulder) / reach.length();
  const QPointF n(-u.y(), u.x());
  const QPointF a = shoulder + u * along + n * out;
  const QPointF b = shoulder + u * along - n * out;
  return a.y() > b.y() ? a : b;
}

Drawing Arm(QPointF shoulder, QPointF hand) {
  using namespace look;
  const QPointF elbow = Elbow(shoulder, hand);
  const QPointF sleeveEnd = shoulder + (elbow - shoulder) * 0.6;
  Drawing d;
  d.push_back(Stroked(Polyline({shoulder, elbow, hand}), kInk, 3.8 + 2 * kLine));
  d.push_back(Stroked(Polyline({shoulder, elbow, hand}), kSkin, 3.8));
  d.push_back(Stroked(Polyline({shoulder, sleeveEnd}), kInk, 5.2 + 2 * kLine));
  d.push_back(Stroked(Polyline({shoulder, sleeveEnd}), kShirt, 5.2));
  d.push_back(Outlined(Ellipse(hand, 2.9, 2.5), kSkin, kInk, kLine));
  return d;
}

Drawing Boy(const PoseLook& pose, QPointF place) {
  const QTransform lean = QTransform().translate(kHips.x(), kHips.y()).rotate(pose.lean).translate(-kHips.x(), -kHips.y());
  Drawing d = Transformed(Body(pose), lean, 1);
  // The balustrade passes in front of his legs; only the hand comes over the handrail.
  Append(d, Transformed(Band(kEscalator), QTransform::fromTranslate(-place.x(), -place.y()), 1));
  const QPointF hand(pose.handX, HandrailY(place.x() + pose.handX) - place.y() - 1.4);
  Append(d, Arm(lean.map(kShoulder), hand));
  return d;
}

// ---------------------------------------------------------------------------------------------- icon

Drawing IconScene() {
  // A steeper, thicker escalator than the lesson's and a bigger boy, so that both still read at 48 pixels.
  constexpr BandEdges band{172, 212, 16, 70, {176, 116}, 156, 242, 78, 8};
  constexpr qreal ground = band.lowerBottom;
  const QPainterPath square = RoundRect({8, 8, 240, 240}, 44);
  const qreal slopeRight = LowerTurn(band).x() - 1;
  const qreal floorTop = band.upperBottom + 3;

  Drawing d;
  d.push_back(Filled(square, QColor(232, 245, 252)));
  d.push_back(Filled(square.intersected(Rect({0, ground, 256, 256 - ground})), colour::kGround));
  d.push_back(Filled(square.intersected(Rect({slopeRight, floorTop, 256, ground - floorTop})), colour::kFloor));
  d.push_back(Filled(square.intersected(Rect({slopeRight - 4, floorTop - 4, 256, 4})), colour::kEdge));
  Append(d, Slope(band, slopeRight, ground, 4));

  // The boy of the rider pictures, enlarged, behind the balustrade with his hand on the rail.
  const qreal scale = 2.4;
  const QPointF at(70, 20);
  const QTransform boyToIcon = QTransform().translate(at.x(), at.y()).scale(scale, scale);
  Append(d, Transformed(Body(kLooks[2]), boyToIcon, scale));
  Append(d, Band(band));
  const qreal handX = 168;
  const qreal rail = band.lowerTop - (handX - band.bendX) * Rise(band);
  Append(d, Transformed(Arm(kShoulder, (QPointF(handX, rail - 3) - at) / scale), boyToIcon, scale));
  d.push_back(Stroked(square, QColor(150, 190, 215), 2));
  return d;
}

}  // namespace

// ------------------------------------------------------------------------------------------------ public

void Paint(QPainter& painter, const Drawing& drawing) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const Shape& s : drawing) {
    if (s.stroke.isValid()) {
      painter.setPen(QPen(s.stroke, s.width, Qt::SolidLine, Qt::RoundCap, s.join));
    } else {
      painter.setPen(Qt::NoPen);
    }
    painter.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
    painter.drawPath(s.path);
  }
}

Drawing Transformed(const Drawing& drawing, const QTransform& transform, qreal scale) {
  Drawing out;
  out.reserve(drawing.size());
  for (Shape s : drawing) {
    s.path = transform.map(s.path);
    s.width *= scale;
    out.push_back(std::move(s));
  }
  return out;
}

QString ToSvg(const Drawing& drawing, QSize size) {
  QString svg;
  QTextStream out(&svg);
  out.setRealNumberPrecision(6);
  const auto colourAttribute = [](const char* name, const QColor& c) {
    QString a = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), c.name(QColor::HexRgb));
    if (c.alpha() != 255) a += QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(name)).arg(c.alphaF(), 0, 'g', 3);
    return a;
  };
  const auto number = [](qreal v) { return QString::number(v, 'f', 2).remove(QRegularExpression("\\.?0+$")); };
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size.width() << "\" height=\"" << size.height()
      << "\" viewBox=\"0 0 " << size.width() << ' ' << size.height() << "\">\n";
  for (const Shape& s : drawing) {
    QString d;
    for (int i = 0; i < s.path.elementCount(); ++i) {
      const QPainterPath::Element e = s.path.elementAt(i);
      if (e.isMoveTo()) {
        d += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
      } else if (e.isLineTo()) {
        d += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
      } else if (e.isCurveTo()) {
        const QPainterPath::Element c2 = s.path.elementAt(i + 1);
        const QPainterPath::Element to = s.path.elementAt(i + 2);
        d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                 .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(to.x), number(to.y));
        i += 2;
      }
    }
    out << "  <path d=\"" << d << "\"";
    if (s.fill.isValid()) {
      out << colourAttribute("fill", s.fill);
      if (s.path.fillRule() == Qt::OddEvenFill) out << " fill-rule=\"evenodd\"";
    } else {
      out << " fill=\"none\"";
    }
    if (s.stroke.isValid()) {
      out << colourAttribute("stroke", s.stroke) << " stroke-width=\"" << number(s.width)
          << "\" stroke-linecap=\"round\" stroke-linejoin=\""
          << (s.join == Qt::RoundJoin ? "round" : s.join == Qt::BevelJoin ? "bevel" : "miter") << "\"";
    }
    out << "/>\n";
  }
  out << "</svg>\n";
  return svg;
}

QSize RiderSize(int pose) { return {pose == 3 ? 61 : 50, 64}; }

qreal HandrailY(qreal x) {
  const BandEdges& b = kEscalator;
  if (x <= b.bendX) return b.lowerTop;
  if (x >= b.inclineTop.x()) return b.inclineTop.y();
  return b.lowerTop - (x - b.bendX) * Rise(b);
}

namespace {

// The upper edge on the incline, carried on past its bends: the line along which the handrail rises.
qreal InclineY(qreal x) { return kEscalator.lowerTop - (x - kEscalator.bendX) * Rise(kEscalator); }

// Where the handrail crosses a pose's middle column, picture rows, over every frame that shows the pose.
struct RowRange {
  qreal lowest = 1e9, highest = -1e9;
  int middleFrame = 0;
};
RowRange RailRows(int pose) {
  const qreal middleColumn = RiderSize(pose).width() / 2.0;
  RowRange r;
  const std::vector<int> frames = places::FramesOfPose(pose);
  for (int c : frames) {
    const QPoint p = places::PixelsOfFrame(c);
    const qreal row = HandrailY(p.x() + middleColumn) - p.y();
    r.lowest = std::min(r.lowest, row);
    r.highest = std::max(r.highest, row);
  }
  r.middleFrame = frames[frames.size() / 2];
  return r;
}

// hito0 and hito2 are one picture but for their lowest rows, so their handrail pieces rise along one shared line
// above them. The band lies 3.4 rows higher across hito2's middle than it does at rest, so the line is drawn
// halfway between the two: at the middle column, halfway between the row at rest and the middle of hito2's range.
qreal SharedInclineRow() {
  const QPointF rest = places::RestPixels();
  const qreal middleColumn = RiderSize(0).width() / 2.0;
  const qreal atRest = InclineY(rest.x() + middleColumn) - rest.y();
  const RowRange second = RailRows(2);
  return (atRest + (second.lowest + second.highest) / 2) / 2;
}

}  // namespace

QPointF MatchedPlace(int pose) {
  const qreal middleColumn = RiderSize(pose).width() / 2.0;
  switch (pose) {
    case 0: {
      // At rest, where it stands longest; moved along the level landing, so that the level part stays where the
      // band is and only the bend moves, until the incline crosses the middle column at the shared row.
      const QPointF rest = places::RestPixels();
      const qreal dx = (InclineY(rest.x() + middleColumn) - rest.y() - SharedInclineRow()) / Rise(kEscalator);
      return {rest.x() + dx, rest.y()};
    }
    case 2: {
      const QPoint middle = places::PixelsOfFrame(RailRows(2).middleFrame);
      return {qreal(middle.x()), InclineY(middle.x() + middleColumn) - SharedInclineRow()};
    }
    case 4:  // where the stepwise run stops; its frames of the continuous run lie either side
      return places::PixelsOfFrame(places::kFirstFrame + 24 * places::kFramesPerStep);
    case 5:  // where the ride ends
      return places::PixelsOfFrame(places::kLastFrame);
    default:
      break;
  }
  // On the incline only the handrail's height across the picture's middle matters: take the middle of its
  // range over every frame that shows the pose, so the piece is off by at most half the spread either way.
  const RowRange r = RailRows(pose);
  const QPoint middle = places::PixelsOfFrame(r.middleFrame);
  return {qreal(middle.x()), HandrailY(middle.x() + middleColumn) - (r.lowest + r.highest) / 2};
}

Drawing Background() {
  Drawing d;
  d.push_back(Filled(Rect({0, 0, 800, kGroundY}), colour::kSky));
  d.push_back(Filled(Rect({0, kGroundY, 800, 480 - kGroundY}), colour::kGround));
  Append(d, Tree());
  d.push_back(Filled(Rect({kFloorLeft - kEdge, kFloorTop - kEdge, 800 - kFloorLeft + kEdge, kEdge}), colour::kEdge));
  d.push_back(Filled(Rect({kFloorLeft, kFloorTop, 800 - kFloorLeft, kGroundY - kFloorTop}), colour::kFloor));
  Append(d, HeightArrow());
  Append(d, Slope(kEscalator, kFloorLeft, kGroundY, kEdge));
  Append(d, Band(kEscalator));
  return d;
}

Drawing Rider(int pose) {
  const QSize size = RiderSize(pose);
  Drawing d{Filled(Rect(QRectF(QPointF(0, 0), size)), colour::kSky)};
  Append(d, Boy(kLooks[pose], MatchedPlace(pose)));
  return d;
}

Drawing Icon() { return IconScene(); }

}  // namespace scene
