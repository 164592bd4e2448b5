// The companion window 表とグラフ: the ride's table in a real item view, its graph, the teacher's switches
// (直線, 式, y ÷ x) and the ways out (copy, CSV, print). It shows a record that a LessonFollower keeps from the
// program's start, and changes nothing in the lesson window.
#pragma once

#include <QSizeF>
#include <QWidget>
#include <functional>
#include <vector>

#include "record/lesson_follower.h"
#include "record/panel.h"

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QPainter;
class QPrinter;
class QPushButton;
class QLabel;
class QTableView;

namespace binding {

class GraphWidget;
class RecordTableModel;

class RecordPanel final : public QWidget {
 public:
  // The follower outlives the panel and passes its changes on to FollowerChanged.
  explicit RecordPanel(record::LessonFollower& follower, QWidget* parent = nullptr);
  ~RecordPanel() override;

  [[nodiscard]] QTableView& TableView() const { return *table_; }
  [[nodiscard]] GraphWidget& Graph() const { return *graph_; }
  [[nodiscard]] QCheckBox& SwitchBox(record::Switch id) const { return *switches_[static_cast<std::size_t>(id)]; }
  [[nodiscard]] QPushButton& CopyButton() const { return *copy_; }
  [[nodiscard]] QPushButton& CloseButton() const { return *close_; }
  [[nodiscard]] QLineEdit& PredictXField() const { return *predictX_; }
  [[nodiscard]] QLineEdit& PredictYField() const { return *predictY_; }
  // Why the typed prediction was not placed; empty after one was.
  [[nodiscard]] QLabel& PredictMessage() const { return *predictMessage_; }
  [[nodiscard]] QPushButton& PredictButton() const { return *predictAdd_; }
  [[nodiscard]] QPushButton& ClearPredictionsButton() const { return *predictClear_; }
  [[nodiscard]] const record::Panel& Model() const { return panel_; }
  // The record or the ticked boxes changed: drawn again once the lesson lets events through.
  void FollowerChanged();

  // The table as shown now.
  [[nodiscard]] record::Table CurrentTable() const;
  // Tab-separated text on the clipboard.
  void CopyTable();
  // The CSV bytes into a file; false where it cannot be written.
  bool SaveCsv(const QString& path) const;
  // The table and the graph on one page of the printer, or the worksheet.
  void PrintOn(QPrinter& printer, bool worksheet = false) const;
  // The same page on any painter: page in device pixels, mm device pixels a millimetre.
  void PaintPage(QPainter& painter, QSizeF page, qreal mm) const;
  static qreal PaintBlocks(QPainter& painter, const std::vector<record::Table>& blocks, qreal top, qreal width, qreal mm);
  void PaintWorksheet(QPainter& painter, QSizeF page, qreal mm) const;
  // Brings what the panel shows up to date with the record at once.
  void Refresh();
  // The graph below the table, for a tall strip beside the lesson; otherwise side by side. tablePx: a horizontal
  // table's height over the graph, as the core's layout says (0: its rows').
  void StackGraphBelowTable(bool stacked, double tablePx = 0);
  [[nodiscard]] bool GraphBelowTable() const { return stacked_; }
  // The table's text and the graph's labels at textPx, the switches and buttons at controlPx, the graph at least
  // graphPx wide so that its labels keep that size (device-independent pixels), as the core's layout says.
  void SetTextSizes(double textPx, double controlPx, double graphPx);
  [[nodiscard]] double TextPx() const { return textPx_; }
  [[nodiscard]] QPushButton& LargerButton() const { return *larger_; }
  [[nodiscard]] bool Large() const { return large_; }
  // Runs when 大きく is switched: whoever places the panel gives it more room and larger text.
  void SetLargerHandler(std::function<void()> handler) { largerChanged_ = std::move(handler); }
  // The table's shape, which the layout makes room for, and what runs when a switch changes it.
  [[nodiscard]] record::TableShape Shape() const { return shape_; }
  void SetShapeHandler(std::function<void()> handler) { shapeChanged_ = std::move(handler); }
  // Runs when the panel is closed, by its 閉じる button or its window's close button.
  void SetClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AskAndSaveCsv();
  void AskAndPrint(bool worksheet);
  void FitTable();
  void PredictFromFields();
  void FitGraphLabels();
  void ShowNewest();

  record::Panel panel_;
  RecordTableModel* model_;
  QTableView* table_;
  GraphWidget* graph_;
  std::vector<QCheckBox*> switches_;  // in the order of record::Switch
  QPushButton* copy_;
  QPushButton* close_;
  QLineEdit* predictX_;
  QLineEdit* predictY_;
  QPushButton* predictAdd_;
  QPushButton* predictClear_;
  QLabel* predictMessage_;
  QWidget* notice_;                  // says the refusal to a screen reader
  std::int32_t shownNewest_ = -1;    // the newest line last brought into view, and in which orientation
  bool shownHorizontal_ = false;
  QPushButton* larger_;
  bool large_ = false;
  double textPx_ = 0;
  double controlPx_ = 0;
  std::function<void()> largerChanged_;
  std::function<void()> shapeChanged_;
  record::TableShape shape_;
  QBoxLayout* middle_;  // the table and the graph: side by side, or one above the other where the panel is tall
  bool refreshPending_ = false;
  bool stacked_ = false;
  int tableMost_ = 0;  // px; 0: none
  std::function<void()> closed_;
};

}  // namespace binding
