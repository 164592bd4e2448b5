// What assistive technology is told while a test runs: Qt's accessibility switched on, as a screen reader
// switches it on, and every event the program raises for it recorded.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace testing_support {

struct Announcement {
  QAccessible::Event type;
  QString name;               // of the element announced
  QAccessible::Role role;     // likewise
  QString words;              // what an announcement says
  const QWindow* window;      // the window the element says it is in
  const QObject* topLevel;    // its ancestor just below the application, as a screen reader walks up to it
};

// One at a time: Qt keeps one handler for the whole program.
class Announcements {
 public:
  Announcements() {
    Current() = this;
    Platform()->setActive(true);
    QAccessible::installUpdateHandler(&Record);
  }
  ~Announcements() {
    QAccessible::installUpdateHandler(nullptr);
    Platform()->setActive(false);
    Current() = nullptr;
  }
  Announcements(const Announcements&) = delete;
  Announcements& operator=(const Announcements&) = delete;

  [[nodiscard]] std::vector<Announcement> Of(QAccessible::Event type) const {
    std::vector<Announcement> found;
    for (const Announcement& a : heard_)
      if (a.type == type) found.push_back(a);
    return found;
  }

  // The words a screen reader was given to say unasked: Qt's announcements from 6.8, a notification shown before.
  [[nodiscard]] std::vector<Announcement> Announced() const {
    std::vector<Announcement> found;
    for (const Announcement& a : heard_) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
      if (a.type == QAccessible::Announcement) found.push_back(a);
#else
      if (a.type == QAccessible::ObjectShow && a.role == QAccessible::Notification) found.push_back(a);
#endif
    }
    return found;
  }

 private:
  // Qt's own accessibility tests switch it on the same way: no public call does.
  static QPlatformAccessibility* Platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
  static Announcements*& Current() {
    static Announcements* current = nullptr;
    return current;
  }
  static void Record(QAccessibleEvent* event) {
    QAccessibleInterface* element = event->accessibleInterface();
    if (!Current() || !element) return;
    QAccessibleInterface* top = element;
    while (top->parent() && top->parent()->role() != QAccessible::Application) top = top->parent();
    QString words = element->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) words = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    Current()->heard_.push_back({event->type(), element->text(QAccessible::Name), element->role(), words,
                                 element->window(), top->object()});
  }

  std::vector<Announcement> heard_;
};

}  // namespace testing_support
