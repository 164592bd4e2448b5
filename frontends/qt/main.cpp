// The lesson program: one window, opened at rest.
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <optional>

#include "frontends/qt/lesson_window.h"
#include "frontends/qt/program_window.h"
#include "frontends/qt/qt_toolkit.h"
#include "frontends/qt/qt_translations.h"
#include "frontends/qt/start_up.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  binding::DropUnusableScaleFactor();
  if (const std::optional<std::string> why = binding::WhyNoDisplay()) binding::EndForNoDisplay(*why);

  // The lesson takes no command line, and Qt gets none either: only the program's name. Qt's
  // environment variables (QT_SCALE_FACTOR, QT_QPA_PLATFORM) still act.
  char name[] = "escalator-lesson";
  int qtArgc = 1;
  char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
  // Until the window is shown, a fatal message of Qt's platform ends the program with one clear line.
  std::optional<binding::StartingQt> starting(std::in_place);
  QApplication app(qtArgc, qtArgv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.rovanel.EscalatorLesson"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Qt's dialogs (CSV で保存…, 印刷…) in the system's language, as the lesson's own texts are.
  const std::unique_ptr<QTranslator> qtTexts = binding::QtTranslationFor(QLocale::system());
  if (qtTexts) QCoreApplication::installTranslator(qtTexts.get());
  // The window's own icon only needs title-bar and task-switcher sizes; the desktop entry has the rest.
  QIcon icon;
  for (int size : {48, 64}) icon.addFile(QStringLiteral(":/assets/icons/escalator-lesson-%1.png").arg(size));
  QApplication::setWindowIcon(icon);

  binding::QtToolkit toolkit;
  Form1 form(toolkit);
  binding::LessonWindow window(form, toolkit);
  toolkit.SetBeforeEvents([&window] { window.DescribeScene(); });
  binding::ProgramWindow program(window);
  program.Open();
  starting.reset();
  return QApplication::exec();
}
