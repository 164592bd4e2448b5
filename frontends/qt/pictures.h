// The background and the six rider pictures, decoded from the resources compiled into the program.
#pragma once

#include <QPixmap>
#include <array>

namespace binding {

class Pictures {
 public:
  // The 1x pictures, or the 2x ones when the screen has more than one device pixel per pixel.
  explicit Pictures(qreal devicePixelRatio = 1.0);

  // Changes to the pictures fit for a new ratio; true when they changed.
  bool SetRatio(qreal devicePixelRatio);

  [[nodiscard]] const QPixmap& background() const { return background_; }
  // Decoded when first shown: at start-up only the first pose is, so the window opens sooner.
  [[nodiscard]] const QPixmap& rider(int pose) const;

 private:
  bool twice_;
  QPixmap background_;
  mutable std::array<QPixmap, 6> riders_;
};

}  // namespace binding
