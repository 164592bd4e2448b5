// The 表とグラフ panel's binding in the browser: the core's LessonFollower made with the lesson, the panel's
// clicks taken in from the lesson's queue, and what the panel should draw told to the page when it is open.
#pragma once

#include <cstdint>
#include <string>

#include "record/graph.h"
#include "record/lesson_follower.h"
#include "record/table.h"

class Form1;

namespace binding {

class RecordPage {
 public:
  // The panel's events in the lesson's queue, after the lesson's own kinds.
  enum EventKind : std::int32_t { kOpen = 10, kSwitch = 11, kPredict = 12 };
  enum Switch : std::int32_t { kLine = 0, kFormula = 1, kRatio = 2 };
  // A prediction's place travels as hundredths of panel units.
  static constexpr double kPlaceScale = 100;

  explicit RecordPage(Form1& form);

  // One of the panel's events; false for an event of another kind.
  bool Dispatch(std::int32_t kind, std::int32_t index, std::int32_t value);
  // The browser is about to run: an open panel gets what changed since it was last told.
  void BeforeBrowserRuns();

 private:
  [[nodiscard]] record::Graph CurrentGraph() const;

  record::LessonFollower follower_;
  record::GraphSwitches switches_;
  bool ratio_ = false;
  bool open_ = false;
  bool changed_ = true;
  bool sent_ = false;  // since the panel was opened
  record::Table lastTable_;
  std::string lastGraph_;
};

}  // namespace binding
