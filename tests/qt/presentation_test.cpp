// The program's window on a projector's screen (size and QT_SCALE_FACTOR from the environment): the normal
// window at its own size or reduced to fit, and presentation mode (F11) filling the screen, letterboxed,
// with every control usable where it is drawn and pictures and text as sharp as the screen allows.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "frontends/qt/fit.h"
#include "frontends/qt/time_bar_widget.h"
#include "tests/qt/program_fixture.h"

namespace {

const QSizeF kLesson(800, 479);

QScreen* Screen() { return QGuiApplication::primaryScreen(); }

// Mean absolute difference per channel, 0 to 255, of two images of the same size.
double Difference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * x.width() * x.height());
}

class Presentation : public testing_support::ProgramFixture {
 protected:
  // The shown window's pixels (device pixels) under a rectangle of the lesson.
  QImage Shot(const QRectF& lesson) {
    const QImage all = Shown().grab().toImage();
    const qreal ratio = Shown().devicePixelRatioF();
    const QRectF inShown = Scaled() ? View().viewportTransform().mapRect(lesson) : lesson;
    return all.copy(QRectF(inShown.topLeft() * ratio, inShown.size() * ratio).toRect());
  }
};

TEST_F(Presentation, NormalWindowOpensWhollyOnTheScreenAtItsSizeOrReducedToFit) {
  const QRect free = Screen()->availableGeometry();
  const auto text = [](const QRect& r) {
    return testing::Message() << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  };
  EXPECT_TRUE(free.contains(Shown().geometry())) << text(Shown().geometry()) << " on " << text(free);
  // The teacher's bar beside the window, wholly on the screen.
  const binding::TimeBarWidget& bar = program.Bar();
  EXPECT_TRUE(free.contains(bar.frameGeometry())) << text(bar.frameGeometry()) << " on " << text(free);
  EXPECT_FALSE(bar.frameGeometry().intersects(Shown().frameGeometry()));
  // Its own size where that fits with a title bar above it.
  const int title = View().style()->pixelMetric(QStyle::PM_TitleBarHeight);
  if (binding::FitScale(kLesson, free.size() - QSize(0, title)) >= 1.0) {
    // At its own size the window on the screen is the lesson window itself, not a view of it.
    EXPECT_EQ(&Shown(), &window);
    EXPECT_TRUE(window.isWindow());
    EXPECT_FALSE(View().isVisible());
    EXPECT_EQ(Shown().size(), QSize(800, 479));
    EXPECT_EQ(program.Scale(), 1.0);
  } else {
    // Reduced as far as leaves the teacher's bar a row of its own below the window, and the two windows' title bars
    // the window manager may add.
    EXPECT_EQ(&Shown(), &View());
    const QSize aboveBar = free.size() - QSize(0, bar.frameGeometry().height());
    EXPECT_LE(program.Scale(), binding::FitScale(kLesson, aboveBar));
    EXPECT_GE(program.Scale(), binding::FitScale(kLesson, aboveBar - QSize(0, 2 * title)) - 0.01);
    EXPECT_NEAR(Shown().width(), 800 * program.Scale(), 1.0);
    EXPECT_NEAR(Shown().height(), 479 * program.Scale(), 1.0);
  }
  ASSERT_NE(Shown().windowHandle(), nullptr);
  EXPECT_TRUE(Shown().windowHandle()->isVisible());
  // The lesson fills the window: its corners are the window's corners.
  EXPECT_EQ(InShown({0, 0}), QPoint(0, 0));
  EXPECT_NEAR(InShown({800, 479}).x(), Shown().width(), 1);
  EXPECT_NEAR(InShown({800, 479}).y(), Shown().height(), 1);
  EXPECT_FALSE(program.Presenting());
}

