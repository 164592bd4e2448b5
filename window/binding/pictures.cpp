// Decodes the pictures once, at the scale the screen needs.
#include "window/binding/pictures.h"

#include <QString>

namespace binding {

namespace {

QPixmap Load(const QString& name, bool twice) {
  QPixmap pixmap(QStringLiteral(":/assets/%1%2.jpg").arg(name, twice ? QStringLiteral("@2x") : QString()));
  pixmap.setDevicePixelRatio(twice ? 2.0 : 1.0);
  return pixmap;
}

}  // namespace

Pictures::Pictures(qreal devicePixelRatio) {
  const bool twice = devicePixelRatio > 1.0;
  background_ = Load(QStringLiteral("background"), twice);
  for (std::size_t pose = 0; pose < riders_.size(); ++pose) {
    riders_[pose] = Load(QStringLiteral("hito%1").arg(pose), twice);
  }
}

}  // namespace binding
