// The graph of the 表とグラフ panel: paints what the core's graph model says, and passes a click in as a place on
// the panel's plane (the pupil's prediction).
#pragma once

#include <QWidget>
#include <functional>

#include "record/graph.h"

namespace binding {

class GraphWidget final : public QWidget {
 public:
  explicit GraphWidget(QWidget* parent = nullptr);

  // Also the widget's description for assistive technology: the graph's text alternative.
  void SetGraph(record::Graph graph);
  [[nodiscard]] const record::Graph& Graph() const { return graph_; }
  void SetClickHandler(std::function<void(record::PanelPoint)> handler) { clicked_ = std::move(handler); }
  // Runs when the widget gets another size: the labels are drawn for the width it has.
  void SetResizedHandler(std::function<void()> handler) { resized_ = std::move(handler); }
  // Where a place of the panel's plane is drawn in the widget.
  [[nodiscard]] QPointF ToWidget(record::PanelPoint at) const;

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  record::Graph graph_;
  std::function<void(record::PanelPoint)> clicked_;
  std::function<void()> resized_;
};

}  // namespace binding
