// Words a screen reader says unasked: the lesson's announcements, made from an element that paints nothing.
#pragma once

class QAccessibleInterface;
class QString;
class QWidget;

namespace binding {

// The element that carries the announcements: a notification, named with the latest one.
[[nodiscard]] QWidget* AddNotice(QWidget* parent);

// Announces the words from the notice, or from the element that stands in for it where it is shown elsewhere.
void Announce(QWidget* notice, const QString& words, QAccessibleInterface* from = nullptr);

}  // namespace binding
