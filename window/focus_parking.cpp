/*
 * Park and TakesFocus share one list of buttons that lost the focus: Park picks the newest usable
 * entry and appends the leaving button, and TakesFocus removes a button that comes back.
 */
#include "window/focus_parking.h"

#include <algorithm>

#include "toolkit/controls.h"

namespace focus {

namespace {

bool CanTakeFocus(const toolkit::CommandButton& button) {
  return toolkit::IsTrue(button.Enabled) && toolkit::IsTrue(button.Visible);
}

}  // namespace

const toolkit::CommandButton* FocusParking::Park(const toolkit::CommandButton& leaving) {
  // The leaving button may still be enabled and visible here, so the search could choose it if it
  // stayed listed.
  std::erase(parked_, &leaving);
  const auto earlier = std::find_if(parked_.rbegin(), parked_.rend(), [](auto* b) { return CanTakeFocus(*b); });
  const toolkit::CommandButton* instead = earlier == parked_.rend() ? nullptr : *earlier;
  if (instead) std::erase(parked_, instead);
  parked_.push_back(&leaving);
  return instead;
}

bool FocusParking::TakesFocus(const toolkit::CommandButton& shown, bool focusRests) {
  // Returning before the erase keeps the button parked, so a later Park can still choose it.
  if (!focusRests) return false;
  const bool wasParked = std::erase(parked_, &shown) > 0;
  return wasParked || &shown == &next_;
}

}  // namespace focus
