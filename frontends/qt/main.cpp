// The lesson program: one window, opened at rest.
#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "frontends/qt/lesson_window.h"
#include "frontends/qt/qt_toolkit.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);  // Qt's own arguments pass through; the lesson takes none
  QGuiApplication::setDesktopFileName(QStringLiteral("org.rovanel.EscalatorLesson"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The window's own icon only needs title-bar and task-switcher sizes; the desktop entry has the rest.
  QIcon icon;
  for (int size : {48, 64}) icon.addFile(QStringLiteral(":/assets/icons/escalator-lesson-%1.png").arg(size));
  QApplication::setWindowIcon(icon);

  binding::QtToolkit toolkit;
  Form1 form(toolkit);
  binding::LessonWindow window(form, toolkit);
  toolkit.SetBeforeWaiting([&window] { window.DescribeScene(); });
  window.Open();
  return QApplication::exec();
}
