// The program's window on a projector's screen (size and QT_SCALE_FACTOR from the environment): the normal
// window at its own size or reduced to fit, and presentation mode (F11) filling the screen, letterboxed,
// with every control usable where it is drawn and pictures and text as sharp as the screen allows.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "frontends/qt/fit.h"
#include "frontends/qt/lesson_view.h"
#include "frontends/qt/lesson_window.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_toolkit.h"

namespace {

using testing_support::ScriptedToolkit;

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

class Presentation : public testing::Test {
 protected:
  Presentation() {
    view.Open();
    QApplication::processEvents();
  }
  // Where a lesson pixel is drawn in the view's own coordinates.
  QPoint InView(QPointF lesson) const { return view.mapFromScene(lesson); }
  void Click(QPointF lesson) { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, InView(lesson)); }
  void Press(Qt::Key key) { QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key); }
  void EnterPresentation() {
    Press(Qt::Key_F11);
    QApplication::processEvents();
    ASSERT_TRUE(view.Presenting());
  }
  // The view's pixels (device pixels) under a rectangle of the lesson.
  QImage Shot(const QRectF& lesson) {
    const QImage all = view.grab().toImage();
    const qreal ratio = view.devicePixelRatioF();
    const QRectF inView = view.viewportTransform().mapRect(lesson);
    return all.copy(QRectF(inView.topLeft() * ratio, inView.size() * ratio).toRect());
  }

  ScriptedToolkit toolkit;
  Form1 form{toolkit};
  binding::LessonWindow window{form, toolkit};
  binding::LessonView view{window};
};

TEST_F(Presentation, NormalWindowOpensWhollyOnTheScreenAtItsSizeOrReducedToFit) {
  const QRect free = Screen()->availableGeometry();
  const auto text = [](const QRect& r) {
    return testing::Message() << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  };
  EXPECT_TRUE(free.contains(view.geometry())) << text(view.geometry()) << " on " << text(free);
  const qreal fit = binding::FitScale(kLesson, free.size());
  if (fit >= 1.0) {
    EXPECT_EQ(view.size(), QSize(800, 479));
    EXPECT_EQ(view.Scale(), 1.0);
  } else {
    EXPECT_NEAR(view.Scale(), fit, 0.01);
    EXPECT_NEAR(view.width(), 800 * fit, 1.0);
    EXPECT_NEAR(view.height(), 479 * fit, 1.0);
  }
  // The lesson fills the window: its corners are the window's corners.
  EXPECT_EQ(InView({0, 0}), QPoint(0, 0));
  EXPECT_NEAR(InView({800, 479}).x(), view.width(), 1);
  EXPECT_NEAR(InView({800, 479}).y(), view.height(), 1);
  EXPECT_FALSE(view.Presenting());
}

TEST_F(Presentation, F11FillsTheScreenWithTheWholeLessonCentredAndLetterboxed) {
  EnterPresentation();
  const QRect screen = Screen()->geometry();
  EXPECT_EQ(view.geometry(), screen);
  const qreal scale = binding::FitScale(kLesson, screen.size());
  EXPECT_NEAR(view.Scale(), scale, 1e-9);
  const QRectF drawn = view.viewportTransform().mapRect(QRectF(QPointF(0, 0), kLesson));
  EXPECT_NEAR(drawn.left(), (screen.width() - drawn.width()) / 2, 1.0);
  EXPECT_NEAR(drawn.top(), (screen.height() - drawn.height()) / 2, 1.0);
  EXPECT_NEAR(std::max(drawn.width() / screen.width(), drawn.height() / screen.height()), 1.0, 0.01);
  // Where the lesson leaves a margin, the margin is the dark letterbox.
  const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = view.devicePixelRatioF();
  if (drawn.top() >= 2) {
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, 0)), QColor(32, 32, 32));
  }
  if (drawn.left() >= 2) {
    EXPECT_EQ(QColor(shot.pixel(0, shot.height() / 2)), QColor(32, 32, 32));
  }
  // Inside, the lesson: the 終了 button's light cyan near its scaled place.
  const QPoint exit = (InView({756, 438}) * ratio);
  EXPECT_EQ(QColor(shot.pixel(exit)), QColor(128, 255, 255));
}

TEST_F(Presentation, ClicksLandOnTheControlDrawnThere) {
  EnterPresentation();
  if (view.Scale() != 1.0) {
    // Where H would stand unscaled, the scaled window shows something else: that click ticks nothing.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(180, 448));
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
  const QRect normal = view.geometry();
  Press(Qt::Key_Escape);  // in the normal window Escape does nothing
  QApplication::processEvents();
  EXPECT_EQ(view.geometry(), normal);
  for (Qt::Key leave : {Qt::Key_Escape, Qt::Key_F11}) {
    EnterPresentation();
    Press(leave);
    QApplication::processEvents();
    EXPECT_FALSE(view.Presenting());
    EXPECT_EQ(view.geometry(), normal);
    EXPECT_EQ(view.minimumSize(), normal.size());  // a fixed size again
    EXPECT_EQ(view.maximumSize(), normal.size());
    EXPECT_EQ(InView({0, 0}), QPoint(0, 0));
  }
  EXPECT_EQ(window.focusWidget(), window.WidgetOf(form.Cmdスタート));  // the keys moved no focus
}

// Escape leaves presentation mode wherever the focus is, in a number box too, whose typing it leaves alone.
TEST_F(Presentation, EscapeLeavesItFromANumberBox) {
  EnterPresentation();
  Click({300, 460});
  ASSERT_EQ(window.focusWidget(), window.WidgetOf(form.Text1[0]));
  const std::string typed = form.Text1[0].Text.get();
  Press(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(view.Presenting());
  EXPECT_EQ(form.Text1[0].Text.get(), typed);
  EXPECT_EQ(window.focusWidget(), window.WidgetOf(form.Text1[0]));
}

// From 1.25 device pixels per lesson pixel the pictures come from their 2x versions (reduced), below it from 1x.
TEST_F(Presentation, PicturesAreTheSharpOnesWheneverTheLessonIsEnlarged) {
  for (bool presenting : {false, true}) {
    if (presenting) EnterPresentation();
    const qreal ratio = view.devicePixelRatioF() * view.Scale();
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
  if (std::abs(view.Scale() * view.devicePixelRatioF() - 2.0) > 1e-9) {
    GTEST_SKIP() << "needs a ratio of exactly 2, not " << view.Scale() << " x " << view.devicePixelRatioF();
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
  EXPECT_TRUE(view.accessibleDescription().contains(QStringLiteral("F11"))) << view.accessibleDescription().toStdString();
  EXPECT_TRUE(view.accessibleDescription().contains(QStringLiteral("Esc")));
}

}  // namespace
