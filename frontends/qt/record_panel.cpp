// The 表とグラフ window: Qt widgets over the core's record, table and graph.
#include "frontends/qt/record_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "frontends/qt/announce.h"
#include "frontends/qt/flow_layout.h"
#include "frontends/qt/graph_painter.h"
#include "frontends/qt/graph_widget.h"
#include "frontends/qt/look.h"
#include "frontends/qt/record_table_model.h"
#include "record/graph.h"
#include "record/panel_layout.h"
#include "record/worksheet.h"

namespace binding {

namespace {

QFont PanelFont(float points) { return LayoutFont({points, false}); }

QString Text(record::PanelText id) { return QString::fromUtf8(record::TextOf(id)); }

constexpr int kSecondsBeside = 4;  // of a horizontal table beside the graph, in view at least

// A switch whose whole box takes a click, not only its mark and caption: the box is the target the panel sizes.
class Switch : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  [[nodiscard]] bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Every switch, button and field of the panel at least the core's least target on each side, whatever its text size;
// the table's own parts (its corner button) keep the sizes of its headers.
void HoldTargets(QWidget& panel, const QWidget& table) {
  const int least = static_cast<int>(std::lround(record::kTargetPx));
  for (QWidget* control : panel.findChildren<QWidget*>()) {
    if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLineEdit*>(control)) continue;
    if (table.isAncestorOf(control)) continue;
    control->setMinimumSize(std::max(control->minimumWidth(), least), std::max(control->minimumHeight(), least));
  }
}

}  // namespace

