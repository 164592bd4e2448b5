// The 表とグラフ panel's binding in the browser: the core's LessonFollower made with the lesson and its panel, the
// panel's clicks taken in from the lesson's queue, and what the panel should draw told to the page when it is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/lesson_follower.h"
#include "record/panel.h"
#include "record/table.h"

class Form1;

namespace binding {

class RecordPage {
 public:
  // The panel's events in the lesson's queue, after the lesson's own kinds.
  // kTexts: the panel's script is there and asks for its texts. kPredict: a click's place; kEnter: a prediction
  // typed, x in tenths of a second and y in cm.
  // kReveal: a hidden cell of the マスク mode, by its tenths of a second.
  enum EventKind : std::int32_t {
    kOpen = 10, kSwitch = 11, kPredict = 12, kTexts = 13, kEnter = 14, kClear = 15, kReveal = 16
  };
  // A prediction's place travels as hundredths of panel units.
  static constexpr double kPlaceScale = 100;

  explicit RecordPage(Form1& form);

  // One of the panel's events; false for an event of another kind.
  bool Dispatch(std::int32_t kind, std::int32_t index, std::int32_t value);
  // The browser is about to run: the page gets the panel's texts where it asked for them, and an open panel what
  // changed since it was last told.
  void BeforeBrowserRuns();

 private:
  record::LessonFollower follower_;
  record::Panel panel_{follower_};
  bool textsAsked_ = false;
  bool open_ = false;
  bool changed_ = true;
  bool sent_ = false;  // since the panel was opened
  record::TableGrid lastGrid_;
  std::string lastGraph_;
  std::vector<record::Quantity> lastSeries_;
};

}  // namespace binding
