// Holds one long line on the X clipboard, as another program would after a copy, until it is ended.
// usage: e2e_clipboard_owner CHARACTERS — prints "ready" once the clipboard is its own.
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  const long characters = argc > 1 ? std::atol(argv[1]) : 1300000;
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  QGuiApplication::clipboard()->setText(QString(static_cast<qsizetype>(characters), QLatin1Char('7')));
  QTimer::singleShot(0, [] {
    std::puts(QGuiApplication::clipboard()->ownsClipboard() ? "ready" : "not the owner");
    std::fflush(stdout);
  });
  return QGuiApplication::exec();
}
