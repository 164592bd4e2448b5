// The stacking order of the controls painted on the window's own surface, which every front end follows.
#pragma once

#include <variant>
#include <vector>

class Form1;

namespace toolkit {
class Image;
class Label;
class Line;
}  // namespace toolkit

namespace stacking {

// A control painted on the window's surface rather than being a windowed control of its own.
using Lightweight = std::variant<const toolkit::Image*, const toolkit::Line*, const toolkit::Label*>;

// The lightweight controls in their stacking order, back to front.
[[nodiscard]] std::vector<Lightweight> BackToFront(const Form1& form);

// One callable per kind of control, for std::visit over a Lightweight.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace stacking
