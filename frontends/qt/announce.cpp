// Qt 6.8 has an announcement event of its own. Before it the one event that screen readers speak unasked is a
// notification appearing, so there the notice is shown anew, in name, with each announcement.
#include "frontends/qt/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace binding {

namespace {

class Notice final : public QWidget {
 public:
  using QWidget::QWidget;
};

QAccessibleInterface* NoticeFactory(const QString&, QObject* object) {
  if (auto* notice = dynamic_cast<Notice*>(object)) return new QAccessibleWidget(notice, QAccessible::Notification);
  return nullptr;
}

}  // namespace

QWidget* AddNotice(QWidget* parent) {
  static const bool installed = [] {
    QAccessible::installFactory(&NoticeFactory);
    return true;
  }();
  (void)installed;
  auto* notice = new Notice(parent);
  notice->setGeometry(0, 0, 1, 1);
  notice->setAttribute(Qt::WA_TransparentForMouseEvents);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->lower();
  return notice;
}

void Announce(QWidget* notice, const QString& words, QAccessibleInterface* from) {
  notice->setAccessibleName(words);  // also what a reader finds there later
  if (!QAccessible::isActive()) return;
  if (!from) from = QAccessible::queryAccessibleInterface(notice);
  if (!from) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(from, words);
#else
  QAccessibleEvent event(from, QAccessible::ObjectShow);
#endif
  QAccessible::updateAccessibility(&event);
}

}  // namespace binding
