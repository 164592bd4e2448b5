// The 表とグラフ companion in the program's window, headless: F2, where it opens, the table and graph filling
// through real clicks on the lesson's buttons, copy and CSV, the prediction, presentation mode, the letterbox control.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "frontends/qt/beside.h"
#include "frontends/qt/fit.h"
#include "frontends/qt/graph_widget.h"
#include "frontends/qt/record_panel.h"
#include "frontends/qt/record_table_model.h"
#include "frontends/qt/time_bar_widget.h"
#include "tests/qt/program_fixture.h"
#include "tests/support/named_case.h"

namespace {

using namespace testing_support;

const QSizeF kLesson(800, 479);

class RecordPanelTest : public ProgramFixture {
 protected:
  binding::RecordPanel& Panel() { return program.Panel(); }
  QAbstractItemModel& Model() { return *Panel().TableView().model(); }
  QString Cell(int row, int column) { return Model().index(row, column).data().toString(); }
  QPushButton* Button(const toolkit::CommandButton& b) { return window.WidgetOf(b); }

  void OpenPanel() {
    Press(Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_TRUE(program.PanelOpen());
  }
  void ClickBox(int index) { QTest::mouseClick(window.WidgetOf(form.Check[static_cast<std::size_t>(index)]), Qt::LeftButton); }

  // A stepwise ride started and stepped by mouse clicks on the lesson's buttons; at each stop, check(stop).
  void StepwiseRide(const std::function<void(int)>& atStop = {}) {
    int stop = 0;
    toolkit.onPass = [&] {
      QApplication::processEvents();  // as the lesson's own toolkit lets the panel draw
      if (!Clickable(form.Cmd次)) return;
      ++stop;
      if (atStop) atStop(stop);
      QTest::mouseClick(Button(form.Cmd次), Qt::LeftButton);
    };
    QTest::mouseClick(Button(form.Cmd順次), Qt::LeftButton);
    toolkit.onPass = nullptr;
    QApplication::processEvents();
  }
};

TEST_F(RecordPanelTest, ClosedByDefaultF2OpensItBesideTheLessonAndClosesIt) {
  EXPECT_FALSE(program.PanelOpen());
  QWidget* focused = window.focusWidget();
  OpenPanel();
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect panel = Panel().frameGeometry();
  EXPECT_TRUE(free.contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height();
  const QRect lesson = Shown().frameGeometry();
  const bool room = free.right() - lesson.right() >= Panel().width() || lesson.left() - free.left() >= Panel().width();
  if (room) {
    EXPECT_FALSE(panel.intersects(lesson));
  }
  EXPECT_EQ(Panel().windowTitle(), QStringLiteral("表とグラフ"));
  EXPECT_EQ(window.focusWidget(), focused);  // the lesson keeps the keyboard
  Press(Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_FALSE(program.PanelOpen());
}

TEST_F(RecordPanelTest, StepwiseRideFillsTheTableAndTheGraphStopByStop) {
  OpenPanel();
  ClickBox(2);  // H
  ASSERT_EQ(Model().rowCount(), 1);
  StepwiseRide([&](int stop) {
    ASSERT_EQ(Model().rowCount(), stop + 1) << "at stop " << stop;
    EXPECT_EQ(Cell(stop, 0), QString::number(stop));
    EXPECT_EQ(Cell(stop, 1), QString::number(20 * stop));
    EXPECT_EQ(Panel().Graph().Graph().points.size(), static_cast<std::size_t>(stop + 1));
  });
  ASSERT_EQ(Model().rowCount(), 26);
  EXPECT_EQ(Cell(25, 1), QStringLiteral("500"));
  EXPECT_TRUE(Panel().Graph().accessibleDescription().contains(QStringLiteral("(25, 500)")));
  // The boxes decide the series, also after the ride: -H instead of H.
  ClickBox(3);
  ClickBox(2);
  QApplication::processEvents();
  EXPECT_EQ(Cell(0, 1), QStringLiteral("500"));
  EXPECT_EQ(Cell(25, 1), QStringLiteral("0"));
  EXPECT_EQ(Model().headerData(1, Qt::Horizontal).toString(), QStringLiteral("-H 残りの高さ y（cm）"));
}

TEST_F(RecordPanelTest, ContinuousRideAddsRowsAsItGoesWithAMovingPoint) {
  OpenPanel();
  std::vector<int> rowsSeen;
  bool movingSeen = false;
  toolkit.onPass = [&] {
    QApplication::processEvents();
    const int rows = Model().rowCount();
    if (rowsSeen.empty() || rows != rowsSeen.back()) rowsSeen.push_back(rows);
    if (!Panel().Graph().Graph().moving.empty()) movingSeen = true;
  };
  QTest::mouseClick(Button(form.Cmdスタート), Qt::LeftButton);
  toolkit.onPass = nullptr;
  QApplication::processEvents();
  std::vector<int> expected(26);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(rowsSeen, expected);  // one row at a time, never two at once nor one taken back
  EXPECT_TRUE(movingSeen);
  EXPECT_TRUE(Panel().Graph().Graph().moving.empty());  // over: the last point is a row
  // もう１度 brings the rest state and a table of its first row.
  QTest::mouseClick(Button(form.Cmdスタート), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(Model().rowCount(), 1);
}

TEST_F(RecordPanelTest, CopyAndCsvGiveTheRows) {
  ClickBox(3);  // -H
  StepwiseRide();  // with the panel closed: it records all the same
  OpenPanel();
  Panel().RatioSwitch().click();
  QTest::mouseClick(&Panel().CopyButton(), Qt::LeftButton);
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 28);  // header, 26 rows, the empty end
  EXPECT_EQ(lines[0], QStringLiteral("時間 x（秒）\t-H 残りの高さ y（cm）\t-H y ÷ x"));
  EXPECT_EQ(lines[1], QStringLiteral("0\t500\t"));
  EXPECT_EQ(lines[5], QStringLiteral("4\t420\t105"));
  EXPECT_EQ(lines[26], QStringLiteral("25\t0\t0"));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("record.csv"));
  ASSERT_TRUE(Panel().SaveCsv(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray csv = file.readAll();
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(csv.contains(QStringLiteral("時間 x（秒）,-H 残りの高さ y（cm）,-H y ÷ x\r\n0,500,\r\n1,480,480\r\n").toUtf8()));
  EXPECT_TRUE(csv.endsWith("25,0,0\r\n"));
  EXPECT_FALSE(Panel().SaveCsv(dir.filePath(QStringLiteral("no/such/folder.csv"))));
}

TEST_F(RecordPanelTest, PrintsOnOneA4Page) {
  StepwiseRide();
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("record.pdf")));
  Panel().PrintOn(printer);
  QFile file(printer.outputFileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(pdf.contains("/Count 1")) << "one page";
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595")) << "A4";
}

// A click on the graph leaves a hollow point at the next second, at the height clicked; the stop shows the real
// point beside it.
TEST_F(RecordPanelTest, PredictionPointAppearsWhereTheGraphWasClicked) {
  OpenPanel();
  binding::GraphWidget& graph = Panel().Graph();
  const record::Graph& g = graph.Graph();
  const auto blue = [&] {
    const QImage shot = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = graph.ToWidget(record::PlaceOf(g.plot, g.yMax, 1, 100)).toPoint() * graph.devicePixelRatioF();
    int n = 0;
    for (int y = at.y() - 20; y <= at.y() + 20; ++y)
      for (int x = at.x() - 20; x <= at.x() + 20; ++x) {
        const QRgb p = shot.pixel(std::clamp(x, 0, shot.width() - 1), std::clamp(y, 0, shot.height() - 1));
        if (qBlue(p) > 150 && qRed(p) < 90 && qGreen(p) < 140) ++n;
      }
    return n;
  };
  EXPECT_EQ(blue(), 0);
  // A fifth of the way up, over x = 10: the prediction goes to the next second, 1, all the same.
  QTest::mouseClick(&graph, Qt::LeftButton, {}, graph.ToWidget(record::PlaceOf(g.plot, g.yMax, 10, 100)).toPoint());
  QApplication::processEvents();
  ASSERT_TRUE(graph.Graph().prediction);
  EXPECT_EQ(graph.Graph().prediction->x, 1);
  EXPECT_NEAR(graph.Graph().prediction->y, 100, 3);
  EXPECT_GT(blue(), 10);
  std::optional<record::Prediction> atFirstStop;
  StepwiseRide([&](int stop) {
    if (stop == 1) atFirstStop = Panel().Follower().Record().PredictionShown();
  });
  EXPECT_TRUE(atFirstStop);  // beside the real point at the stop of second 1
  EXPECT_FALSE(graph.Graph().prediction);  // and gone with the stops after
}

TEST_F(RecordPanelTest, SwitchesDrawTheLineAndTheFormula) {
  OpenPanel();
  ClickBox(3);
  QApplication::processEvents();
  EXPECT_TRUE(Panel().Graph().Graph().segments.empty());
  QTest::mouseClick(&Panel().LineSwitch(), Qt::LeftButton);
  QTest::mouseClick(&Panel().FormulaSwitch(), Qt::LeftButton);
  ASSERT_EQ(Panel().Graph().Graph().segments.size(), 1u);
  ASSERT_EQ(Panel().Graph().Graph().formulas.size(), 1u);
  EXPECT_EQ(Panel().Graph().Graph().formulas[0].text, "y = −20x + 500");
}

// Full screen, the panel takes its share of the screen and the lesson fits in the rest; F2 gives it all back.
TEST_F(RecordPanelTest, PresentationModeSharesTheScreen) {
  EnterPresentation();
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const qreal whole = program.Scale();
  QPushButton& control = program.LetterboxControl();
  EXPECT_EQ(control.focusPolicy(), Qt::NoFocus);
  // The bar's control is always there, in the letterbox or a strip of its own, at rest dim on the dark grey.
  ASSERT_FALSE(control.isHidden());
  const QImage shot = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect at(control.mapTo(&View(), QPoint(0, 0)), control.size());
  for (QPoint p : {at.center(), at.topLeft() + QPoint(1, 1)}) {
    const QColor c(shot.pixel(p * View().devicePixelRatioF()));
    EXPECT_TRUE(c.red() < 64 && c.green() < 64 && c.blue() < 64) << c.name().toStdString();
  }
  QTest::mouseClick(&control, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(program.PanelOpen());
  EXPECT_EQ(Panel().parentWidget(), &View());
  const QRect panel = Panel().geometry();
  const QRectF drawn = View().viewportTransform().mapRect(QRectF(QPointF(0, 0), kLesson))
                           .translated(View().viewport()->pos());
  EXPECT_FALSE(QRectF(panel).intersects(drawn));
  EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(panel));
  // Room for all it holds, nothing cut off at the screen's edge, where half the screen can hold that at all.
  const QSize least = Panel().minimumSizeHint();
  if (least.width() <= screen.width() / 2 && least.height() <= screen.height()) {
    EXPECT_GE(panel.width(), least.width());
    EXPECT_GE(panel.height(), least.height());
    EXPECT_TRUE(QRect(QPoint(0, 0), panel.size()).contains(Panel().Graph().geometry())) << "the graph inside the panel";
  }
  EXPECT_LT(program.Scale(), whole);
  EXPECT_NEAR(program.Scale(), binding::FitScale(kLesson, QSizeF(View().viewport()->size())), 1e-9);
  // The bar stays, beside the lesson and clear of the panel.
  EXPECT_FALSE(control.isHidden());
  EXPECT_FALSE(program.Bar().geometry().intersects(drawn.toAlignedRect().adjusted(1, 1, -1, -1)));
  EXPECT_FALSE(program.Bar().geometry().intersects(panel));
  // The lesson's tab order stays its own: Tab goes round the lesson's controls, never into the panel.
  window.FocusFirst();
  for (int i = 0; i < 20; ++i) {
    Press(Qt::Key_Tab);
    // The view holds the application's focus and hands it to the lesson's control inside.
    QWidget* app = QApplication::focusWidget();
    ASSERT_EQ(app, &View()) << "Tab " << i + 1 << " went to " << (app ? app->metaObject()->className() : "nothing");
    ASSERT_TRUE(window.focusWidget() && window.isAncestorOf(window.focusWidget())) << "Tab " << i + 1;
  }
  Click({180, 448});  // the lesson still takes clicks where it is drawn: H
  EXPECT_EQ(form.Check[2].Value.get(), 1);
  Press(Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_FALSE(program.PanelOpen());
  EXPECT_NEAR(program.Scale(), whole, 1e-9);
  // Closed by its own 閉じる button: the same.
  Press(Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_LT(program.Scale(), whole);
  QTest::mouseClick(&Panel().CloseButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(program.PanelOpen());
  EXPECT_NEAR(program.Scale(), whole, 1e-9);
  // Reopened in presentation mode and then leaving it: a window of its own again.
  Press(Qt::Key_F2);
  LeavePresentation();
  QApplication::processEvents();
  EXPECT_TRUE(program.PanelOpen());
  EXPECT_EQ(Panel().parentWidget(), nullptr);
  EXPECT_TRUE(Panel().isWindow());
}

struct BesideCase {
  const char* name;
  QRect other;
  QSize size;
  QRect expected;
};

const QRect kArea(0, 0, 1920, 1040);

const BesideCase kBeside[] = {
    {"right_of_it", {100, 100, 800, 479}, {700, 500}, {900, 100, 700, 500}},
    {"left_where_the_right_is_short", {1000, 100, 800, 479}, {700, 500}, {300, 100, 700, 500}},
    {"below_where_neither_side_has_room", {500, 50, 800, 479}, {800, 500}, {500, 529, 800, 500}},
    {"above_where_only_that_has_room", {500, 540, 800, 479}, {800, 500}, {500, 40, 800, 500}},
    {"level_but_pushed_up_into_the_screen", {100, 800, 800, 200}, {700, 500}, {900, 540, 700, 500}},
    {"lower_right_corner_where_nothing_fits", {0, 0, 1900, 1000}, {700, 500}, {1220, 540, 700, 500}},
    {"shrunk_to_a_small_screen", {0, 0, 800, 479}, {3000, 2000}, {0, 0, 1920, 1040}},
};

class Beside : public testing::TestWithParam<BesideCase> {};

TEST_P(Beside, Place) {
  const QRect placed = binding::PlaceBeside(GetParam().other, GetParam().size, kArea);
  EXPECT_EQ(placed, GetParam().expected) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                         << placed.height();
  EXPECT_TRUE(kArea.contains(placed));
}

INSTANTIATE_TEST_SUITE_P(Panel, Beside, testing::ValuesIn(kBeside), kCaseName);

}  // namespace
