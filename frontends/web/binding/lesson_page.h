// The page that shows Form1: elements for its controls, their changes passed on at once, the page's
// queued events dispatched to Form1's handlers, and the keyboard focus kept off the Exit button.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "window/focus_parking.h"
#include "window/scene_speech.h"

class Form1;

namespace toolkit {
class CheckBox;
class CommandButton;
class TextBox;
}  // namespace toolkit

namespace binding {

class LessonPage {
 public:
  explicit LessonPage(Form1& form);
  ~LessonPage();
  LessonPage(const LessonPage&) = delete;
  LessonPage& operator=(const LessonPage&) = delete;

  // Raises Load, then shows the scene at rest with the first button focused.
  void Open();
  // Takes one queued event and runs what it raises; false when the queue is empty.
  bool DispatchNextEvent();
  // The lesson is about to sleep until the learner acts: the scene's description is brought up to date.
  void BeforeWaiting();
  // What assistive technology reads of the scene brought up to date, and announced where a listener wants it.
  // Cheap when nothing changed: called at every pass of the lesson's event processing.
  void DescribeScene();
  // Whether anything changed since the last call: the browser has something new to paint.
  [[nodiscard]] bool TakeUnshownChanges();
  // Takes the queued events of other kinds than the lesson's (a companion's clicks), in their turn.
  void SetOtherEvents(std::function<void(std::int32_t kind, std::int32_t index, std::int32_t value)> dispatch) {
    otherEvents_ = std::move(dispatch);
  }

 private:
  struct Button {
    toolkit::CommandButton* control;
    std::function<void()> click;
  };

  template <typename Handler>
  void Raise(Handler&& handler);
  void AddScene();
  void AddButton(int index, const char* id, toolkit::CommandButton& button, std::function<void()> click);
  void AddCheckBox(int index, const char* id, toolkit::CheckBox& box);
  void AddTextBox(int index, const char* id, const char* name, toolkit::TextBox& box);
  void SyncButton(int index);
  void ParkFocus(const toolkit::CommandButton& leaving);
  // True while the focus rests on the stage, where ParkFocus left it, or on nothing.
  [[nodiscard]] static bool FocusRests();

  Form1& form_;
  std::array<Button, 4> buttons_{};
  std::array<toolkit::CheckBox*, 7> checks_{};
  focus::FocusParking parking_;
  std::function<void(std::int32_t, std::int32_t, std::int32_t)> otherEvents_;
  bool unshownChanges_ = true;
  scene::Speech speech_;
};

}  // namespace binding
