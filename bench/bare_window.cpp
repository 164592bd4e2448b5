// The floor for start-up and memory: a bare Qt window of the lesson's size showing the same background picture;
// with --text it also draws one Japanese caption, to show what the first use of the fonts costs.
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
 public:
  explicit BareWindow(bool text) : background_(QStringLiteral(":/bench/background.jpg")), text_(text) {
    setFixedSize(800, 479);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("bare window"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    if (text_) {
      painter.setFont(QFont(QStringLiteral("IPAPGothic"), 12, QFont::Bold));
      painter.drawText(QRect(8, 8, 121, 41), Qt::AlignCenter, QStringLiteral("スタート"));
    }
  }

 private:
  QPixmap background_;
  bool text_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  BareWindow window(argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text"));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
  window.show();
  return QApplication::exec();
}
