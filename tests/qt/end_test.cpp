// The real end of the program: a ride suspended in the event processing never goes on.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "frontends/qt/lesson_window.h"
#include "frontends/qt/qt_toolkit.h"
#include "window/form1.h"

namespace {

enum class Ride { Continuous, Stepwise };
enum class Ending { ExitButton, CloseWindow };

// Starts a ride, then ends the program from inside one of its waits. Returns only if the ride went on.
void EndDuringARide(Ride ride, Ending ending) {
  binding::QtToolkit toolkit;
  Form1 form(toolkit);
  binding::LessonWindow window(form, toolkit);
  window.Open();
  QPushButton* start = window.WidgetOf(ride == Ride::Continuous ? form.Cmdスタート : form.Cmd順次);
  QTimer::singleShot(0, start, [start] { start->click(); });
  QTimer::singleShot(300, &window, [&] {
    std::fprintf(stderr, "ending inside a handler: %d, at second%s\n", window.HandlerRunning(),
                 form.Label3.Caption.get().c_str());
    if (ending == Ending::ExitButton) window.WidgetOf(form.Cmd終了)->click();
    else window.close();
  });
  QApplication::exec();
  std::fprintf(stderr, "the ride went on to caption %s\n", form.Cmdスタート.Caption.get().c_str());
  std::exit(3);
}

// The marker must be the last words: nothing of the ride may run after the end.
constexpr const char* kEndedInAWait = "ending inside a handler: 1, at second [0-9]+ \n$";

TEST(EndProgramDeathTest, ExitDuringAContinuousWait) {
  EXPECT_EXIT(EndDuringARide(Ride::Continuous, Ending::ExitButton), testing::ExitedWithCode(0), kEndedInAWait);
}

TEST(EndProgramDeathTest, ExitWhileAStepWaitsForNext) {
  EXPECT_EXIT(EndDuringARide(Ride::Stepwise, Ending::ExitButton), testing::ExitedWithCode(0),
              "ending inside a handler: 1, at second 1 \n$");
}

TEST(EndProgramDeathTest, ClosingTheWindowDuringAContinuousRide) {
  EXPECT_EXIT(EndDuringARide(Ride::Continuous, Ending::CloseWindow), testing::ExitedWithCode(0), kEndedInAWait);
}

TEST(EndProgramDeathTest, ClosingTheWindowWhileAStepWaits) {
  EXPECT_EXIT(EndDuringARide(Ride::Stepwise, Ending::CloseWindow), testing::ExitedWithCode(0),
              "ending inside a handler: 1, at second 1 \n$");
}

TEST(EndProgramDeathTest, ExitAtRestEndsWithStatusZero) {
  EXPECT_EXIT(
      {
        binding::QtToolkit toolkit;
        Form1 form(toolkit);
        binding::LessonWindow window(form, toolkit);
        window.Open();
        QTimer::singleShot(0, &window, [&] { window.WidgetOf(form.Cmd終了)->click(); });
        QApplication::exec();
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
