// Pastes a long line into 数Ｈ over and over, as a careless learner would, and reports resident memory and
// processor time along the way. Prints key=value lines for bench/run.sh. Usage: bench_paste_memory [pastes]
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "frontends/qt/lesson_window.h"
#include "frontends/qt/qt_toolkit.h"
#include "window/form1.h"

namespace {

// Resident set size, KiB, from /proc.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

double ProcessorMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int pastes = argc > 1 ? std::atoi(argv[1]) : 1000;
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  binding::QtToolkit toolkit;
  Form1 form(toolkit);
  binding::LessonWindow window(form, toolkit);
  window.Open();
  QApplication::processEvents();

  QLineEdit* box = window.WidgetOf(form.Text1[0]);
  box->setFocus();
  const QString line(1300000, QLatin1Char('7'));  // 1.3 MB of one line
  QApplication::clipboard()->setText(line);
  const auto paste = [box] {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  };
  paste();  // the first paste settles what every paste allocates anew
  const long startKiB = ResidentKiB();
  const double startMs = ProcessorMs();
  std::printf("line_chars=%lld start_rss_kb=%ld\n", static_cast<long long>(line.size()), startKiB);
  for (int n = 1; n <= pastes; ++n) {
    paste();
    if (n % 250 == 0 || n == pastes) std::printf("pastes=%d rss_kb=%ld\n", n, ResidentKiB());
  }
  std::printf("box_chars=%lld cpu_ms_per_paste=%.3f end_rss_kb=%ld\n", static_cast<long long>(box->text().size()),
              (ProcessorMs() - startMs) / pastes, ResidentKiB());
  return 0;
}