TEST_F(Presentation, F11FillsTheScreenWithTheWholeLessonCentredAndLetterboxed) {
  EnterPresentation();
  ASSERT_EQ(&Shown(), &View());
  const QRect screen = Screen()->geometry();
  EXPECT_EQ(View().geometry(), screen);
  // The lesson fills what the teacher's bar leaves of the screen: all of it where the letterbox holds the bar,
  // a few per cent less where the bar takes a strip of its own.
  const QRect area = View().viewport()->geometry();
  EXPECT_NEAR(program.Scale(), binding::FitScale(kLesson, area.size()), 1e-9);
  // 44-pixel targets on a screen only 400 pixels high take a seventh of it; on a larger one a few per cent.
  EXPECT_GE(program.Scale(), (screen.height() < 600 ? 0.85 : 0.93) * binding::FitScale(kLesson, screen.size()));
  const QRectF drawn = View().viewportTransform().mapRect(QRectF(QPointF(0, 0), kLesson)).translated(area.topLeft());
  EXPECT_NEAR(drawn.left() - area.left(), (area.width() - drawn.width()) / 2, 1.0);
  EXPECT_NEAR(drawn.top() - area.top(), (area.height() - drawn.height()) / 2, 1.0);
  EXPECT_NEAR(std::max(drawn.width() / area.width(), drawn.height() / area.height()), 1.0, 0.01);
  const QRect bar = program.Bar().geometry();
  EXPECT_TRUE(program.Bar().isVisible());
  EXPECT_TRUE(QRect(QPoint(0, 0), screen.size()).contains(bar));
  EXPECT_FALSE(QRectF(bar).intersects(drawn)) << "the bar covers the lesson";
  EXPECT_GE(bar.height(), 44);
  // Where the lesson leaves a margin, the margin is the dark letterbox.
  const QImage shot = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = View().devicePixelRatioF();
  if (drawn.top() >= 2) {
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, 0)), QColor(32, 32, 32));
  }
  if (drawn.left() >= 2) {
    EXPECT_EQ(QColor(shot.pixel(0, shot.height() / 2)), QColor(32, 32, 32));
  }
  // Inside, the lesson: the 終了 button's light cyan near its scaled place.
  const QPoint exit = (InShown({756, 438}) * ratio);
  EXPECT_EQ(QColor(shot.pixel(exit)), QColor(128, 255, 255));
}

TEST_F(Presentation, ClicksLandOnTheControlDrawnThere) {
  EnterPresentation();
  // H's box (152, 424 to 209, 473) as the window draws it.
  const QRect drawnH(InShown({152, 424}), InShown({209, 473}));
  if (!drawnH.contains(180, 448)) {
    // Where H would stand unscaled, the scaled window shows something else: that click ticks nothing.
    QTest::mouseClick(Shown().windowHandle(), Qt::LeftButton, {}, QPoint(180, 448));
    EXPECT_EQ(form.Check[2].Value.get(), 0);
  }
  Click({180, 448});  // H
  EXPECT_EQ(form.Check[2].Value.get(), 1);
  Click({336, 436});  // 数値ＯＮ／ＯＦＦ
  EXPECT_EQ(form.Check1.Value.get(), 1);
  Click({300, 460});  // 数Ｈ takes the focus and the learner's typing
  EXPECT_EQ(window.focusWidget(), window.WidgetOf(form.Text1[0]));
  QTest::keyClicks(window.focusWidget(), "7");
  EXPECT_NE(form.Text1[0].Text.get().find('7'), std::string::npos) << form.Text1[0].Text.get();
  Click({356, 460});
  EXPECT_EQ(window.focusWidget(), window.WidgetOf(form.Text1[1]));
  Click({180, 448});  // and H once more: unticked
  EXPECT_EQ(form.Check[2].Value.get(), 0);
}

TEST_F(Presentation, EscapeOrF11LeavesItForTheNormalWindow) {
  QWidget* const normalWindow = &Shown();
  const QRect normal = normalWindow->geometry();
  Press(Qt::Key_Escape);  // in the normal window Escape does nothing
  QApplication::processEvents();
  EXPECT_EQ(Shown().geometry(), normal);
  for (Qt::Key leave : {Qt::Key_Escape, Qt::Key_F11}) {
    EnterPresentation();
    Press(leave);
    QApplication::processEvents();
    EXPECT_FALSE(program.Presenting());
    EXPECT_EQ(&Shown(), normalWindow);
    EXPECT_TRUE(Shown().windowHandle()->isVisible());
    EXPECT_EQ(Shown().geometry(), normal);
    EXPECT_EQ(Shown().minimumSize(), normal.size());  // a fixed size again
    EXPECT_EQ(Shown().maximumSize(), normal.size());
    EXPECT_EQ(InShown({0, 0}), QPoint(0, 0));
  }
  EXPECT_EQ(window.focusWidget(), window.WidgetOf(form.Cmdスタート));  // the keys moved no focus
  // Clicks land where the controls are drawn again.
  Click({180, 448});
  EXPECT_EQ(form.Check[2].Value.get(), 1);
}

