// A page that keeps what is painted on it, for the print tests: each text with where it starts and how far it
// reaches, and each rectangle, in the page's pixels; nothing is drawn.
#pragma once

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

namespace testing_support {

struct PaintedText {
  QString text;
  QRectF box;  // from its baseline's start, as wide as its advance, as high as its font's ascent and descent
};

class RecordedPage;

class RecordingEngine final : public QPaintEngine {
 public:
  explicit RecordingEngine(RecordedPage& page) : page_(page) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawLines(const QLineF*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawRects(const QRectF* rects, int count) override;
  void drawTextItem(const QPointF& at, const QTextItem& item) override;
  Type type() const override { return QPaintEngine::User; }

 private:
  RecordedPage& page_;
  QTransform transform_;
};

class RecordedPage final : public QPaintDevice {
 public:
  RecordedPage(int width, int height) : width_(width), height_(height), engine_(*this) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<PaintedText> texts;
  std::vector<QRectF> rects;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return width_;
      case PdmHeight: return height_;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmWidthMM: return width_ * 254 / 960;
      case PdmHeightMM: return height_ * 254 / 960;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 1000;
    }
  }

 private:
  int width_, height_;
  mutable RecordingEngine engine_;
};

inline void RecordingEngine::drawRects(const QRectF* rects, int count) {
  for (int i = 0; i < count; ++i) page_.rects.push_back(transform_.mapRect(rects[i]));
}

inline void RecordingEngine::drawTextItem(const QPointF& at, const QTextItem& item) {
  const QFontMetricsF metrics(item.font(), &page_);
  const QRectF box(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()), metrics.height());
  page_.texts.push_back({item.text(), transform_.mapRect(box)});
}

}  // namespace testing_support
