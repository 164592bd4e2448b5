// Paints the window's own surface: the background, then the labels, images and lines, back to front.
#pragma once

#include <QColor>
#include <QRect>
#include <vector>

#include "window/stacking.h"

class Form1;
class QPainter;

namespace toolkit {
class Image;
class Label;
class Line;
}  // namespace toolkit

namespace binding {

class Pictures;

using stacking::BackToFront;
using stacking::Lightweight;
using stacking::Overloaded;

class ScenePainter {
 public:
  ScenePainter(const Form1& form, const Pictures& pictures, const QColor& labelFace);

  // Every pixel the control covers as it stands now (nothing when hidden).
  [[nodiscard]] QRect Bounds(const Lightweight& control) const;
  void Paint(QPainter& painter) const;

 private:
  void PaintImage(QPainter& painter, const toolkit::Image& image) const;
  void PaintLine(QPainter& painter, const toolkit::Line& line) const;
  void PaintLabel(QPainter& painter, const toolkit::Label& label) const;
  [[nodiscard]] QRect LabelRect(const toolkit::Label& label) const;

  const Form1& form_;
  const Pictures& pictures_;
  QColor labelFace_;
  std::vector<Lightweight> order_;
};

}  // namespace binding
