// A command button of the graphical style: a flat face in its back colour inside a raised 3D edge.
#pragma once

#include <QColor>
#include <QPushButton>

namespace binding {

class GraphicalButton : public QPushButton {
 public:
  GraphicalButton(const QColor& face, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Enter presses the focused button, as Space does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QColor face_;
};

}  // namespace binding