RecordPanel::RecordPanel(record::LessonFollower& follower, QWidget* parent)
    : QWidget(parent, Qt::Window), panel_(follower), model_(new RecordTableModel(this)),
      table_(new QTableView), graph_(new GraphWidget), copy_(new QPushButton(Text(record::PanelText::Copy))),
      close_(new QPushButton(Text(record::PanelText::Close))), predictX_(new QLineEdit), predictY_(new QLineEdit),
      predictAdd_(new QPushButton(Text(record::PanelText::PredictAdd))),
      predictClear_(new QPushButton(Text(record::PanelText::PredictClear))), predictMessage_(new QLabel),
      notice_(AddNotice(this)),
      larger_(new QPushButton(Text(record::PanelText::Larger))) {
  setWindowTitle(Text(record::PanelText::Title));
  setFont(PanelFont(10.5f));
  // The lesson keeps the keyboard when the panel opens; closing the panel never ends the program.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_QuitOnClose, false);

  table_->setModel(model_);
  table_->setAccessibleName(Text(record::PanelText::TableName));
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With マスク on, a click on a hidden cell shows its second's values.
  connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    const record::GridCell& cell = model_->CellAt(index);
    if (cell.masked && panel_.Reveal(cell.tenths)) Refresh();
  });
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->viewport()->installEventFilter(this);
  // A horizontal table is as tall as its rows, whenever they are resized.
  connect(table_->verticalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (panel_.IsOn(record::Switch::Horizontal)) FitTable();
  });
  // By pixels, not by rows: at the scroll bar's end the newest row shows whole, whatever the rows' height.
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

  graph_->setAccessibleName(Text(record::PanelText::GraphName));
  graph_->SetClickHandler([this](record::PanelPoint at) {
    if (panel_.ClickGraph(at)) Refresh();
  });
  graph_->SetResizedHandler([this] { FitGraphLabels(); });
  // 大きく: more of the screen and larger text, for a projector at the back of the room.
  larger_->setCheckable(true);
  connect(larger_, &QPushButton::toggled, this, [this](bool on) {
    large_ = on;
    if (largerChanged_) largerChanged_();
  });
  auto* hint = new QLabel(Text(record::PanelText::Hint));
  hint->setWordWrap(true);
  auto* lengths = new QLabel(QString::fromStdString(record::LengthsText()));
  lengths->setWordWrap(true);

  // Rows that wrap where the panel is narrow (a shared screen), so that no caption is cut.
  auto* switches = new FlowLayout;
  for (const record::SwitchView& view : panel_.Switches()) {
    auto* box = new Switch(QString::fromStdString(view.caption));
    box->setChecked(view.on);
    switches_.push_back(box);
    switches->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this, id = view.id](bool on) {
      panel_.Set(id, on);
      Refresh();
    });
  }

  // The dialogs' buttons end in an ellipsis, as a desktop's do.
  auto* save = new QPushButton(Text(record::PanelText::SaveCsv) + QStringLiteral("…"));
  auto* print = new QPushButton(Text(record::PanelText::Print) + QStringLiteral("…"));
  auto* worksheet = new QPushButton(Text(record::PanelText::Worksheet) + QStringLiteral("…"));
  connect(copy_, &QPushButton::clicked, this, [this] { CopyTable(); });
  connect(save, &QPushButton::clicked, this, [this] { AskAndSaveCsv(); });
  connect(print, &QPushButton::clicked, this, [this] { AskAndPrint(false); });
  connect(worksheet, &QPushButton::clicked, this, [this] { AskAndPrint(true); });
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new FlowLayout;
  for (QPushButton* button : {copy_, save, print, worksheet}) buttons->addWidget(button);
  buttons->addWidget(larger_);
  buttons->addWidget(close_);

  // The keyboard's way to a prediction: x and y typed, Enter in either or the button places it.
  auto* predictions = new FlowLayout;
  for (auto [field, caption] : {std::pair{predictX_, record::PanelText::PredictX},
                                std::pair{predictY_, record::PanelText::PredictY}}) {
    auto* label = new QLabel(Text(caption));
    label->setBuddy(field);
    field->setAccessibleName(Text(caption));
    field->setMaximumWidth(80);
    connect(field, &QLineEdit::returnPressed, this, [this] { PredictFromFields(); });
    predictions->addWidget(label);
    predictions->addWidget(field);
  }
  connect(predictAdd_, &QPushButton::clicked, this, [this] { PredictFromFields(); });
  connect(predictClear_, &QPushButton::clicked, this, [this] {
    if (panel_.ClearPredictions()) Refresh();
  });
  predictions->addWidget(predictAdd_);
  predictions->addWidget(predictClear_);
  predictMessage_->setWordWrap(true);
  predictMessage_->setStyleSheet(QStringLiteral("color: #a00000"));
  predictMessage_->hide();  // shown only with a reason in it, so that the graph keeps its room

  auto* graphColumn = new QVBoxLayout;
  graphColumn->addWidget(graph_, 1);
  graphColumn->addLayout(predictions);
  graphColumn->addWidget(predictMessage_);
  graphColumn->addWidget(hint);
  graphColumn->addWidget(lengths);
  middle_ = new QBoxLayout(QBoxLayout::LeftToRight);
  middle_->addWidget(table_, 1);
  middle_->addLayout(graphColumn, 2);

  auto* whole = new QVBoxLayout(this);
  whole->addLayout(switches);
  whole->addLayout(middle_, 1);
  whole->addLayout(buttons);
  HoldTargets(*this, *table_);
  Refresh();
}

RecordPanel::~RecordPanel() = default;

record::Table RecordPanel::CurrentTable() const { return panel_.CurrentTable(); }

void RecordPanel::Refresh() {
  refreshPending_ = false;
  const record::TableGrid grid = panel_.CurrentGrid();
  const bool horizontal = grid.horizontal;
  const record::TableShape shape = shape_;
  shape_ = record::ShapeOf(grid);
  if (model_->SetGrid(grid)) {
    // Horizontal, the x row is the header row: the rows' headers at their starts, no header over the seconds.
    table_->verticalHeader()->setVisible(horizontal);
    table_->horizontalHeader()->setVisible(!horizontal);
    table_->setSelectionBehavior(horizontal ? QAbstractItemView::SelectColumns : QAbstractItemView::SelectRows);
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    FitTable();
    // Only where the ride reached a new second (or the table turned): a teacher's own scroll stays otherwise.
    if (grid.newest != shownNewest_ || horizontal != shownHorizontal_) {
      shownNewest_ = grid.newest;
      shownHorizontal_ = horizontal;
      ShowNewest();
    }
  }
  graph_->SetGraph(panel_.CurrentGraph());
  if (shape_ != shape && shapeChanged_) shapeChanged_();
}

