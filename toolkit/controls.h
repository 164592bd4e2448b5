// The control kinds of the lesson window as plain values: what the lesson sets and reads, nothing drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace toolkit {

using Single = float;           // geometry in twips, single precision
using Boolean = std::int16_t;   // the toolkit's boolean: true is -1
inline constexpr Boolean kTrue = -1;
inline constexpr Boolean kFalse = 0;
// As the toolkit reads a boolean: anything but 0 is true.
[[nodiscard]] inline constexpr bool IsTrue(Boolean value) { return value != kFalse; }
using Colour = std::uint32_t;   // &H00BBGGRR&

inline constexpr Single kTwipsPerPixel = 15.0f;

struct Font {
  Single points;
  bool bold;
};

// Base of every control: tells whoever shows it that one of its properties changed.
class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Who shows the control is no part of its value, so a shown control may be const.
  void SetChangeHandler(std::function<void()> handler) const { onChange_ = std::move(handler); }
  // A second, independent listener for a companion that follows the lesson without showing the control.
  void SetWatcher(std::function<void()> watcher) const { onWatch_ = std::move(watcher); }
  void NotifyChanged() const {
    if (onChange_) onChange_();
    if (onWatch_) onWatch_();
  }

 private:
  mutable std::function<void()> onChange_;
  mutable std::function<void()> onWatch_;
};

// One property of a control: a read gives exactly the value last set.
template <typename T>
class Property {
 public:
  Property(Control& owner, T initial) : owner_(owner), value_(std::move(initial)) {}
  Property(const Property&) = delete;

  Property& operator=(T value) {
    value_ = std::move(value);
    owner_.NotifyChanged();
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  [[nodiscard]] const T& get() const { return value_; }

 private:
  Control& owner_;
  T value_;
};

struct Rect {
  Single Left, Top, Width, Height;  // twips
};

class Image : public Control {
 public:
  struct Layout {
    Single Left, Top, Width, Height;
    int picture;  // which rider pose it shows
  };
  explicit Image(const Layout& l) : layout(l), Left(*this, l.Left), Top(*this, l.Top) {}

  const Layout layout;
  Property<Single> Left;
  Property<Single> Top;
  Property<Boolean> Visible{*this, kTrue};
};

class Line : public Control {
 public:
  struct Layout {
    Single X1, Y1, X2, Y2;
    Colour BorderColor;
    int BorderWidth;  // pixels
  };
  explicit Line(const Layout& l)
      : layout(l), X1(*this, l.X1), Y1(*this, l.Y1), X2(*this, l.X2), Y2(*this, l.Y2) {}

  const Layout layout;
  Property<Single> X1;
  Property<Single> Y1;
  Property<Single> X2;
  Property<Single> Y2;
};

class TextBox : public Control {
 public:
  struct Layout {
    Rect rect;
    const char* Text;
    Font font;
    int TabIndex;
  };
  explicit TextBox(const Layout& l)
      : layout(l), Left(*this, l.rect.Left), Top(*this, l.rect.Top), Height(*this, l.rect.Height),
        Text(*this, l.Text) {}

  const Layout layout;
  Property<Single> Left;
  Property<Single> Top;
  Property<Single> Height;
  Property<std::string> Text;
};

class CheckBox : public Control {
 public:
  struct Layout {
    Rect rect;
    const char* Caption;
    Colour BackColor;
    Colour ForeColor;
    Font font;
    int TabIndex;
  };
  explicit CheckBox(const Layout& l) : layout(l) {}

  const Layout layout;
  Property<std::int16_t> Value{*this, 0};  // 0 unchecked, 1 checked
};

class CommandButton : public Control {
 public:
  struct Layout {
    Rect rect;
    const char* Caption;
    Colour BackColor;
    Font font;
    int TabIndex;
  };
  explicit CommandButton(const Layout& l) : layout(l), Caption(*this, l.Caption) {}

  const Layout layout;
  Property<std::string> Caption;
  Property<Boolean> Enabled{*this, kTrue};
  Property<Boolean> Visible{*this, kTrue};
};

class Label : public Control {
 public:
  enum class Back { Transparent, Colour, SystemDefault };
  enum class Align { Left, Right };
  struct Layout {
    Rect rect;
    const char* Caption;
    Back back;
    Colour BackColor;  // used when back is Colour
    std::optional<Font> font;  // none: the label shows no text
    bool AutoSize;
    bool Border;
    Align alignment;
    int TabIndex;
  };
  explicit Label(const Layout& l) : layout(l), Caption(*this, l.Caption) {}

  const Layout layout;
  Property<std::string> Caption;
};

class Window : public Control {
 public:
  struct Layout {
    Single ClientWidth, ClientHeight;  // twips
    const char* Caption;
    Font font;
  };
  explicit Window(const Layout& l) : layout(l), Caption(*this, l.Caption) {}

  const Layout layout;
  Property<std::string> Caption;
};

}  // namespace toolkit
