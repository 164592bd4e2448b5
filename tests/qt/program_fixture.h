// The program's window opened headless as main opens it, over a scripted toolkit, on the screen the environment
// gives (size and QT_SCALE_FACTOR): the lesson window itself, or the view where the lesson is scaled.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "frontends/qt/lesson_view.h"
#include "frontends/qt/lesson_window.h"
#include "frontends/qt/program_window.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_toolkit.h"

namespace testing_support {

[[nodiscard]] inline bool Scaled(binding::ProgramWindow& program) { return &program.Shown() == &program.View(); }

// Where a lesson pixel is drawn in the shown window's own coordinates.
[[nodiscard]] inline QPoint InShown(binding::ProgramWindow& program, QPointF lesson) {
  return Scaled(program) ? program.View().mapFromScene(lesson) : lesson.toPoint();
}

// Where a rectangle of the lesson is drawn on the screen.
[[nodiscard]] inline QRect OnScreen(binding::ProgramWindow& program, const QRect& lesson) {
  const QRectF inShown = Scaled(program) ? program.View().viewportTransform().mapRect(QRectF(lesson)) : QRectF(lesson);
  return inShown.translated(program.Shown().mapToGlobal(QPoint(0, 0))).toRect();
}

// A click of the mouse at a lesson pixel, delivered to the window on the screen as the window system delivers it.
inline void ClickAt(binding::ProgramWindow& program, QPointF lesson) {
  QTest::mouseClick(program.Shown().windowHandle(), Qt::LeftButton, {}, InShown(program, lesson));
}

class ProgramFixture : public testing::Test {
 protected:
  ProgramFixture() {
    program.Open();
    QApplication::processEvents();
  }

  [[nodiscard]] QWidget& Shown() { return program.Shown(); }
  [[nodiscard]] binding::LessonView& View() { return program.View(); }
  [[nodiscard]] bool Scaled() { return testing_support::Scaled(program); }
  [[nodiscard]] QPoint InShown(QPointF lesson) { return testing_support::InShown(program, lesson); }
  [[nodiscard]] QRect OnScreen(const QRect& lesson) { return testing_support::OnScreen(program, lesson); }
  void Click(QPointF lesson) { ClickAt(program, lesson); }
  // A key pressed where the keyboard's focus is.
  void Press(Qt::Key key) { QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key); }
  void EnterPresentation() {
    Press(Qt::Key_F11);
    QApplication::processEvents();
    ASSERT_TRUE(program.Presenting());
  }
  void LeavePresentation() {
    Press(Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(program.Presenting());
  }

  ScriptedToolkit toolkit;
  Form1 form{toolkit};
  binding::LessonWindow window{form, toolkit};
  binding::ProgramWindow program{window};
};

}  // namespace testing_support