// The ride's newest second in view, as the core marks it: its row, or, horizontal, its column, scrolled no further
// than that needs; once the view has laid out the rows and columns just added, which it does when events next run.
// Again whenever the table's box changes size.
void RecordPanel::ShowNewest() {
  QTimer::singleShot(0, table_, [this] {
    const int line = shownNewest_ - 1;  // the model leaves out the header row or column
    table_->doItemsLayout();  // the scroll bars' ranges with the rows just added, before scrolling within them
    if (shownHorizontal_) {
      if (line >= 0 && line < model_->columnCount() && model_->rowCount() > 0) table_->scrollTo(model_->index(0, line));
    } else if (line >= 0 && line < model_->rowCount() && model_->columnCount() > 0) {
      table_->scrollTo(model_->index(line, 0));
    }
  });
}

// Keys the panel's fields leave alone (Enter after a prediction) stop here: docked in the view that shares the
// screen, they would otherwise reach the lesson and press its focused button.
void RecordPanel::keyPressEvent(QKeyEvent* event) { event->accept(); }

bool RecordPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport() && event->type() == QEvent::Resize) ShowNewest();
  return QWidget::eventFilter(watched, event);
}

// The fields as numbers: x to a tenth of a second, y in whole centimetres; the core decides what it takes.
void RecordPanel::PredictFromFields() {
  bool xRead = false, yRead = false;
  const double x = QLocale::c().toDouble(predictX_->text().trimmed(), &xRead);
  const int y = predictY_->text().trimmed().toInt(&yRead);
  // What was typed stays until it is placed; where it is refused, the pupil reads and hears why.
  std::optional<std::string> refusal;
  if (!xRead || !yRead || !std::isfinite(x) || std::abs(x) > 1e6) {
    refusal = std::string(record::TextOf(record::PanelText::PredictNumbers));
  } else {
    const auto tenths = static_cast<std::int32_t>(std::lround(x * 10));
    refusal = panel_.RefusalOf(tenths, y);
    if (!refusal && panel_.Predict(tenths, y)) {
      predictX_->clear();
      predictY_->clear();
      predictMessage_->clear();
      predictMessage_->hide();
      for (QLineEdit* field : {predictX_, predictY_}) field->setAccessibleDescription({});
      Refresh();
      return;
    }
  }
  const QString why = QString::fromStdString(refusal.value_or(""));
  predictMessage_->setText(why);
  predictMessage_->show();
  for (QLineEdit* field : {predictX_, predictY_}) field->setAccessibleDescription(why);
  Announce(notice_, why);
}

// Called inside a ride's frame, while the lesson sets its controls: only note it, and draw once the lesson
// lets events through. A hidden panel catches up when it is shown.
void RecordPanel::FollowerChanged() {
  if (!isVisible() || refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (refreshPending_) Refresh();
  });
}

void RecordPanel::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

void RecordPanel::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (closed_) closed_();
}

void RecordPanel::SetTextSizes(double textPx, double controlPx, double graphPx) {
  const QSize graphLeast(static_cast<int>(std::ceil(std::max(graphPx, record::kPanelWidth / 2))),
                         static_cast<int>(std::ceil(std::max(graphPx, record::kPanelWidth / 2) * record::kPanelHeight /
                                                    record::kPanelWidth)));
  if (textPx == textPx_ && controlPx == controlPx_ && graph_->minimumSize() == graphLeast) return;
  textPx_ = textPx;
  controlPx_ = controlPx;
  graph_->setMinimumSize(graphLeast);
  QFont controls = PanelFont(10.5f);
  controls.setPixelSize(static_cast<int>(std::lround(controlPx)));
  setFont(controls);
  QFont text = controls;
  text.setPixelSize(static_cast<int>(std::lround(textPx)));
  table_->setFont(text);
  QFont head = text;
  head.setBold(true);
  table_->horizontalHeader()->setFont(head);
  table_->verticalHeader()->setFont(head);
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(text).height() + 6);
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  FitTable();
  FitGraphLabels();
}

