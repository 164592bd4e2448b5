// Where the keyboard focus goes when the button holding it is disabled or hidden, and when it comes back.
// Left to themselves, toolkits pass it on to the next control in the tab order, which after the first start
// button is the Exit button: the next Space would end the lesson. Every front end follows these decisions.
#pragma once

#include <vector>

namespace toolkit {
class CommandButton;
}  // namespace toolkit

namespace focus {

class FocusParking {
 public:
  // next: the button a stepwise ride waits for.
  explicit FocusParking(const toolkit::CommandButton& next) : next_(next) {}

  // The focused button is about to be disabled or hidden. Returns the button that takes the focus instead, the
  // latest one parked before that can take it again; null when the focus is to rest on the window itself.
  [[nodiscard]] const toolkit::CommandButton* Park(const toolkit::CommandButton& leaving);

  // The button has just been enabled and shown; focusRests: the focus rests on the window, or on nothing.
  // True when the button takes the focus: it is a parked one coming back, or the Next button a ride now waits
  // for, so that Space and Enter press it as they pressed the button that started the ride. A focus the learner
  // moved elsewhere stays where it is.
  [[nodiscard]] bool TakesFocus(const toolkit::CommandButton& shown, bool focusRests);

 private:
  const toolkit::CommandButton& next_;
  std::vector<const toolkit::CommandButton*> parked_;  // lost the focus by being disabled or hidden, oldest first
};

}  // namespace focus
