// The strip's binding: each control's caption, name, tip and state to the page, its uses to Form1's handlers.
#include "frontends/web/binding/time_bar_page.h"

#include "frontends/web/binding/page_calls.h"
#include "window/form1.h"

namespace binding {

// Name and shortcuts are sent once, here; the controls' state goes through Show, first directly
// and then on each status change.
TimeBarPage::TimeBarPage(Form1& form) : form_(form) {
  page_bar_name(std::string(timebar::BarName()).c_str());
  for (const timebar::Shortcut& s : timebar::kShortcuts) {
    page_bar_key(std::string(s.key).c_str(), static_cast<int>(s.item), s.typing ? 1 : 0);
  }
  form_.Status.SetChangeHandler([this] { Show(); });
  Show();
}

// The handler holds this object's address, so it is replaced by an empty one before the object
// goes.
TimeBarPage::~TimeBarPage() { form_.Status.SetChangeHandler({}); }

// Sends every item afresh, with no comparison to what was sent before.
void TimeBarPage::Show() {
  for (timebar::Item item : timebar::kItems) {
    const timebar::Control c = timebar::ControlOf(item, form_.Status, companions_);
    page_bar_set(static_cast<int>(item), c.caption.c_str(), c.name.c_str(), c.tip.c_str(), c.enabled ? 1 : 0,
                 c.checked ? 1 : 0, c.second);
  }
}

bool TimeBarPage::Dispatch(std::int32_t kind, std::int32_t index, std::int32_t value) {
  if (kind == kFullScreen) {
    companions_.fullScreen = value != 0;
    // Full screen is kept in companions_, not in the form's Status, so the strip is redrawn here
    // directly.
    Show();
    return true;
  }
  if (kind != kUse) return false;
  // An index outside kItems is dropped, yet still answered with true: false means only that the
  // kind is not the strip's.
  if (index < 0 || index >= static_cast<std::int32_t>(timebar::kItems.size())) return true;
  const auto item = static_cast<timebar::Item>(index);
  if (item == timebar::Item::RealTime) {
    form_.RealTime_Click();
  } else if (timebar::IsTimeControl(item)) {
    form_.TimeControl_Click(timebar::CommandOf(item), value);
  }
  return true;
}

}  // namespace binding
