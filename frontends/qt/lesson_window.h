// The Qt window that shows Form1: widgets for its windowed controls, its own surface for the rest,
// and its events passed on to Form1's handlers.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>

#include "frontends/qt/pictures.h"
#include "frontends/qt/scene_painter.h"
#include "window/focus_parking.h"
#include "window/scene_speech.h"

class Form1;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QStyle;

namespace toolkit {
class CheckBox;
class CommandButton;
class Control;
class TextBox;
class Toolkit;
}  // namespace toolkit

namespace binding {

class LessonWindow : public QWidget {
 public:
  LessonWindow(Form1& form, toolkit::Toolkit& toolkit, QWidget* parent = nullptr);
  ~LessonWindow() override;

  // Raises Load, then shows the window on its own with the first button focused.
  void Open();
  // Raises Load; for a window shown by a host.
  void Load();
  // The first button takes the focus, as when the window opens.
  void FocusFirst();
  // Draws from the pictures fit for this many device pixels per window pixel, when a host scales the window.
  void UsePicturesFor(qreal devicePixelsPerPixel);

  [[nodiscard]] QPushButton* WidgetOf(const toolkit::CommandButton& button) const;
  [[nodiscard]] QCheckBox* WidgetOf(const toolkit::CheckBox& box) const;
  [[nodiscard]] QLineEdit* WidgetOf(const toolkit::TextBox& box) const;
  // Runs a handler of Form1 that a companion raises (the control bar), as the window's own controls do: the
  // scene described and announced after it, and a ride inside it ended with the window.
  void RunHandler(const std::function<void()>& handler);
  // True while one of Form1's handlers is running, a ride among them.
  [[nodiscard]] bool HandlerRunning() const { return handlersRunning_ > 0; }
  // Keeps what assistive technology reads of the scene (where the rider stands, what the time display reads)
  // current, and announces a ride's start and end, each stop and a change of the boxes. Called at every pass
  // of the lesson's event processing and after every handler; it does next to nothing when nothing changed.
  void DescribeScene();
  // Runs after each change of the scene's description, for a host that passes it on.
  void SetDescribedHandler(std::function<void()> handler) { described_ = std::move(handler); }
  // Makes the announcements instead of the window, for a host that shows the lesson elsewhere.
  void SetAnnounceHandler(std::function<void(const QString&)> handler) { announce_ = std::move(handler); }
  [[nodiscard]] QWidget* SceneElement() const { return scene_; }
  [[nodiscard]] Form1& Form() const { return form_; }
  [[nodiscard]] QWidget* TimeDisplayElement() const { return timeDisplay_; }
  [[nodiscard]] QWidget* NoticeElement() const { return notice_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  template <typename Handler>
  void Raise(Handler&& handler);

  void AddButton(toolkit::CommandButton& button, std::function<void()> click);
  void AddCheckBox(toolkit::CheckBox& box, int index);
  void AddTextBox(toolkit::TextBox& box);
  void Watch(const Lightweight& control);
  void OrderWindowedControls();
  QWidget* AddAccessibleElement(const QRect& where);

  void SyncButton(const toolkit::CommandButton& button);
  void ParkFocus(const toolkit::CommandButton& leaving);
  // True while the focus rests on the window itself, where ParkFocus left it, or on nothing.
  [[nodiscard]] bool FocusRests() const;

  Form1& form_;
  toolkit::Toolkit& toolkit_;
  Pictures pictures_;
  ScenePainter painter_;
  std::unordered_map<const toolkit::Control*, QWidget*> widgets_;
  std::unordered_map<const toolkit::Control*, QRect> painted_;
  std::vector<std::pair<int, QWidget*>> tabOrder_;
  focus::FocusParking parking_;
  QStyle* squareFrames_ = nullptr;  // the number boxes' style
  QWidget* scene_ = nullptr;        // the picture, as one element for assistive technology
  QWidget* timeDisplay_ = nullptr;  // the painted time display, likewise
  QWidget* notice_ = nullptr;       // where the announcements come from
  int handlersRunning_ = 0;
  scene::Speech speech_;
  std::function<void()> described_;
  std::function<void(const QString&)> announce_;
};

}  // namespace binding
