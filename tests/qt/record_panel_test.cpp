// The 表とグラフ companion in the program's window, headless: F2, where it opens, the table and graph filling
// through real clicks on the lesson's buttons, copy and CSV, the prediction, presentation mode, the letterbox control.
#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

#include "frontends/qt/beside.h"
#include "frontends/qt/fit.h"
#include "frontends/qt/graph_widget.h"
#include "frontends/qt/record_panel.h"
#include "frontends/qt/record_table_model.h"
#include "frontends/qt/time_bar_widget.h"
#include "record/panel_layout.h"
#include "window/time_bar.h"
#include "tests/qt/program_fixture.h"
#include "tests/support/named_case.h"

#include "tests/qt/recorded_page.h"

namespace {

using namespace testing_support;

const QSizeF kLesson(800, 479);

// A printed page as the printer gets it, the printable part of A4 at 4 px a millimetre.
constexpr qreal kMm = 4;
QImage BlankPage() {
  QImage page(QSize(186 * 4, 273 * 4), QImage::Format_RGB32);
  page.fill(Qt::white);
  return page;
}
// Dark pixels within r: text and lines.
int InkedIn(const QImage& page, QRectF r) {
  int n = 0;
  for (int y = static_cast<int>(r.top()); y < static_cast<int>(r.bottom()); ++y)
    for (int x = static_cast<int>(r.left()); x < static_cast<int>(r.right()); ++x) n += qGray(page.pixel(x, y)) < 128;
  return n;
}
// Relative luminance of a colour on the sRGB screen, from 0 (black) to 1 (white), as contrast ratios take it.
double Luminance(const QColor& c) {
  auto linear = [](int v) { const double s = v / 255.0; return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
// Light grey pixels from row y down: the graph's grid.
int GridBelow(const QImage& page, int from) {
  int grey = 0;
  for (int y = from; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb c = page.pixel(x, y);
      grey += qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 150 && qRed(c) < 240;
    }
  return grey;
}

// Each shown button and switch under root whose caption does not fit the room its style gives the text, line by line
// ("caption: needs w x h, has w x h"), or that lies partly outside a widget it is in ("caption: outside ...").
QStringList CutCaptions(const QWidget& root) {
  QStringList cut;
  for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool box = qobject_cast<QCheckBox*>(button) != nullptr;
    const QRect room = button->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                                       &option, button) & button->contentsRect();
    for (const QWidget* in = button->parentWidget(); in; in = in->isWindow() ? nullptr : in->parentWidget()) {
      // What a scroll area holds is reached by scrolling it: not cut by its edges.
      const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(in->parentWidget());
      if (scrolled && scrolled->viewport() == in) break;
      const QRect at(button->mapTo(in, QPoint(0, 0)), button->size());
      if (!in->rect().contains(at)) {
        cut << QStringLiteral("%1: outside %2 at %3,%4").arg(button->text(), in->metaObject()->className())
                   .arg(at.x()).arg(at.y());
        break;
      }
    }
    const QSize needs = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (needs.width() > room.width() || needs.height() > room.height()) {
      cut << QStringLiteral("%1: needs %2 x %3, has %4 x %5")
                 .arg(button->text()).arg(needs.width()).arg(needs.height()).arg(room.width()).arg(room.height());
    }
  }
  return cut;
}

class RecordPanelTest : public ProgramFixture {
 protected:
  binding::RecordPanel& Panel() { return program.Panel(); }
  QAbstractItemModel& Model() { return *Panel().TableView().model(); }
  QString Cell(int row, int column) { return Model().index(row, column).data().toString(); }
  QPushButton* Button(const toolkit::CommandButton& b) { return window.WidgetOf(b); }

