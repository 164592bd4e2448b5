// Watches Form1's rider and boxes for the record.
#include "record/lesson_follower.h"

#include <array>

#include "record/series.h"
#include "window/form1.h"

namespace record {

LessonFollower::LessonFollower(Form1& form, std::function<void()> changed)
    : form_(form), changed_(std::move(changed)) {
  form_.hito[0].SetWatcher([this] {
    // The observation comes first in the condition, so the record is fed even when changed_ is
    // empty; a false result raises no notice.
    if (record_.ObserveRiderLeft(static_cast<std::int32_t>(form_.hito[0].Left.get())) && changed_) changed_();
  });
  for (const toolkit::CheckBox& box : form_.Check) {
    box.SetWatcher([this] {
      if (changed_) changed_();
    });
  }
}

// The watchers capture this, so they are emptied before the follower goes; form_ must still exist
// here.
LessonFollower::~LessonFollower() {
  form_.hito[0].SetWatcher({});
  for (const toolkit::CheckBox& box : form_.Check) box.SetWatcher({});
}

std::vector<Quantity> LessonFollower::Series() const {
  std::array<std::int16_t, 6> ticked{};
  // Read afresh on each call, so no copy of the ticks can go stale.
  for (std::size_t i = 0; i < ticked.size(); ++i) ticked[i] = form_.Check[i].Value;
  return SeriesOf(ticked);
}

}  // namespace record
