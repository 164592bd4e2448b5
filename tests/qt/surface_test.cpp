// What the window's surface shows: the background, the rider, the lines and labels, in stacking order.
#include <QImage>
#include <string>

#include "ride/frame.h"
#include "tests/qt/window_fixture.h"

namespace {

using namespace testing_support;

class Surface : public WindowFixture {
 protected:
  Surface()
      : background(QImage(QStringLiteral(":/assets/background.jpg")).convertToFormat(QImage::Format_RGB32)),
        rider0(QImage(QStringLiteral(":/assets/hito0.jpg")).convertToFormat(QImage::Format_RGB32)),
        rider4(QImage(QStringLiteral(":/assets/hito4.jpg")).convertToFormat(QImage::Format_RGB32)) {}

  // A frame of the continuous run at this counter, with the pose the run would show.
  void Frame(std::int16_t counter, int pose) {
    for (std::size_t i = 0; i < 6; ++i) form.hito[i].Visible = i == static_cast<std::size_t>(pose) ? -1 : 0;
    ride::DrawFrame({form.hito, form.Label3, {form.Check, form.Check1, form.Line1, form.Line2, form.Line3, form.Text1}},
                    counter, ride::SecondsOfFrame(counter), ride::PoseRows::All, ride::RunKind::Continuous);
    QApplication::processEvents();
  }