// The labels for the width the graph is drawn at, so that they read at the table's size.
void RecordPanel::FitGraphLabels() {
  if (textPx_ <= 0) return;
  const double drawn = std::min<double>(graph_->width(), graph_->height() * record::kPanelWidth / record::kPanelHeight);
  if (panel_.SetGraphSize(drawn, textPx_)) graph_->SetGraph(panel_.CurrentGraph());
}

void RecordPanel::StackGraphBelowTable(bool stacked, double tablePx) {
  stacked_ = stacked;
  tableMost_ = static_cast<int>(std::floor(tablePx));
  middle_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  FitTable();
}

// Side by side, every column of the upright table in view with room for the scroll bar: the window grows with the
// added columns; stacked, it has the panel's width. Horizontal (a column a second), it runs across the panel over
// the graph, as tall as its rows and its scroll bar, and scrolls across.
void RecordPanel::FitTable() {
  const int edges = 2 * table_->frameWidth();
  const bool horizontal = panel_.IsOn(record::Switch::Horizontal);
  middle_->setAlignment(table_, horizontal && !stacked_ ? Qt::AlignTop : Qt::Alignment());
  if (horizontal) {
    QHeaderView& rowHeads = *table_->verticalHeader();
    const int around = table_->horizontalScrollBar()->sizeHint().height() + edges;
    const int rows = rowHeads.length() + around;
    if (stacked_) {
      // Its rows, or the layout's room for them, its further rows scrolled.
      table_->setMinimumWidth(0);
      table_->setFixedHeight(tableMost_ > 0 ? std::min(rows, tableMost_) : rows);
      return;
    }
    // Beside the graph: the row headers and a few seconds, as tall as its rows where the panel allows.
    table_->setMinimumHeight(0);
    table_->setMaximumHeight(rows);
    QHeaderView& header = *table_->horizontalHeader();
    int least = table_->verticalHeader()->width() + edges + table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < std::min(kSecondsBeside, header.count()); ++c) least += header.sectionSize(c);
    table_->setMinimumWidth(std::max(250, least));
    return;
  }
  table_->setMinimumHeight(0);
  table_->setMaximumHeight(QWIDGETSIZE_MAX);
  const int least = table_->horizontalHeader()->length() + table_->verticalScrollBar()->sizeHint().width() + edges;
  table_->setMinimumWidth(stacked_ ? 0 : std::max(250, least));
}

void RecordPanel::CopyTable() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(record::TabSeparated(CurrentTable())));
}

bool RecordPanel::SaveCsv(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const std::string csv = record::CommaSeparated(CurrentTable());
  return file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) && file.flush();
}

void RecordPanel::AskAndSaveCsv() {
  const QString path = QFileDialog::getSaveFileName(this, Text(record::PanelText::SaveCsv),
                                                    Text(record::PanelText::CsvFileName), QStringLiteral("CSV (*.csv)"));
  if (!path.isEmpty() && !SaveCsv(path)) {
    QMessageBox::warning(this, windowTitle(), Text(record::PanelText::CsvFailed));
  }
}

void RecordPanel::AskAndPrint(bool worksheet) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PrintOn(printer, worksheet);
}

// A4 upright: the title, the table in the upper part, the graph below, in millimetres of the page. Without the
// full page, the painter's origin is already the printable area's top left.
void RecordPanel::PrintOn(QPrinter& printer, bool worksheet) const {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(false);
  QPainter p(&printer);
  const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
  const qreal mm = printer.resolution() / 25.4;
  if (worksheet) {
    PaintWorksheet(p, page, mm);
  } else {
    PaintPage(p, page, mm);
  }
}

