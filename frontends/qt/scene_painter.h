// Paints the window's own surface: the background, then the labels, images and lines, back to front.
#pragma once

#include <QColor>
#include <QRect>
#include <variant>
#include <vector>

class Form1;
class QPainter;

namespace toolkit {
class Image;
class Label;
class Line;
}  // namespace toolkit

namespace binding {

class Pictures;

// A control painted on the window's surface rather than being a widget of its own.
using Lightweight = std::variant<const toolkit::Image*, const toolkit::Line*, const toolkit::Label*>;

// The lightweight controls in their stacking order, back to front.
[[nodiscard]] std::vector<Lightweight> BackToFront(const Form1& form);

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
