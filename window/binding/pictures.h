// The background and the six rider pictures, decoded from the resources compiled into the program.
#pragma once

#include <QPixmap>
#include <array>

namespace binding {

class Pictures {
 public:
  // Loads the 1x pictures, or the 2x ones when the screen has more than one device pixel per pixel.
  explicit Pictures(qreal devicePixelRatio = 1.0);

  [[nodiscard]] const QPixmap& background() const { return background_; }
  [[nodiscard]] const QPixmap& rider(int pose) const { return riders_.at(static_cast<std::size_t>(pose)); }

 private:
  QPixmap background_;
  std::array<QPixmap, 6> riders_;
};

}  // namespace binding
