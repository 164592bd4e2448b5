// Keeps a RideRecord up to date with the lesson window: it watches where the lesson puts the rider (hito(0).Left)
// and the six quantity boxes, and reads nothing else. The runs, their order of setting and their pace stay as
// they are; a watcher only records and tells its front end that the panel should be drawn again.
#pragma once

#include <functional>
#include <vector>

#include "record/quantities.h"
#include "record/ride_record.h"

class Form1;

namespace record {

class LessonFollower {
 public:
  // Made with the lesson window, before Load, so that it sees every ride whenever its panel is opened.
  // changed runs after every change the panel shows: a row, the frame of a continuous ride, a ticked box.
  LessonFollower(Form1& form, std::function<void()> changed);
  ~LessonFollower();
  LessonFollower(const LessonFollower&) = delete;
  LessonFollower& operator=(const LessonFollower&) = delete;

  [[nodiscard]] const RideRecord& Record() const { return record_; }
  [[nodiscard]] RideRecord& Record() { return record_; }
  // The series the ticked boxes ask for now.
  [[nodiscard]] std::vector<Quantity> Series() const;

 private:
  Form1& form_;
  RideRecord record_;
  std::function<void()> changed_;
};

}  // namespace record