// Escape leaves presentation mode wherever the focus is, in a number box too, whose typing it leaves alone.
TEST_F(Presentation, EscapeLeavesItFromANumberBox) {
  EnterPresentation();
  Click({300, 460});
  ASSERT_EQ(window.focusWidget(), window.WidgetOf(form.Text1[0]));
  const std::string typed = form.Text1[0].Text.get();
  LeavePresentation();
  EXPECT_EQ(form.Text1[0].Text.get(), typed);
  EXPECT_EQ(window.focusWidget(), window.WidgetOf(form.Text1[0]));
}

// Above 1 device pixel per lesson pixel the pictures come from their 2x versions (reduced), at 1 and below from
// 1x. Only from 1.25 up does the 2x detail stand clear of the 1x enlarged enough to judge by the difference.
TEST_F(Presentation, PicturesAreTheSharpOnesWheneverTheLessonIsEnlarged) {
  for (bool presenting : {false, true}) {
    if (presenting) EnterPresentation();
    const qreal ratio = Shown().devicePixelRatioF() * program.Scale();
    SCOPED_TRACE(testing::Message() << (presenting ? "presenting" : "normal") << ", ratio " << ratio);
    const QRect crown(20, 285, 46, 53);  // the tree's mottled crown, far from every control
    const QImage got = Shot(crown);
    const QImage once = QImage(QStringLiteral(":/assets/background.jpg")).copy(crown);
    const QImage twice =
        QImage(QStringLiteral(":/assets/background@2x.jpg")).copy(QRect(crown.topLeft() * 2, crown.size() * 2));
    const double from1x = Difference(got, once.scaled(got.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const double from2x = Difference(got, twice.scaled(got.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (ratio >= 1.25) {
      EXPECT_LT(from2x, from1x);
    } else if (ratio <= 1.0) {
      EXPECT_LT(from1x, from2x);
    }
  }
}

// Text is drawn at the screen's resolution, not a window-sized bitmap enlarged: at exactly twice the size the
// caption's device pixels are those of the button drawn directly at two device pixels per pixel.
TEST_F(Presentation, CaptionsAreDrawnAtTheScreensResolution) {
  EnterPresentation();
  if (std::abs(program.Scale() * View().devicePixelRatioF() - 2.0) > 1e-9) {
    GTEST_SKIP() << "needs a ratio of exactly 2, not " << program.Scale() << " x " << View().devicePixelRatioF();
  }
  QPushButton* start = window.WidgetOf(form.Cmdスタート);
  const QRect button = start->geometry();
  QImage direct(button.size() * 2, QImage::Format_RGB32);
  direct.setDevicePixelRatio(2);
  start->render(&direct);
  const QImage drawn = Shot(button).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(drawn.size(), direct.size());
  EXPECT_LT(Difference(drawn, direct), 1.0);
  // And the same caption enlarged from one device pixel per pixel is far from it.
  QImage small(button.size(), QImage::Format_RGB32);
  start->render(&small);
  EXPECT_GT(Difference(drawn, small.scaled(direct.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 3.0);
}

TEST_F(Presentation, TheWindowSaysHowToReachPresentationMode) {
  for (bool presenting : {false, true}) {
    if (presenting) EnterPresentation();
    const QString said = Shown().accessibleDescription();
    EXPECT_TRUE(said.contains(QStringLiteral("F11"))) << presenting << " " << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Esc"))) << presenting << " " << said.toStdString();
  }
}

}  // namespace
