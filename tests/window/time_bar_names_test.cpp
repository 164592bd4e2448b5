// The control bar's names for assistive technology follow what a press would do: open or close the panel, enter
// or leave full screen, whatever the ride is doing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "window/ride_status.h"
#include "window/time_bar.h"

namespace {

struct NameCase {
  const char* what;
  timebar::Item item;
  timebar::Companions companions;
  std::string name;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class TimeBarNames : public testing::TestWithParam<NameCase> {};

TEST_P(TimeBarNames, NameOfTheControl) {
  const NameCase& c = GetParam();
  ride::RideStatus status;
  EXPECT_EQ(timebar::ControlOf(c.item, status, c.companions).name, c.name);
  status.Set(ride::RideState::Riding);
  EXPECT_EQ(timebar::ControlOf(c.item, status, c.companions).name, c.name) << "during a ride";
}

INSTANTIATE_TEST_SUITE_P(
    ByState, TimeBarNames,
    testing::Values(NameCase{"panel_closed", timebar::Item::Panel, {false, false}, "表とグラフを開く"},
                    NameCase{"panel_open", timebar::Item::Panel, {true, false}, "表とグラフを閉じる"},
                    NameCase{"panel_open_full_screen", timebar::Item::Panel, {true, true}, "表とグラフを閉じる"},
                    NameCase{"window", timebar::Item::FullScreen, {false, false}, "全画面表示"},
                    NameCase{"full_screen", timebar::Item::FullScreen, {false, true}, "全画面表示を終わる"},
                    NameCase{"full_screen_panel_open", timebar::Item::FullScreen, {true, true}, "全画面表示を終わる"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

}  // namespace