// The worksheet: title and 組・番・名前, a blank horizontal table with the first value given, the blank graph, and
// the questions with room to write; all black on white, the grid grey.
void RecordPanel::PaintWorksheet(QPainter& p, QSizeF page, qreal mm) const {
  const std::vector<record::Quantity> series = panel_.Follower().Series();
  const record::Worksheet w = record::WorksheetOf(series.empty() ? record::Quantity::H : series.front());
  p.setPen(Qt::black);
  p.setFont(PanelFont(14.0f));
  p.drawText(QRectF(0, 0, page.width(), 10 * mm), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(w.title));
  p.setFont(PanelFont(11.0f));
  const QRectF name(page.width() * 0.45, 12 * mm, page.width() * 0.55, 9 * mm);
  p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(w.nameLine));
  p.drawLine(name.bottomLeft(), name.bottomRight());
  p.setFont(PanelFont(9.0f));
  p.drawText(QRectF(0, 23 * mm, page.width(), 6 * mm), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(w.lengths));

  // The table: a header column, then a column per x; the y row blank for the pupil but for x = 0.
  const qreal top = 31 * mm, rowHeight = 10 * mm, firstWidth = 38 * mm;
  const qreal width = (page.width() - firstWidth) / static_cast<qreal>(w.xs.size());
  p.setPen(QPen(Qt::black, 0.25 * mm));
  for (std::size_t row = 0; row < 2; ++row) {
    const qreal y = top + rowHeight * static_cast<qreal>(row);
    const QRectF head(0, y, firstWidth, rowHeight);
    p.drawRect(head);
    p.drawText(head.adjusted(1 * mm, 0, -1 * mm, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QString::fromStdString(w.header[row]));
    for (std::size_t c = 0; c < w.xs.size(); ++c) {
      const QRectF cell(firstWidth + width * static_cast<qreal>(c), y, width, rowHeight);
      p.drawRect(cell);
      const std::string& text = row == 0 ? w.xs[c] : c == 0 ? w.firstY : std::string();
      p.drawText(cell, Qt::AlignCenter, QString::fromStdString(text));
    }
  }
  const qreal graphTop = top + 2 * rowHeight + 4 * mm;
  const qreal graphHeight = page.width() * record::kPanelHeight / record::kPanelWidth;
  PaintGraph(p, w.graph, QRectF(0, graphTop, page.width(), graphHeight));

  p.setPen(Qt::black);
  p.setFont(PanelFont(10.5f));
  const qreal questionsTop = graphTop + graphHeight + 4 * mm;
  const qreal each = (page.height() - questionsTop) / static_cast<qreal>(w.questions.size());
  for (std::size_t i = 0; i < w.questions.size(); ++i) {
    const QString text = QStringLiteral("%1. ").arg(i + 1) + QString::fromStdString(w.questions[i]);
    p.drawText(QRectF(0, questionsTop + each * static_cast<qreal>(i), page.width(), each),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  }
}

// The horizontal table's blocks one under the other, each across the page: the row headers in a column of their
// own, a column per second; each row as high as its longest cell needs, so that every prediction is there whole.
// Returns the bottom of the last block.
qreal RecordPanel::PaintBlocks(QPainter& p, const std::vector<record::Table>& blocks, qreal top, qreal width, qreal mm) {
  const qreal firstWidth = 30 * mm, pad = 0.8 * mm, least = 5 * mm;
  std::size_t most = 1;
  for (const record::Table& b : blocks) most = std::max(most, b.header.size() - 1);
  const qreal cellWidth = (width - firstWidth) / static_cast<qreal>(most);
  const int headFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  const int cellFlags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap;
  p.setPen(QPen(Qt::black, 0.2 * mm));
  qreal y = top;
  for (const record::Table& b : blocks) {
    std::vector<const std::vector<std::string>*> lines{&b.header};
    for (const auto& row : b.rows) lines.push_back(&row);
    for (const std::vector<std::string>* line : lines) {
      const auto rectOf = [&](std::size_t c, qreal height) {
        return c == 0 ? QRectF(0, y, firstWidth, height)
                      : QRectF(firstWidth + cellWidth * static_cast<qreal>(c - 1), y, cellWidth, height);
      };
      qreal height = least;
      for (std::size_t c = 0; c < line->size(); ++c) {
        const QRectF inner = rectOf(c, 1000 * mm).adjusted(pad, 0, -pad, 0);
        const QRectF need = p.boundingRect(inner, c == 0 ? headFlags : cellFlags, QString::fromStdString((*line)[c]));
        height = std::max(height, need.height() + 2 * pad);
      }
      for (std::size_t c = 0; c < line->size(); ++c) {
        const QRectF cell = rectOf(c, height);
        p.drawRect(cell);
        p.drawText(cell.adjusted(pad, pad, -pad, -pad), c == 0 ? headFlags : cellFlags, QString::fromStdString((*line)[c]));
      }
      y += height;
    }
    y += 3 * mm;
  }
  return y - 3 * mm;
}

void RecordPanel::PaintPage(QPainter& p, QSizeF page, qreal mm) const {
  p.setFont(PanelFont(14.0f));
  p.drawText(QRectF(0, 0, page.width(), 10 * mm), Qt::AlignLeft | Qt::AlignVCenter, Text(record::PanelText::Title));
  p.setFont(PanelFont(9.0f));
  p.drawText(QRectF(0, 10 * mm, page.width(), 6 * mm), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(record::LengthsText()));

  p.setFont(PanelFont(8.0f));
  const qreal top = 18 * mm;
  if (panel_.IsOn(record::Switch::Horizontal)) {
    const qreal bottom = PaintBlocks(p, panel_.PrintedTables(), top, page.width(), mm);
    const qreal graphTop = bottom + 6 * mm;
    PaintGraph(p, panel_.CurrentGraph(), QRectF(0, graphTop, page.width(), page.height() - graphTop));
    return;
  }
  const record::Table t = CurrentTable();
  const qreal headerHeight = 10 * mm;  // two lines, for the longer names
  // Every row on the page, whatever the predictions and the mask add: within the upper half, 5 mm at most.
  const qreal rowHeight = std::min<qreal>(5 * mm, (page.height() / 2 - top - headerHeight) /
                                                      static_cast<qreal>(std::max<std::size_t>(t.rows.size(), 1)));
  const std::size_t columns = t.header.size();
  const qreal firstWidth = std::min<qreal>(35 * mm, page.width() / static_cast<qreal>(std::max<std::size_t>(columns, 2)));
  const qreal otherWidth =
      columns > 1 ? std::min<qreal>(50 * mm, (page.width() - firstWidth) / static_cast<qreal>(columns - 1)) : 0;
  const auto cellRect = [&](std::size_t row, std::size_t column) {
    const qreal left = column == 0 ? 0 : firstWidth + otherWidth * static_cast<qreal>(column - 1);
    const qreal y = row == 0 ? top : top + headerHeight + rowHeight * static_cast<qreal>(row - 1);
    return QRectF(left, y, column == 0 ? firstWidth : otherWidth, row == 0 ? headerHeight : rowHeight);
  };
  p.setPen(QPen(Qt::black, 0.2 * mm));
  for (std::size_t row = 0; row <= t.rows.size(); ++row) {
    for (std::size_t column = 0; column < columns; ++column) {
      const QRectF cell = cellRect(row, column);
      p.drawRect(cell);
      const std::string& text = row == 0 ? t.header[column] : t.rows[row - 1][column];
      const int align = row == 0 ? Qt::AlignHCenter | Qt::TextWordWrap : Qt::AlignRight;
      p.drawText(cell.adjusted(1 * mm, 0, -1 * mm, 0), align | Qt::AlignVCenter, QString::fromStdString(text));
    }
  }
  const qreal graphTop = cellRect(t.rows.size(), 0).bottom() + 6 * mm;
  PaintGraph(p, panel_.CurrentGraph(), QRectF(0, graphTop, page.width(), page.height() - graphTop));
}

}  // namespace binding