  // The docked panel's place in the view: the area that shows it, and scrolls it where it is smaller than the panel.
  QRect DockedPanel() {
    const QWidget& area = *Panel().parentWidget()->parentWidget();
    return QRect(area.mapTo(&View(), QPoint(0, 0)), area.size());
  }
  // The panel's place on the screen, frame and all: its window's, or docked, its place in the full-screen view.
  QRect PanelOnScreen() {
    if (!View().isAncestorOf(&Panel())) return Panel().frameGeometry();
    return QRect(View().mapToGlobal(DockedPanel().topLeft()), DockedPanel().size());
  }
  void OpenPanel() {
    Press(Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_TRUE(program.PanelOpen());
  }
  // The time display at the lesson's scale, the table's text and the graph's labels as shown, in px; the table and
  // the labels held at least as large as the time display.
  struct Sizes {
    double time, table, labels;
  };
  Sizes ReadAsLargeAsTheTime() {
    const Sizes sizes{record::TimeDisplayPx() * program.Scale(), double(QFontInfo(Panel().TableView().font()).pixelSize()),
                      Panel().Graph().Graph().labelPx * std::min(Panel().Graph().width() / record::kPanelWidth,
                                                                 Panel().Graph().height() / record::kPanelHeight)};
    EXPECT_GE(sizes.table, sizes.time - 0.5) << "the table smaller than the time display";
    EXPECT_GE(sizes.labels, sizes.time - 0.5) << "the graph's labels smaller than the time display";
    return sizes;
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
  const QRect panel = PanelOnScreen();
  EXPECT_TRUE(free.contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height();
  // Where the two fit side by side on the screen, the panel never covers the lesson: the lesson moves over if need be.
  const QRect lesson = Shown().frameGeometry();
  EXPECT_TRUE(free.contains(lesson));
  if (lesson.width() + panel.width() <= free.width() && std::max(lesson.height(), panel.height()) <= free.height()) {
    EXPECT_FALSE(panel.intersects(lesson));
  }
  EXPECT_EQ(Panel().windowTitle(), QStringLiteral("表とグラフ"));
  EXPECT_EQ(window.focusWidget(), focused);  // the lesson keeps the keyboard
  Press(Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_FALSE(program.PanelOpen());
}

// On a screen without room for the lesson and the panel side by side (a 1024 × 768 projector), the two share it as
// presentation mode does: the panel beside the lesson, never over it, its table and graph labels as large as the
// time display, and 18 px at least on a projector's screen; F2 gives the lesson its window back.
TEST_F(RecordPanelTest, WhereTheyDoNotFitSideBySideTheyShareTheScreenLegibly) {
  OpenPanel();
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  if (free.width() >= 800 + 760) {
    EXPECT_FALSE(program.Sharing()) << "the screen shared where the two fit side by side";
    return;
  }
  ASSERT_TRUE(program.Sharing());
  EXPECT_TRUE(View().isAncestorOf(&Panel())) << "the panel not docked in the view";
  const QRect lesson = OnScreen(QRect(0, 0, 800, 479));
  const QRect panel(Panel().mapToGlobal(QPoint(0, 0)), Panel().size());
  EXPECT_FALSE(panel.intersects(lesson)) << "the panel over the lesson";
  const auto [time, table, labels] = ReadAsLargeAsTheTime();
  if (free.width() >= 1024 && free.height() >= 768) {
    EXPECT_GE(table, 18);
    EXPECT_GE(labels, 18 - 0.05);
  }
  std::printf("screen %dx%d: time display %.1f px, table %.1f px, graph labels %.1f px\n", free.width(), free.height(),
              time, table, labels);
  Press(Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_FALSE(program.PanelOpen());
  EXPECT_FALSE(program.Presenting()) << "the lesson kept the whole screen after the panel closed";
}

// No caption of the panel or of the teacher's bar cut off, at the sizes the program gives them: the lesson alone, the
// panel opened (sharing the screen where the two do not fit side by side), then with 大きく, then in presentation mode.
TEST_F(RecordPanelTest, NoCaptionIsCutOff) {
  const auto expectWhole = [this](const char* where) {
    QApplication::processEvents();
    QStringList cut = CutCaptions(program.Bar());
    if (program.PanelOpen()) cut += CutCaptions(Panel());
    EXPECT_TRUE(cut.isEmpty()) << where << ": " << cut.join(QStringLiteral("; ")).toStdString();
  };
  expectWhole("the lesson alone");
  OpenPanel();
  expectWhole(program.Sharing() ? "sharing the screen" : "beside the lesson");
  QTest::mouseClick(&Panel().LargerButton(), Qt::LeftButton);
  ASSERT_TRUE(Panel().Large());
  expectWhole("with 大きく");
  QTest::mouseClick(&Panel().LargerButton(), Qt::LeftButton);
  if (!program.Presenting()) EnterPresentation();
  expectWhole("in presentation mode");
  QTest::mouseClick(&Panel().LargerButton(), Qt::LeftButton);
  expectWhole("in presentation mode with 大きく");
}

// Presentation mode lays out the lesson, the panel and the bar in one pass, as the core's layout of the screen has
// them: the panel at the right above the bar's row, the bar across the foot, the lesson clear of both at the
// layout's scale, and the graph beside the table or under it as the layout holds them.
TEST_F(RecordPanelTest, PresentationLaysOutTheLessonThePanelAndTheBarInOnePass) {
  EnterPresentation();
  Press(Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(program.PanelOpen());
  const record::PanelLayout laid = record::LayOut(View().width(), View().height(), false, timebar::kRowDepth);
  const QRect panel = DockedPanel(), bar = program.Bar().geometry();
  EXPECT_EQ(panel.right(), View().width() - 1);
  EXPECT_EQ(panel.top(), 0);
  EXPECT_NEAR(panel.left(), laid.panel.left, 1);
  EXPECT_NEAR(panel.height(), laid.panel.height, 1);
  EXPECT_EQ(bar.bottom(), View().height() - 1) << "the bar not across the foot";
  EXPECT_EQ(bar.width(), View().width());
  EXPECT_EQ(bar.height(), timebar::kRowDepth);
  EXPECT_FALSE(bar.intersects(panel));
  EXPECT_NEAR(program.Scale(), laid.stageScale, 0.01);
  const QRect lesson(QPoint(0, 0), OnScreen(QRect(0, 0, 800, 479)).size());
  const QRect drawn = View().viewportTransform().mapRect(QRectF(QPointF(0, 0), kLesson)).toAlignedRect();
  EXPECT_FALSE(drawn.adjusted(1, 1, -1, -1).intersects(panel)) << "the lesson under the panel";
  EXPECT_FALSE(drawn.adjusted(1, 1, -1, -1).intersects(bar)) << "the lesson under the bar";
  const QRect table(Panel().TableView().mapTo(&Panel(), QPoint(0, 0)), Panel().TableView().size());
  const QRect graph(Panel().Graph().mapTo(&Panel(), QPoint(0, 0)), Panel().Graph().size());
  if (laid.graphBeside) {
    EXPECT_GE(graph.left(), table.right()) << "the graph not beside the table";
  } else {
    EXPECT_GE(graph.top(), table.bottom()) << "the graph not under the table";
  }
  EXPECT_NEAR(QFontInfo(Panel().TableView().font()).pixelSize(), laid.textPx, 0.5);
  EXPECT_FALSE(OnScreen(QRect(0, 0, 800, 479)).intersects(QRect(Panel().mapToGlobal(QPoint(0, 0)), panel.size())));
}

// Beside the lesson in a window of its own, the panel reads as large as the lesson's time display where the screen
// has the room: the table's text and the graph's labels on the screen.
TEST_F(RecordPanelTest, BesideTheLessonItReadsAsLargeAsTheTimeDisplay) {
  OpenPanel();
  if (program.Sharing()) GTEST_SKIP() << "no room beside the lesson on this screen";
  const auto [time, table, labels] = ReadAsLargeAsTheTime();
  EXPECT_FALSE(Panel().frameGeometry().intersects(Shown().frameGeometry())) << "the panel over the lesson";
  std::printf("beside the lesson: time display %.1f px, table %.1f px, graph labels %.1f px\n", time, table, labels);
}

// At the smallest text the panel's controls take (a small screen), every switch, button and field is a target of
// 24 pixels at least on each side, and a switch takes a click anywhere in its box: above and below its caption too.
TEST_F(RecordPanelTest, EveryControlIsATargetOf24PixelsAtTheSmallestText) {
  OpenPanel();
  Panel().SetTextSizes(18, record::PanelControlPx(320, 240), record::GraphPxFor(18));
  QApplication::processEvents();
  QStringList small;
  int controls = 0;
  for (QWidget* control : Panel().findChildren<QWidget*>()) {
    if (!control->isVisible() || Panel().TableView().isAncestorOf(control)) continue;
    if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLineEdit*>(control)) continue;
    ++controls;
    if (control->width() < 24 || control->height() < 24) {
      small << QStringLiteral("%1 %2 x %3").arg(control->property("text").toString()).arg(control->width()).arg(control->height());
    }
  }
  EXPECT_GE(controls, 10) << "the switches, the buttons and the two fields";
  EXPECT_TRUE(small.isEmpty()) << small.join(QStringLiteral(", ")).toStdString();
  for (QCheckBox* box : Panel().findChildren<QCheckBox*>()) {
    const bool before = box->isChecked();
    const QPoint middle = box->rect().center();
    for (const int dy : {-11, 11}) {
      const bool was = box->isChecked();
      QTest::mouseClick(box, Qt::LeftButton, {}, middle + QPoint(0, dy));
      EXPECT_NE(box->isChecked(), was) << box->text().toStdString() << ": a click " << dy << " px from its middle";
    }
    EXPECT_EQ(box->isChecked(), before);
  }
}

// A held F2 sends its press again and again: the panel opens once and stays open.
TEST_F(RecordPanelTest, AHeldF2OpensThePanelOnce) {
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  QTest::simulateEvent(target, true, Qt::Key_F2, {}, {}, false);
  for (int i = 0; i < 5; ++i) QTest::simulateEvent(target, true, Qt::Key_F2, {}, {}, true);
  QTest::simulateEvent(target, false, Qt::Key_F2, {}, {}, false);
  QApplication::processEvents();
  EXPECT_TRUE(program.PanelOpen());
}

// Closed while a ride goes on and opened again: the table as the record is now, not as it was.
TEST_F(RecordPanelTest, AReopenedPanelShowsTheRecordAsItIsNow) {
  OpenPanel();
  ASSERT_EQ(Model().rowCount(), 1);
  Press(Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_FALSE(program.PanelOpen());
  StepwiseRide();
  OpenPanel();
  EXPECT_EQ(Model().rowCount(), 26);
  EXPECT_EQ(Panel().Graph().Graph().points.size(), 26u);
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
  // In two lines, the name over the letter and its unit.
  EXPECT_EQ(Model().headerData(1, Qt::Horizontal).toString(), QStringLiteral("残りの高さ\ny（cm）"));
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
  Panel().SwitchBox(record::Switch::Ratio).click();
  QTest::mouseClick(&Panel().CopyButton(), Qt::LeftButton);
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 28);  // header, 26 rows, the empty end
  EXPECT_EQ(lines[0], QStringLiteral("時間 x（秒）\t残りの高さ y（cm）\ty ÷ x の値"));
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
  EXPECT_TRUE(csv.contains(QStringLiteral("時間 x（秒）,残りの高さ y（cm）,y ÷ x の値\r\n0,500,\r\n1,480,480\r\n").toUtf8()));
  EXPECT_TRUE(csv.endsWith("25,0,0\r\n"));
  file.close();
  // Saved again over the same file: the file is the table once, not the table twice.
  ASSERT_TRUE(Panel().SaveCsv(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), csv);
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
  EXPECT_TRUE(pdf.contains("/Font")) << "text on it";
}

// What the page holds, painted as the printer gets it at 4 px a millimetre: every row of the table, the last
// one too, inked, and the graph's grid and points below it, in the half of the page the table leaves.
TEST_F(RecordPanelTest, ThePrintHoldsEveryRowAndTheGraph) {
  StepwiseRide();
  Panel().Refresh();
  for (int predictions = 0; predictions < 2; ++predictions) {
    if (predictions) {  // rows of their own past the ride: the table grows, the graph moves down
      for (int x = 26; x <= 30; ++x) {
        QTest::keyClicks(&Panel().PredictXField(), QString::number(x));
        QTest::keyClicks(&Panel().PredictYField(), QString::number(20 * x));
        QTest::keyClick(&Panel().PredictYField(), Qt::Key_Return);
      }
      ASSERT_EQ(Panel().Model().Predictions().size(), 5u);
    }
    QImage page = BlankPage();
    {
      QPainter p(&page);
      Panel().PaintPage(p, QSizeF(page.size()), kMm);
    }
    const auto inked = [&](QRectF r) { return InkedIn(page, r); };
    const int rows = 26 + (predictions ? 5 : 0);
    // Each row's band, between its borders: its numbers are there.
    const qreal top = 28 * kMm;
    const qreal height = std::min<qreal>(5 * kMm, (page.height() / 2.0 - top) / rows);
    for (int row = 0; row < rows; ++row) {
      const QRectF band(2, top + height * row + 2, page.width() - 4, height - 4);
      EXPECT_GT(inked(band), 5) << "row " << row << " blank, with " << predictions;
    }
    // The graph: its grid lines (light grey) and dark points, under the table.
    const int below = static_cast<int>(top + height * rows + 8 * kMm);
    EXPECT_GT(GridBelow(page, below), 2000) << "no grid under the table";
    EXPECT_GT(inked(QRectF(0, below, page.width(), page.height() - below)), 500) << "no axes or labels";
  }
}

// The worksheet, black and white: the x row written, the y row blank for the pupil but for its first value, the
// grid below, the questions under it; printed on one A4 page.
TEST_F(RecordPanelTest, TheWorksheetIsABlankTableAGridAndTheQuestions) {
  StepwiseRide();  // the ride's values must not leak into the pupils' sheet
  QImage page = BlankPage();
  {
    QPainter p(&page);
    Panel().PaintWorksheet(p, QSizeF(page.size()), kMm);
  }
  const auto inked = [&](QRectF r) { return InkedIn(page, r); };
  const qreal top = 31 * kMm, row = 10 * kMm, first = 38 * kMm, width = (page.width() - first) / 14.0;
  for (int c = 0; c < 14; ++c) {
    const QRectF x(first + width * c + 4, top + 4, width - 8, row - 8), y = x.translated(0, row);
    EXPECT_GT(inked(x), 5) << "x cell " << c;
    if (c == 0) {
      EXPECT_GT(inked(y), 5) << "the first y, given";
    } else {
      EXPECT_EQ(inked(y), 0) << "y cell " << c << " is filled in";
    }
  }
  EXPECT_GT(inked(QRectF(0, 0, page.width(), 10 * kMm)), 50) << "no title";
  EXPECT_GT(GridBelow(page, static_cast<int>(top + 2 * row)), 2000) << "no grid";
  EXPECT_GT(inked(QRectF(0, page.height() - 50 * kMm, page.width(), 50 * kMm)), 200) << "no questions";
  // Nothing but black, white and greys: it reads the same from a black-and-white printer.
  int coloured = 0;
  for (int y = 0; y < page.height(); y += 2)
    for (int x = 0; x < page.width(); x += 2) {
      const QRgb c = page.pixel(x, y);
      coloured += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 40;
    }
  EXPECT_EQ(coloured, 0);

  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("worksheet.pdf")));
  Panel().PrintOn(printer, true);
  QFile file(printer.outputFileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.contains("/Count 1")) << "one page";
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595")) << "A4";
}

// A click on the graph leaves a hollow, numbered point where it lands; the keyboard's way (x, y, Enter) another.
// Both stay through the ride and the next, in the 予想 column, until the teacher clears them.
TEST_F(RecordPanelTest, PredictionsByClickAndByKeyboardStayUntilCleared) {
  OpenPanel();
  binding::GraphWidget& graph = Panel().Graph();
  const record::Graph& g = graph.Graph();
  const auto pixels = [&](record::PanelPoint at, int reach, auto is) {
    const QImage shot = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint centre = (graph.ToWidget(at) * graph.devicePixelRatioF()).toPoint();
    int n = 0;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
      for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
        const QRgb p = shot.pixel(std::clamp(x, 0, shot.width() - 1), std::clamp(y, 0, shot.height() - 1));
        if (is(p)) ++n;
      }
    return n;
  };
  const auto blue = [](QRgb p) { return qBlue(p) > 150 && qRed(p) < 90 && qGreen(p) < 140; };
  const record::PanelPoint clicked = record::PlaceOf(g.plot, g.yMax, 10, 100);
  EXPECT_EQ(pixels(clicked, 20, blue), 0);
  QTest::mouseClick(&graph, Qt::LeftButton, {}, graph.ToWidget(clicked).toPoint());
  QApplication::processEvents();
  ASSERT_EQ(graph.Graph().predictions.size(), 1u);
  EXPECT_EQ(graph.Graph().predictions[0].prediction.tenths, 100);
  EXPECT_NEAR(graph.Graph().predictions[0].prediction.y, 100, 3);
  const record::PanelPoint drawn = graph.Graph().predictions[0].at;  // as the graph is drawn now
  EXPECT_GT(pixels(drawn, 20, blue), 10);
  EXPECT_EQ(pixels(drawn, 1, blue), 0) << "the prediction is hollow";

  QTest::keyClicks(&Panel().PredictXField(), QStringLiteral("25"));
  QTest::keyClicks(&Panel().PredictYField(), QStringLiteral("480"));
  QTest::keyClick(&Panel().PredictYField(), Qt::Key_Return);
  ASSERT_EQ(Panel().Model().Predictions().size(), 2u);
  EXPECT_EQ(Panel().Model().Predictions()[1], (record::Prediction{2, 250, 480}));
  EXPECT_TRUE(Panel().PredictXField().text().isEmpty());

  StepwiseRide();
  // Enter in the field placed the prediction and nothing else: no ride of the lesson's started by it.
  ASSERT_EQ(Model().rowCount(), 26) << "the ride stopped at " << form.Label3.Caption.get();
  EXPECT_EQ(Model().headerData(2, Qt::Horizontal).toString(), QStringLiteral("y の予想"));
  EXPECT_TRUE(Cell(10, 2).startsWith(QStringLiteral("①")));
  EXPECT_EQ(Cell(25, 2), QStringLiteral("②480"));
  QTest::mouseClick(Button(form.Cmd順次), Qt::LeftButton);  // もう１度: a new ride keeps them
  QApplication::processEvents();
  EXPECT_EQ(Panel().Graph().Graph().predictions.size(), 2u);
  QTest::mouseClick(&Panel().ClearPredictionsButton(), Qt::LeftButton);
  EXPECT_TRUE(Panel().Graph().Graph().predictions.empty());
  EXPECT_EQ(Model().columnCount(), 2);
}

// The textbook's table through the switches: horizontal, an x row over a y row; マスク, a hidden cell shown by a click.
TEST_F(RecordPanelTest, HorizontalTableAndItsMask) {
  OpenPanel();
  QTest::mouseClick(&Panel().SwitchBox(record::Switch::Horizontal), Qt::LeftButton);
  QTest::mouseClick(&Panel().SwitchBox(record::Switch::Mask), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(Model().rowCount(), 2);
  ASSERT_EQ(Model().columnCount(), 26);
  EXPECT_EQ(Model().headerData(0, Qt::Vertical).toString(), QStringLiteral("時間\nx（秒）"));
  EXPECT_EQ(Model().headerData(1, Qt::Vertical).toString(), QStringLiteral("上がった高さ\ny（cm）"));
  EXPECT_EQ(Cell(0, 10), QStringLiteral("10"));
  EXPECT_EQ(Cell(1, 10), QStringLiteral("？"));
  QTableView& view = Panel().TableView();
  view.scrollTo(Model().index(1, 10));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(Model().index(1, 10)).center());
  QApplication::processEvents();
  EXPECT_EQ(Cell(1, 10), QStringLiteral("200"));
  EXPECT_EQ(Cell(1, 11), QStringLiteral("？"));
  StepwiseRide();
  EXPECT_EQ(Cell(1, 25), QStringLiteral("500"));
}

// Whatever the screen, no part of the panel lies over another: where its place is too small for it all (a small
// screen shared with the lesson), it scrolls, every part at its own place, as the browser's panel does.
TEST_F(RecordPanelTest, NoPartOfThePanelLiesOverAnother) {
  OpenPanel();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  std::vector<const QWidget*> parts{&Panel().TableView(), &Panel().Graph()};
  for (const QWidget* w : Panel().findChildren<QWidget*>()) {
    const bool leaf = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
                      qobject_cast<const QLineEdit*>(w);
    if (leaf && w->isVisible() && !Panel().TableView().isAncestorOf(w)) parts.push_back(w);
  }
  const auto at = [this](const QWidget* w) { return QRect(w->mapTo(&Panel(), QPoint(0, 0)), w->size()); };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(at(parts[i]).intersects(at(parts[j])))
          << parts[i]->metaObject()->className() << " \"" << parts[i]->property("text").toString().toStdString()
          << "\" over " << parts[j]->metaObject()->className() << " \""
          << parts[j]->property("text").toString().toStdString() << "\"";
    }
  }
}

// The textbook's horizontal table runs across the panel over the graph, as tall as its rows, more than ten seconds in
// view, wherever the panel is; with every row the switches add, its further rows scroll within it and the graph and
// the notes under it stay whole in the panel.
TEST_F(RecordPanelTest, AHorizontalTableRunsAcrossThePanelOverTheGraph) {
  OpenPanel();
  for (const record::Switch s : {record::Switch::Horizontal, record::Switch::Mask}) {
    QTest::mouseClick(&Panel().SwitchBox(s), Qt::LeftButton);
  }
  const auto settle = [] {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  };
  settle();
  // On a projector's screen or larger; on a smaller one the core's layout may leave it beside the graph, or the panel
  // without the room for it all.
  if (Panel().screen()->size().width() < 1024) GTEST_SKIP() << "a screen smaller than a projector's";
  ASSERT_TRUE(Panel().GraphBelowTable());
  QTableView& view = Panel().TableView();
  const auto inPanel = [&](const QWidget& w) { return QRect(w.mapTo(&Panel(), QPoint(0, 0)), w.size()); };
  const auto rowsHeight = [&] {
    return view.verticalHeader()->length() + view.horizontalScrollBar()->sizeHint().height() + 2 * view.frameWidth();
  };
  const QRect table = inPanel(view), graph = inPanel(Panel().Graph());
  EXPECT_LE(table.bottom(), graph.top()) << "the table beside or over the graph";
  EXPECT_GE(table.width(), graph.width()) << "the table not across the panel";
  EXPECT_EQ(view.height(), rowsHeight()) << "the table not as tall as its rows";
  EXPECT_GE(view.viewport()->width() / std::max(1, view.columnWidth(1)), 10) << "fewer than ten seconds in view";

  ClickBox(2);  // H and -H: a second quantity, z
  ClickBox(3);
  for (const record::Switch s : {record::Switch::Ratio, record::Switch::Product, record::Switch::Rate}) {
    QTest::mouseClick(&Panel().SwitchBox(s), Qt::LeftButton);
  }
  settle();
  ASSERT_EQ(Model().rowCount(), 9);
  EXPECT_LE(inPanel(view).bottom(), inPanel(Panel().Graph()).top());
  EXPECT_LE(view.height(), rowsHeight());
  // x and y in view at least, whatever scrolls.
  EXPECT_GE(view.viewport()->height(), view.rowViewportPosition(1) + view.rowHeight(1)) << "y scrolled out of view";
  for (QWidget* w : Panel().findChildren<QLabel*>()) {
    if (w->isVisible()) {
      EXPECT_TRUE(Panel().rect().contains(inPanel(*w))) << w->objectName().toStdString() << " cut";
    }
  }
  EXPECT_TRUE(Panel().rect().contains(inPanel(Panel().Graph()))) << "the graph cut";
}

// The y ÷ x column in view on every screen, and every added column where the panel has a window of its own; the
// newest second in view in both orientations: nothing hides behind a scroll bar.
TEST_F(RecordPanelTest, TheNewestRowAndEveryColumnInView) {
  OpenPanel();
  QTableView& view = Panel().TableView();
  QTest::mouseClick(&Panel().SwitchBox(record::Switch::Ratio), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(Model().columnCount(), 3);
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << "y ÷ x behind the scroll bar";
  for (const record::Switch s : {record::Switch::Product, record::Switch::Rate}) {
    QTest::mouseClick(&Panel().SwitchBox(s), Qt::LeftButton);
  }
  StepwiseRide();
  QApplication::processEvents();
  ASSERT_EQ(Model().columnCount(), 5);
  if (!program.Sharing()) {
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << "a column behind the scroll bar";
  }
  const QRect inView = view.viewport()->rect();
  // The newest row whole within the box's height (its columns may scroll across where the panel shares the screen).
  const QRect last = view.visualRect(Model().index(25, 0));
  EXPECT_TRUE(last.top() >= inView.top() && last.bottom() <= inView.bottom())
      << "25 s out of view: " << last.y() << " + " << last.height() << " in " << inView.height();
  QTest::mouseClick(&Panel().SwitchBox(record::Switch::Horizontal), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(Model().columnCount(), 26);
  const QRect column = view.visualRect(Model().index(1, 25));
  EXPECT_TRUE(column.left() >= 0 && column.right() <= view.viewport()->rect().right())
      << "25 s out of view: " << column.left() << " to " << column.right() << " in " << view.viewport()->rect().right();
}

TEST_F(RecordPanelTest, SwitchesDrawTheLineAndTheFormula) {
  OpenPanel();
  ClickBox(3);
  QApplication::processEvents();
  EXPECT_TRUE(Panel().Graph().Graph().segments.empty());
  QTest::mouseClick(&Panel().SwitchBox(record::Switch::Line), Qt::LeftButton);
  QTest::mouseClick(&Panel().SwitchBox(record::Switch::Formula), Qt::LeftButton);
  ASSERT_EQ(Panel().Graph().Graph().segments.size(), 1u);
  ASSERT_EQ(Panel().Graph().Graph().legend.size(), 1u);
  EXPECT_EQ(Panel().Graph().Graph().legend[0].text, "y = −20x + 500（0 ≦ x ≦ 25）");
}

// Full screen, the panel takes its share of the screen and the lesson fits in the rest; F2 gives it all back.
TEST_F(RecordPanelTest, PresentationModeSharesTheScreen) {
  EnterPresentation();
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const qreal whole = program.Scale();
  QPushButton& control = program.LetterboxControl();
  EXPECT_EQ(control.focusPolicy(), Qt::NoFocus);
  // The bar's control is always there, in the letterbox or a strip of its own, at rest quiet on the dark grey,
  // and its caption legible there from the back of the room: the brightest of it against its face at 4.5 : 1.
  ASSERT_FALSE(control.isHidden());
  const QImage shot = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = View().devicePixelRatioF();
  const QRect at(control.mapTo(&View(), QPoint(0, 0)), control.size());
  const QColor face(shot.pixel((at.topLeft() + QPoint(2, 2)) * ratio));
  EXPECT_TRUE(face.red() < 64 && face.green() < 64 && face.blue() < 64) << face.name().toStdString();
  double brightest = 0;
  for (int y = at.top() + 3; y < at.bottom() - 2; ++y)
    for (int x = at.left() + 3; x < at.right() - 2; ++x)
      brightest = std::max(brightest, Luminance(QColor(shot.pixel(QPoint(x, y) * ratio))));
  EXPECT_GE((brightest + 0.05) / (Luminance(face) + 0.05), 4.5) << "the caption is too dim to read on its face";
  QTest::mouseClick(&control, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(program.PanelOpen());
  EXPECT_TRUE(View().isAncestorOf(&Panel())) << "the panel not docked in the view";
  const QRect panel = DockedPanel();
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
  // Reopened in presentation mode and then leaving it: a window of its own again, where it fits beside the
  // lesson; closed where it would cover it.
  Press(Qt::Key_F2);
  LeavePresentation();
  QApplication::processEvents();
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  const bool fits = Shown().frameGeometry().width() + 760 <= free.width();
  EXPECT_EQ(program.PanelOpen(), fits);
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

struct PairCase {
  const char* name;
  QRect other;
  QSize size;
  binding::PairPlace expected;
};

const PairCase kPairs[] = {
    {"room_on_the_right_nothing_moves", {100, 100, 800, 479}, {764, 500}, {{100, 100}, {900, 100, 764, 500}}},
    {"centred_lesson_moved_over_for_the_pair", {560, 300, 800, 479}, {764, 500}, {{178, 300}, {978, 300, 764, 500}}},
    {"moved_up_as_little_as_the_taller_needs", {560, 700, 800, 479}, {764, 500}, {{178, 540}, {978, 540, 764, 500}}},
    {"no_room_for_the_pair_the_corner", {0, 0, 1900, 1000}, {700, 500}, {{0, 0}, {1220, 540, 700, 500}}},
};

class Pair : public testing::TestWithParam<PairCase> {};

TEST_P(Pair, Place) {
  const binding::PairPlace placed = binding::PlacePair(GetParam().other, GetParam().size, kArea);
  EXPECT_EQ(placed, GetParam().expected) << placed.otherTopLeft.x() << "," << placed.otherTopLeft.y() << " / "
                                          << placed.placed.x() << "," << placed.placed.y();
  const QRect moved(placed.otherTopLeft, GetParam().other.size());
  if (GetParam().other.width() + GetParam().size.width() <= kArea.width()) {
    EXPECT_FALSE(moved.intersects(placed.placed));
  }
}

INSTANTIATE_TEST_SUITE_P(Panel, Pair, testing::ValuesIn(kPairs), kCaseName);

// The horizontal table on paper: every second and every prediction with its number, each text whole inside its
// cell (no row header cut to 「cm）」, no second prediction lost), all on the page, the graph below.
TEST_F(RecordPanelTest, ThePrintedHorizontalTableHoldsEveryCellWhole) {
  OpenPanel();
  for (const record::Switch s : {record::Switch::Horizontal, record::Switch::Mask}) {
    QTest::mouseClick(&Panel().SwitchBox(s), Qt::LeftButton);
  }
  for (const auto& [x, y] : {std::pair{"30", "600"}, {"10", "200"}, {"10", "220"}}) {
    QTest::keyClicks(&Panel().PredictXField(), QString::fromLatin1(x));
    QTest::keyClicks(&Panel().PredictYField(), QString::fromLatin1(y));
    QTest::keyClick(&Panel().PredictYField(), Qt::Key_Return);
  }
  ASSERT_EQ(Panel().Model().Predictions().size(), 3u);
  StepwiseRide();
  RecordedPage page(186 * 4, 273 * 4);
  {
    QPainter p(&page);
    Panel().PaintPage(p, QSizeF(page.width(), page.height()), kMm);
  }
  QStringList seen;
  for (const PaintedText& t : page.texts) {
    seen << t.text;
    EXPECT_TRUE(QRectF(0, 0, page.width(), page.height()).contains(t.box)) << t.text.toStdString() << " off the page";
    // The cell it is written in: the smallest rectangle round its start.
    const QRectF* cell = nullptr;
    for (const QRectF& r : page.rects) {
      if (r.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.box.topLeft()) && (!cell || r.width() * r.height() < cell->width() * cell->height())) {
        cell = &r;
      }
    }
    if (!cell) continue;
    EXPECT_LE(t.box.right(), cell->right() + 0.5) << t.text.toStdString() << " cut at its cell's right";
    EXPECT_LE(t.box.bottom(), cell->bottom() + 0.5) << t.text.toStdString() << " cut at its cell's foot";
  }
  for (int x = 0; x <= 25; ++x) EXPECT_TRUE(seen.contains(QString::number(x))) << x << " s not printed";
  for (const char* text : {"30", "①600", "②200", "③220", "500"}) {
    EXPECT_TRUE(seen.join(QLatin1Char(' ')).contains(QString::fromUtf8(text))) << text << " not printed";
  }
}

// A typed prediction the graph cannot take stays in the fields, with the reason beside them and on the fields for a
// screen reader; placed, the fields and the reason are emptied.
TEST_F(RecordPanelTest, ARefusedPredictionKeepsWhatWasTypedAndSaysWhy) {
  OpenPanel();
  const auto enter = [&](const QString& x, const QString& y) {
    Panel().PredictXField().setText(x);
    Panel().PredictYField().setText(y);
    QTest::keyClick(&Panel().PredictYField(), Qt::Key_Return);
  };
  const struct {
    const char* x;
    const char* y;
    const char* why;
  } refused[] = {{"31", "100", "x は 0 から 30 までの数で書いてください。"},
                 {"10", "700", "y は 0 から 600 までの数で書いてください。"},
                 {"", "100", "x と y を数で書いてください。"}};
  for (const auto& c : refused) {
    enter(QString::fromUtf8(c.x), QString::fromUtf8(c.y));
    EXPECT_EQ(Panel().PredictXField().text(), QString::fromUtf8(c.x));
    EXPECT_EQ(Panel().PredictYField().text(), QString::fromUtf8(c.y));
    EXPECT_EQ(Panel().PredictMessage().text(), QString::fromUtf8(c.why));
    EXPECT_EQ(Panel().PredictXField().accessibleDescription(), QString::fromUtf8(c.why));
  }
  EXPECT_TRUE(Panel().Model().Predictions().empty());
  enter(QStringLiteral("30"), QStringLiteral("600"));
  ASSERT_EQ(Panel().Model().Predictions().size(), 1u);
  EXPECT_TRUE(Panel().PredictXField().text().isEmpty());
  EXPECT_TRUE(Panel().PredictMessage().text().isEmpty());
  EXPECT_TRUE(Panel().PredictXField().accessibleDescription().isEmpty());
}

// Horizontal: at every stop the newest second's column in view, several seconds beside the row headers; a reveal
// leaves the teacher's scroll where it was.
TEST_F(RecordPanelTest, TheHorizontalTableFollowsTheRideAndKeepsTheTeachersScroll) {
  OpenPanel();
  for (const record::Switch s : {record::Switch::Horizontal, record::Switch::Mask}) {
    QTest::mouseClick(&Panel().SwitchBox(s), Qt::LeftButton);
  }
  QApplication::processEvents();
  QTableView& view = Panel().TableView();
  const auto settle = [] {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  };
  settle();
  const int seconds = view.viewport()->width() / std::max(1, view.columnWidth(1));
  EXPECT_GE(seconds, 4) << "only " << seconds << " seconds in view";
  StepwiseRide([&](int stop) {
    settle();
    const QRect column = view.visualRect(Model().index(0, stop));
    EXPECT_TRUE(column.left() >= 0 && column.right() <= view.viewport()->rect().right() + 1)
        << stop << " s out of view at " << column.left() << " in " << view.viewport()->width();
    if (stop == 3) {
      view.scrollTo(Model().index(1, 20));
      settle();
      const int scrolled = view.horizontalScrollBar()->value();
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(Model().index(1, 20)).center());
      settle();
      ASSERT_EQ(Cell(1, 20), QStringLiteral("400"));
      EXPECT_EQ(view.horizontalScrollBar()->value(), scrolled) << "the teacher's scroll undone by a reveal";
    }
  });
}

}  // namespace
