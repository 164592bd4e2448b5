// Decodes each picture once, at the scale the screen needs.
#include "frontends/qt/pictures.h"

#include <QString>

#include "toolkit/pixels.h"

namespace binding {

namespace {

QPixmap Load(const QString& name, bool twice) {
  QPixmap pixmap(QStringLiteral(":/assets/%1%2.jpg").arg(name, twice ? QStringLiteral("@2x") : QString()));
  // At ratio 2.0 a pixmap 200 pixels wide is laid out 100 units wide.
  pixmap.setDevicePixelRatio(twice ? 2.0 : 1.0);
  return pixmap;
}

}  // namespace

// twice_ must stay declared before background_, since members initialise in declaration order and
// this load reads it.
Pictures::Pictures(qreal devicePixelRatio)
    : twice_(pixels::WantsTwicePictures(devicePixelRatio)), background_(Load(QStringLiteral("background"), twice_)) {}

bool Pictures::SetRatio(qreal devicePixelRatio) {
  if (pixels::WantsTwicePictures(devicePixelRatio) == twice_) return false;
  twice_ = !twice_;
  background_ = Load(QStringLiteral("background"), twice_);
  for (QPixmap& rider : riders_) rider = QPixmap();  // decoded again when next shown
  return true;
}

// A null slot means not yet decoded. A pose outside 0 to 5 throws from at(). The reference is to
// the slot itself, which SetRatio empties when the scale changes.
const QPixmap& Pictures::rider(int pose) const {
  QPixmap& picture = riders_.at(static_cast<std::size_t>(pose));
  if (picture.isNull()) picture = Load(QStringLiteral("hito%1").arg(pose), twice_);
  return picture;
}

}  // namespace binding
