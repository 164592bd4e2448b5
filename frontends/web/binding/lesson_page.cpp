// Binds Form1's controls to the page: properties flow to the elements, queued events flow to the handlers.
#include "frontends/web/binding/lesson_page.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "frontends/web/binding/page_calls.h"
#include "toolkit/pixels.h"
#include "window/form1.h"
#include "window/layout.h"
#include "window/lesson_texts.h"
#include "window/stacking.h"

namespace binding {

namespace {

using pixels::ToPixels;
using pixels::ToWholePixels;
using stacking::Overloaded;

// The first of the three numbers the page queues for an event, so the values must agree with the
// page's. DispatchNextEvent passes other kinds on to otherEvents_.
enum EventKind : std::int32_t { kButtonClick = 1, kCheckClick = 2, kTextInput = 3 };
// Also the slot in buttons_, and the index the page sends back with a click.
constexpr int kNext = 2;                 // Cmd次 among the buttons
// The Check array takes 0 to 5, so this is the last of the seven slots in checks_.
// DispatchNextEvent tells the two apart by index < kCheck1.
constexpr int kCheck1 = 6;               // the numbers toggle, after the Check array
// A number box's text as UTF-8: at most three bytes for each of its UTF-16 units, and the end.
constexpr std::size_t kTextBytes = 3 * layout::kNumberBoxLength + 1;

using toolkit::IsTrue;

// Turns the background into the number page_add_label takes. The return after the switch covers a
// value outside the enumerators.
int LabelBack(toolkit::Label::Back back) {
  switch (back) {
    case toolkit::Label::Back::Transparent: return 0;
    case toolkit::Label::Back::Colour: return 1;
    case toolkit::Label::Back::SystemDefault: return 2;
  }
  return 0;
}

// The member must lie inside this very array: the index is a pointer difference, which is
// undefined for any other address.
template <typename T, std::size_t N>
int IndexIn(const std::array<T, N>& array, const T* member) {
  return static_cast<int>(member - array.data());
}

}  // namespace

// Builds the elements and ties each control to its own. The scene is added first, then the
// windowed controls. Every handler set here captures this, which is why the page cannot be copied
// and why the destructor takes the handlers away again.
LessonPage::LessonPage(Form1& form) : form_(form), parking_(form.Cmd次) {
  page_use_twice_pictures_above(pixels::kTwicePicturesAbove);
  form.SetChangeHandler([this] {
    page_set_title(form_.Caption.get().c_str());
    unshownChanges_ = true;
  });
  // The handler above reports later changes only, so the title the form already has is sent by
  // hand.
  page_set_title(form.Caption.get().c_str());
  page_closing_texts(lesson::TextOf(lesson::LessonText::Ended).c_str(), lesson::TextOf(lesson::LessonText::Stopped).c_str(),
                     lesson::TextOf(lesson::LessonText::StartAgain).c_str());
  AddScene();

  // The windowed controls join the page in tab order, so that both the tab order and the overlap of
  // neighbours (the higher tab index in front) follow the layout. Element ids are the control names;
  // members of an array carry their index after an underscore.
  std::vector<std::pair<int, std::function<void()>>> windowed;
  // Queues the adding of a button instead of doing it, because the tab order is known only once
  // every windowed control is in the list. The inner lambda runs after this one has returned, so
  // it copies index, id and click; b may stay a reference, as it names a member of the form.
  const auto button = [&](int index, const char* id, toolkit::CommandButton& b, std::function<void()> click) {
    windowed.emplace_back(b.layout.TabIndex, [=, this, &b] { AddButton(index, id, b, click); });
  };
  button(0, "Cmdスタート", form.Cmdスタート, [&form] { form.Cmdスタート_Click(); });
  button(1, "Cmd順次", form.Cmd順次, [&form] { form.Cmd順次_Click(); });
  button(kNext, "Cmd次", form.Cmd次, [&form] { form.Cmd次_Click(); });
  button(3, "Cmd終了", form.Cmd終了, [&form] { form.Cmd終了_Click(); });
  static constexpr std::array<const char*, 6> kCheckIds{"Check_0", "Check_1", "Check_2",
                                                        "Check_3", "Check_4", "Check_5"};
  for (std::size_t i = 0; i < form.Check.size(); ++i) {
    toolkit::CheckBox& box = form.Check[i];
    // The index i is copied, since the loop has ended when the lambda runs.
    windowed.emplace_back(box.layout.TabIndex, [this, i, &box] { AddCheckBox(static_cast<int>(i), kCheckIds[i], box); });
  }
  windowed.emplace_back(form.Check1.layout.TabIndex, [this, &form] { AddCheckBox(kCheck1, "Check1", form.Check1); });
  static constexpr std::array<const char*, 2> kTextIds{"Text1_0", "Text1_1"};
  static constexpr std::array<const char*, 2> kTextNames{"上がった高さ（cm）", "残りの高さ（cm）"};
  for (std::size_t i = 0; i < form.Text1.size(); ++i) {
    toolkit::TextBox& box = form.Text1[i];
    windowed.emplace_back(box.layout.TabIndex,
                          [this, i, &box] { AddTextBox(static_cast<int>(i), kTextIds[i], kTextNames[i], box); });
  }
  // Stable, so that controls with the same tab index join the page in the order they were queued
  // above.
  std::stable_sort(windowed.begin(), windowed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [tabIndex, add] : windowed) add();
}

// Mirrors the constructor: each control given a handler there gets an empty one here. A control
// newly bound to the page must be added to this list too. The pointers in buttons_ and checks_ are
// followed without a null check, so the constructor has to fill every slot.
LessonPage::~LessonPage() {
  // The controls outlive the page; they must stop calling into it.
  form_.SetChangeHandler({});
  for (const stacking::Lightweight& c : stacking::BackToFront(form_)) {
    std::visit([](auto* control) { control->SetChangeHandler({}); }, c);
  }
  for (Button& b : buttons_) b.control->SetChangeHandler({});
  for (toolkit::CheckBox* box : checks_) box->SetChangeHandler({});
  for (toolkit::TextBox& box : form_.Text1) box.SetChangeHandler({});
}

// The picture's own layer: background, then labels, images and lines in their stacking order.
void LessonPage::AddScene() {
  // The page receives the elements from back to front, one visit for each control; the lambda is
  // chosen by the control's type. Picture, size, colour and line width are sent once, and the
  // handlers send only what can change afterwards.
  for (const stacking::Lightweight& c : stacking::BackToFront(form_)) {
    std::visit(Overloaded{
                   [this](const toolkit::Image* image) {
                     const int i = IndexIn(form_.hito, image);
                     page_add_image(i, image->layout.picture, ToWholePixels(image->layout.Width),
                                    ToWholePixels(image->layout.Height));
                     // Captures by value, as the handler outlives this visit. It is run once below
                     // to give the new element its first place and visibility.
                     const auto sync = [this, image, i] {
                       page_set_image(i, ToWholePixels(image->Left), ToWholePixels(image->Top),
                                      IsTrue(image->Visible));
                       unshownChanges_ = true;
                     };
                     image->SetChangeHandler(sync);
                     sync();
                   },
                   [this](const toolkit::Line* line) {
                     // The page knows the lines by the numbers 1 to 3; a line that is neither
                     // Line1 nor Line2 counts as 3, so a fourth would need its own case here.
                     const int i = line == &form_.Line1 ? 1 : line == &form_.Line2 ? 2 : 3;
                     page_add_line(i, line->layout.BorderColor, line->layout.BorderWidth);
                     const auto sync = [this, line, i] {
                       page_set_line(i, ToPixels(line->X1), ToPixels(line->Y1), ToPixels(line->X2),
                                     ToPixels(line->Y2));
                       unshownChanges_ = true;
                     };
                     line->SetChangeHandler(sync);
                     sync();
                   },
                   [this](const toolkit::Label* label) {
                     // The element id is the control's name, and the change handler below uses it
                     // to find the same element again. DescribeScene relies on "Label3" as well.
                     const char* id = label == &form_.Label1   ? "Label1"
                                      : label == &form_.Label2 ? "Label2"
                                      : label == &form_.Label3 ? "Label3"
                                                               : "Label4";
                     const toolkit::Label::Layout& l = label->layout;
                     // A label without a font of its own is sent with size 0 and not bold.
                     const toolkit::Font font = l.font ? *l.font : toolkit::Font{0, false};
                     page_add_label(id, ToWholePixels(l.rect.Left), ToWholePixels(l.rect.Top),
                                    ToWholePixels(l.rect.Width), ToWholePixels(l.rect.Height),
                                    label->Caption.get().c_str(), LabelBack(l.back), l.BackColor, font.points,
                                    font.bold, l.AutoSize, l.Border, l.alignment == toolkit::Label::Align::Right);
                     // Not run at once, unlike those of images and lines: page_add_label has
                     // already sent the caption.
                     label->SetChangeHandler([this, label, id] {
                       page_set_label(id, label->Caption.get().c_str());
                       unshownChanges_ = true;
                     });
                   },
               },
               c);
  }
}

void LessonPage::AddButton(int index, const char* id, toolkit::CommandButton& button, std::function<void()> click) {
  const toolkit::CommandButton::Layout& l = button.layout;
  page_add_button(index, id, ToWholePixels(l.rect.Left), ToWholePixels(l.rect.Top), ToWholePixels(l.rect.Width),
                  ToWholePixels(l.rect.Height), button.Caption.get().c_str(), l.BackColor, l.font.points, l.font.bold);
  // Has to come before SyncButton, which looks the control up in this slot.
  buttons_[static_cast<std::size_t>(index)] = {&button, std::move(click)};
  button.SetChangeHandler([this, index] { SyncButton(index); });
  SyncButton(index);
}

// Caption, colours and place come from the layout and are sent once; only the tick follows the
// control. A Value of 1 shows as ticked, any other as not ticked.
void LessonPage::AddCheckBox(int index, const char* id, toolkit::CheckBox& box) {
  const toolkit::CheckBox::Layout& l = box.layout;
  page_add_check(index, id, ToWholePixels(l.rect.Left), ToWholePixels(l.rect.Top), ToWholePixels(l.rect.Width),
                 ToWholePixels(l.rect.Height), l.Caption, l.BackColor, l.ForeColor, l.font.points, l.font.bold);
  checks_[static_cast<std::size_t>(index)] = &box;
  box.SetChangeHandler([this, index, &box] {
    page_set_check(index, box.Value == 1);
    unshownChanges_ = true;
  });
  page_set_check(index, box.Value == 1);
}

// Width, length limit, font and name are fixed here, while place, height and text are sent again
// together at each change.
void LessonPage::AddTextBox(int index, const char* id, const char* name, toolkit::TextBox& box) {
  page_add_text(index, id, ToWholePixels(box.layout.rect.Width), layout::kNumberBoxLength, box.layout.font.points,
                box.layout.font.bold, name);
  const auto sync = [this, &box, index] {
    page_set_text(index, ToWholePixels(box.Left), ToWholePixels(box.Top), ToWholePixels(box.Height),
                  box.Text.get().c_str());
    unshownChanges_ = true;
  };
  box.SetChangeHandler(sync);
  sync();
}

// The way by which Form1's handlers are run from here: the handler first, then the description, so
// that it tells the state the handler left.
template <typename Handler>
void LessonPage::Raise(Handler&& handler) {
  handler();
  DescribeScene();  // also after a handler nested in a ride: a box ticked there is told at once
}

void LessonPage::Open() {
  Raise([this] { form_.Form_Load(); });  // describes the scene at rest
  page_show();
  page_focus_button(0);
}

bool LessonPage::DispatchNextEvent() {
  std::array<std::int32_t, 3> event{};
  // An empty queue leaves event untouched and ends the call. The indexes come from the page; at()
  // throws for one outside its array.
  if (page_next_event(event.data()) == 0) return false;
  const std::int32_t kind = event[0], index = event[1], value = event[2];
  switch (kind) {
    case kButtonClick: {
      const Button& b = buttons_.at(static_cast<std::size_t>(index));
      // A click queued before the button was disabled or hidden is not delivered: such a button takes none.
      if (IsTrue(b.control->Enabled) && IsTrue(b.control->Visible)) Raise(b.click);
      break;
    }
    case kCheckClick: {
      // The toolkit changes the Value first, then raises the array's Click with the member's index.
      checks_.at(static_cast<std::size_t>(index))->Value = static_cast<std::int16_t>(value == 1 ? 1 : 0);
      // Check1 raises no Click: for index 6 the new Value is all that happens.
      if (index < kCheck1) Raise([this, index] { form_.Check_Click(static_cast<std::int16_t>(index)); });
      break;
    }
    case kTextInput: {
      // Zeroed and sized for the longest text the box takes, with its end. A surrogate pair needs
      // four bytes for two units, so three for each unit is enough.
      std::array<char, kTextBytes> text{};
      page_text_value(index, text.data(), text.size());
      form_.Text1.at(static_cast<std::size_t>(index)).Text = std::string(text.data());
      break;
    }
    default:
      // Without a dispatcher the event is dropped, but it still counts as taken, so the caller
      // goes on to the next.
      if (otherEvents_) otherEvents_(kind, index, value);
      break;
  }
  return true;
}

void LessonPage::BeforeWaiting() { DescribeScene(); }

// Reads and clears in one step, so each change is reported to one caller only; a second call
// straight after gives false.
bool LessonPage::TakeUnshownChanges() { return std::exchange(unshownChanges_, false); }

// Refresh compares the form with what speech_ last told and names what differs; only those parts
// go to the page. An empty announcement means there is nothing to say.
void LessonPage::DescribeScene() {
  const scene::Speech::Changes changes = speech_.Refresh(form_);
  if (changes.timeName) page_name_time_display("Label3", speech_.TimeName().c_str());
  if (changes.description) page_describe(speech_.Description().c_str());
  if (!changes.announcement.empty()) page_announce(changes.announcement.c_str());
}

// Brings one button's element in line with its control and moves the focus where needed. The order
// matters: the focus leaves before the button is disabled or hidden, and returns only after it is
// enabled and visible, since a browser does not focus a disabled element.
void LessonPage::SyncButton(int index) {
  const toolkit::CommandButton& button = *buttons_.at(static_cast<std::size_t>(index)).control;
  const bool enabled = IsTrue(button.Enabled);
  const bool visible = IsTrue(button.Visible);
  if ((!enabled || !visible) && page_focused_button() == index) ParkFocus(button);
  page_set_button(index, button.Caption.get().c_str(), enabled, visible);
  unshownChanges_ = true;
  // parking_ decides whether this button takes the focus, and is told whether the focus is
  // resting. This keeps the focus from being pulled away from a control the learner has moved to.
  if (enabled && visible && parking_.TakesFocus(button, FocusRests())) page_focus_button(index);
}

// -1 is the page's answer for the stage; -2, another control, must not count as resting.
bool LessonPage::FocusRests() { return page_focused_button() == -1; }

// Before the page disables or hides the button: a browser would drop its focus, and the next Tab would go on
// to the control after it.
void LessonPage::ParkFocus(const toolkit::CommandButton& leaving) {
  // parking_ answers with a control, while the page wants an index, so the loop looks the control
  // up in buttons_. With no control to go to, or one not found there, the focus goes to the stage.
  const toolkit::CommandButton* instead = parking_.Park(leaving);
  for (std::size_t i = 0; instead && i < buttons_.size(); ++i) {
    if (buttons_[i].control == instead) return page_focus_button(static_cast<int>(i));
  }
  page_focus_stage();
}

}  // namespace binding