  QImage background, rider0, rider4;
};

TEST_F(Surface, PicturesAreCompiledIn) {
  ASSERT_EQ(background.size(), QSize(800, 480));
  ASSERT_EQ(rider0.size(), QSize(50, 64));
}

TEST_F(Surface, BackgroundFillsTheWindowFromItsCorner) {
  const QImage shot = Grab();
  ASSERT_EQ(shot.size(), QSize(800, 479));
  for (QPoint p : {QPoint(0, 0), QPoint(799, 0), QPoint(600, 300), QPoint(150, 200), QPoint(799, 478), QPoint(0, 478),
                   QPoint(500, 420)}) {
    EXPECT_EQ(shot.pixel(p), background.pixel(p)) << p.x() << "," << p.y();
  }
}

TEST_F(Surface, RiderStandsAtRestInItsFirstPose) {
  const QImage shot = Grab();
  const QPoint corner(247, 300);  // 3700, 4500 twips
  for (int y = 0; y < 64; y += 3) {
    for (int x = 0; x < 50; x += 3) {
      ASSERT_EQ(shot.pixel(corner + QPoint(x, y)), rider0.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST_F(Surface, HiddenNextButtonShowsTheBackground) {
  const QImage shot = Grab();
  for (QPoint p : {QPoint(10, 106), QPoint(36, 124), QPoint(62, 143)}) EXPECT_EQ(shot.pixel(p), background.pixel(p));
}

TEST_F(Surface, LinesLieAtRestAsBarsLeftOfExit) {
  const QImage shot = Grab();
  EXPECT_EQ(QColor(shot.pixel(676, 432)), QColor(255, 0, 255));
  EXPECT_EQ(QColor(shot.pixel(676, 448)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(shot.pixel(676, 464)), QColor(0, 255, 255));
  EXPECT_EQ(QColor(shot.pixel(649, 432)), QColor(255, 0, 255));  // 9720 twips: 648 px
  EXPECT_EQ(shot.pixel(676, 428), background.pixel(676, 428));    // 5 pixels thick: 430 to 434
  EXPECT_EQ(shot.pixel(706, 432), background.pixel(706, 432));    // flat end at 704 px
}

TEST_F(Surface, NumberBoxesHideTheTealPanelUntilOneMoves) {
  const QColor teal(0, 128, 128);
  EXPECT_NE(QColor(Grab().pixel(300, 460)), teal);
  form.Text1[0].Left = 9000;
  QApplication::processEvents();
  const QImage shot = Grab();
  EXPECT_EQ(QColor(shot.pixel(300, 460)), teal);
  EXPECT_EQ(QColor(shot.pixel(335, 460)), teal);
  EXPECT_NE(QColor(shot.pixel(336, 460)), teal);  // the column Text1(1) covers
}

// Square frames: at every corner of the two boxes the frame's own colour, nothing of the teal beneath.
TEST_F(Surface, NumberBoxFramesAreSquareAndCoverTheirCorners) {
  const QImage shot = Grab();
  const QColor teal(0, 128, 128);
  struct Corner {
    QPoint at, alongTheEdge;
  };
  // Text1(0) at 280..336 (its right edge under Text1(1)), Text1(1) at 336..392; both from y 448 to 472.
  for (const Corner& c : {Corner{{280, 448}, {300, 448}}, Corner{{280, 472}, {300, 472}}, Corner{{336, 448}, {360, 448}},
                          Corner{{336, 472}, {360, 472}}, Corner{{392, 448}, {370, 448}}, Corner{{392, 472}, {370, 472}},
                          Corner{{281, 449}, {300, 449}}, Corner{{391, 471}, {370, 471}}}) {
    EXPECT_NE(QColor(shot.pixel(c.at)), teal) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(QColor(shot.pixel(c.at)), QColor(shot.pixel(c.alongTheEdge))) << c.at.x() << "," << c.at.y();
  }
  // The frame is the desktop's, around the system's window colour.
  EXPECT_EQ(QColor(shot.pixel(284, 452)), W(form.Text1[0])->palette().color(QPalette::Base));
}

TEST_F(Surface, TimeDisplayWritesItsSecondsOnLightCyan) {
  const QRect label(384, 8, 73, 33);
  auto darkPixelsIn = [&](const QImage& shot) {
    int dark = 0;
    for (int y = label.top() + 2; y < label.bottom() - 1; ++y)
      for (int x = label.left() + 2; x < label.right() - 1; ++x) dark += qGray(shot.pixel(x, y)) < 100;
    return dark;
  };
  const QImage empty = Grab();
  EXPECT_EQ(QColor(empty.pixel(420, 24)), QColor(128, 255, 255));
  EXPECT_EQ(darkPixelsIn(empty), 0);
  form.Label3.Caption = " 25 ";
  QApplication::processEvents();
  const QImage shown = Grab();
  EXPECT_GT(darkPixelsIn(shown), 30);
  // Right-aligned: the digits stand in the right half of the box.
  int leftHalf = 0;
  for (int y = 10; y < 39; ++y)
    for (int x = 386; x < 410; ++x) leftHalf += qGray(shown.pixel(x, y)) < 100;
  EXPECT_EQ(leftHalf, 0);
}

// Counter 396: the rider at 264, 293 px in its first pose, crossed by the reference vertical of "W".
TEST_F(Surface, WidthLinesAreDrawnOverTheRiderAtTheirEnds) {
  form.Check[0].Value = 1;
  form.Check[1].Value = 1;
  Frame(396, 0);
  const QImage shot = Grab();
  const QColor magenta(255, 0, 255), green(0, 255, 0), cyan(0, 255, 255);
  // Reference vertical through the foot: x 4100 twips = 273.3 px, 5 px wide, over the rider's picture.
  EXPECT_EQ(QColor(shot.pixel(273, 320)), cyan);
  EXPECT_EQ(QColor(shot.pixel(271, 320)), cyan);
  EXPECT_EQ(QColor(shot.pixel(275, 320)), cyan);
  EXPECT_NE(QColor(shot.pixel(269, 320)), cyan);
  EXPECT_EQ(shot.pixel(290, 320), rider0.pixel(290 - 264, 320 - 293));
  // "W" at the mark's height (408.7 px) from the foot to the mark (279.5 px); "-W" on to 694.9 px.
  EXPECT_EQ(QColor(shot.pixel(277, 408)), magenta);
  EXPECT_EQ(QColor(shot.pixel(500, 408)), green);
  EXPECT_EQ(QColor(shot.pixel(694, 408)), green);
  EXPECT_NE(QColor(shot.pixel(697, 408)), green);
  EXPECT_NE(QColor(shot.pixel(500, 404)), green);
  EXPECT_EQ(QColor(shot.pixel(500, 406)), green);
  EXPECT_EQ(QColor(shot.pixel(500, 410)), green);
  EXPECT_NE(QColor(shot.pixel(500, 412)), green);
}

TEST_F(Surface, TopPosesStandInFrontOfTheLinesAndTheOthersBehind) {
  form.Line1.X1 = 9000;
  form.Line1.Y1 = 2250;
  form.Line1.X2 = 11000;
  form.Line1.Y2 = 2250;  // 150 px, across the rider's picture
  Frame(980, 4);
  QImage shot = Grab();
  const QPoint onRider(670, 150);
  EXPECT_EQ(shot.pixel(onRider), rider4.pixel(onRider - QPoint(653, 118)));
  EXPECT_EQ(QColor(shot.pixel(720, 150)), QColor(255, 0, 255));

  form.hito[4].Visible = 0;
  form.hito[3].Visible = -1;
  QApplication::processEvents();
  shot = Grab();
  EXPECT_EQ(QColor(shot.pixel(onRider)), QColor(255, 0, 255));
}

TEST_F(Surface, NumberBoxFollowsItsLine) {
  form.Check[2].Value = 1;
  form.Check1.Value = 1;
  Frame(700, 2);
  QLineEdit* box = W(form.Text1[0]);
  EXPECT_EQ(box->x(), qRound(ride::MarkX(7000) / 15.0));
  EXPECT_EQ(box->y(), static_cast<int>(std::nearbyint(form.Text1[0].Top / 15.0)));
  EXPECT_EQ(box->text(), QString::number(ride::CentimetresRisen(700)));
}

}  // namespace
