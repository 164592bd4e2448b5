// Stand-ins that tell what the real controls tell, but as parts of the view, at the view's scale.
#include "frontends/qt/hosted_accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "frontends/qt/lesson_view.h"
#include "frontends/qt/lesson_window.h"

namespace binding {

namespace {

// Where a rectangle of the lesson window is drawn on the screen.
QRect OnScreen(const LessonView& view, const QRectF& inLesson) {
  return view.viewportTransform().mapRect(inLesson).translated(view.viewport()->mapToGlobal(QPoint(0, 0))).toRect();
}

// A control of the hosted lesson window as a part of the view: all it tells comes from the control's own
// interface but its place, its window and its parent.
class HostedControl final : public QAccessibleInterface {
 public:
  HostedControl(LessonView& view, QAccessibleInterface* scene, QWidget* control)
      : view_(&view), scene_(scene), control_(control) {}

  [[nodiscard]] bool isValid() const override { return view_ && control_ && Real(); }
  [[nodiscard]] QObject* object() const override { return nullptr; }  // the control belongs to its own interface
  [[nodiscard]] QWindow* window() const override { return view_ ? view_->windowHandle() : nullptr; }
  [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* parent() const override { return scene_; }
  [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
  [[nodiscard]] int childCount() const override { return 0; }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  [[nodiscard]] QString text(QAccessible::Text t) const override { return Real() ? Real()->text(t) : QString(); }
  void setText(QAccessible::Text t, const QString& text) override {
    if (Real()) Real()->setText(t, text);
  }
  [[nodiscard]] QAccessible::Role role() const override { return Real() ? Real()->role() : QAccessible::NoRole; }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state;
    if (Real()) state = Real()->state();
    if (!view_ || !view_->isVisible() || !view_->Hosting()) {
      state.invisible = true;
      state.focused = false;
    }
    return state;
  }
  // The control's interface tells its place unscaled; only its offset within the control is kept.
  [[nodiscard]] QRect rect() const override {
    if (!isValid()) return {};
    const QRect inControl = Real()->rect().translated(-control_->mapToGlobal(QPoint(0, 0)));
    return OnScreen(*view_, QRectF(inControl.translated(control_->pos())));
  }
  // Pressing, ticking and typing act on the control itself.
  [[nodiscard]] void* interface_cast(QAccessible::InterfaceType type) override {
    return Real() ? Real()->interface_cast(type) : nullptr;
  }

  [[nodiscard]] const QWidget* Control() const { return control_; }

 private:
  [[nodiscard]] QAccessibleInterface* Real() const { return QAccessible::queryAccessibleInterface(control_); }

  QPointer<LessonView> view_;
  QAccessibleInterface* scene_;
  QPointer<QWidget> control_;
};

// The view's picture: named and described as the scene, holding a stand-in for every other part of the lesson.
class HostedScene final : public QAccessibleWidget {
 public:
  HostedScene(QWidget* viewport, LessonView& view) : QAccessibleWidget(viewport), view_(view) {
    QAccessibleInterface* lesson = QAccessible::queryAccessibleInterface(&view.Lesson());
    for (int i = 0; lesson && i < lesson->childCount(); ++i) {
      auto* control = qobject_cast<QWidget*>(lesson->child(i)->object());
      if (!control || control == view.Lesson().SceneElement()) continue;  // this element is the scene
      auto* standIn = new HostedControl(view, this, control);
      ids_.push_back(QAccessible::registerAccessibleInterface(standIn));
      standIns_.push_back(standIn);
    }
  }
  ~HostedScene() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  [[nodiscard]] int childCount() const override { return static_cast<int>(standIns_.size()); }
  [[nodiscard]] QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < childCount() ? standIns_[static_cast<std::size_t>(index)] : nullptr;
  }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < standIns_.size(); ++i)
      if (standIns_[i] == child) return static_cast<int>(i);
    return -1;
  }
  [[nodiscard]] QAccessibleInterface* focusChild() const override {
    const QWidget* focused = view_.Lesson().focusWidget();
    return focused && focused->hasFocus() ? StandInFor(focused) : nullptr;
  }

  [[nodiscard]] QAccessibleInterface* StandInFor(const QWidget* control) const {
    for (HostedControl* standIn : standIns_)
      if (standIn->Control() == control) return standIn;
    return nullptr;
  }

 private:
  LessonView& view_;
  std::vector<HostedControl*> standIns_;  // owned by Qt's register of interfaces, by id
  std::vector<QAccessible::Id> ids_;
};

// The lesson window while hosted: its own window is hidden and not the active one, whatever Qt's widget says.
class HostedLessonWindow final : public QAccessibleWidget {
 public:
  explicit HostedLessonWindow(QWidget* lesson) : QAccessibleWidget(lesson) {}
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->graphicsProxyWidget()) {
      state.invisible = true;
      state.active = false;
    }
    return state;
  }
};

LessonView* ViewOfViewport(QObject* object) {
  auto* view = dynamic_cast<LessonView*>(object->parent());
  return view && view->viewport() == object ? view : nullptr;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  if (LessonView* view = ViewOfViewport(object)) return new HostedScene(static_cast<QWidget*>(object), *view);
  if (auto* lesson = dynamic_cast<LessonWindow*>(object)) return new HostedLessonWindow(lesson);
  return nullptr;
}

}  // namespace

void InstallHostedAccessibility() { QAccessible::installFactory(&Factory); }

namespace {

// The stand-in for a control of the hosted lesson window (the picture for the window itself), while a screen
// reader listens and the view is on the screen.
QAccessibleInterface* StandInFor(LessonView& view, QWidget* control) {
  if (!QAccessible::isActive() || !view.Hosting() || !view.isVisible()) return nullptr;
  auto* scene = dynamic_cast<HostedScene*>(QAccessible::queryAccessibleInterface(view.viewport()));
  if (!scene) return nullptr;
  return control == &view.Lesson() ? scene : scene->StandInFor(control);
}

}  // namespace

QAccessibleInterface* HostedStandIn(LessonView& view, QWidget* element) { return StandInFor(view, element); }

void AnnounceHostedFocus(LessonView& view, QWidget* control) {
  if (QAccessibleInterface* standIn = StandInFor(view, control)) {
    QAccessibleEvent event(standIn, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

void AnnounceHostedCheck(LessonView& view, QWidget* box) {
  if (QAccessibleInterface* standIn = StandInFor(view, box)) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(standIn, changed);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace binding
