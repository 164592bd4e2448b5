// When a listener is told of the scene: the rule between two moments, and whole rides read at every pass of
// the event processing as a binding reads them.
#include "window/scene_speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/named_case.h"
#include "tests/support/scripted_toolkit.h"
#include "window/scene_description.h"

namespace {

using scene::Moment;
using scene::News;
using scene::RideNews;
using scene::RideStage;
using testing_support::ClickCheck;
using testing_support::ClickCheck1;
using testing_support::Clickable;
using testing_support::ScriptedToolkit;

// From the first stop the person moves 250 twips a second: 4070 + 24 × 250 = 10070, so the top is
// second 25. The 9820 used below is second 24, and 4570 is second 3.
constexpr float kRest = 3700, kStop1 = 4070, kStop2 = 4320, kTop = 10070;  // hito(0).Left, twips

struct NewsCase {
  const char* name;
  // A moment is the stage of the ride, the person's position and a set of bits for the ticked
  // boxes. The bits are compared apart from the other two, which is why the news carries its own
  // flag for them.
  Moment before;
  Moment now;
  News news;
};

class NewsRule : public testing::TestWithParam<NewsCase> {};

TEST_P(NewsRule, SaysOnlyWhatAListenerWants) {
  const NewsCase& c = GetParam();
  EXPECT_EQ(scene::NewsBetween(c.before, c.now), c.news);
}

// A new position is news while stopped or paused, but not while riding, where each frame brings
// one. Entering Riding is told by where it came from: Started from rest or after an arrival,
// Resumed from a pause, nothing from a stop. Changed boxes are told in any stage, and a ride that
// passes wholly between two moments is told by its end alone.
INSTANTIATE_TEST_SUITE_P(
    Moments, NewsRule,
    testing::Values(
        NewsCase{"nothing_changed_at_rest", {RideStage::AtRest, kRest, 0}, {RideStage::AtRest, kRest, 0}, {}},
        NewsCase{"continuous_start", {RideStage::AtRest, kRest, 0}, {RideStage::Riding, 3820, 0}, {RideNews::Started}},
        NewsCase{"start_after_a_ride_without_rearm_first", {RideStage::Arrived, kTop, 0}, {RideStage::Riding, 3820, 0},
                 {RideNews::Started}},
        NewsCase{"a_frame_is_not_news", {RideStage::Riding, 5000, 0}, {RideStage::Riding, 5010, 0}, {}},
        NewsCase{"continuous_end", {RideStage::Riding, 10060, 0}, {RideStage::Arrived, kTop, 0}, {RideNews::Ended}},
        NewsCase{"first_stop_is_the_stepwise_start", {RideStage::AtRest, kRest, 0}, {RideStage::Stopped, kStop1, 0},
                 {RideNews::Stopped}},
        NewsCase{"next_stop", {RideStage::Stopped, kStop1, 0}, {RideStage::Stopped, kStop2, 0}, {RideNews::Stopped}},
        NewsCase{"same_stop_again", {RideStage::Stopped, kStop1, 0}, {RideStage::Stopped, kStop1, 0}, {}},
        NewsCase{"drawing_between_stops", {RideStage::Stopped, kStop1, 0}, {RideStage::Riding, kStop2, 0}, {}},
        NewsCase{"stop_after_drawing", {RideStage::Riding, kStop2, 0}, {RideStage::Stopped, kStop2, 0},
                 {RideNews::Stopped}},
        NewsCase{"stepwise_end", {RideStage::Stopped, 9820, 0}, {RideStage::Arrived, kTop, 0}, {RideNews::Ended}},
        NewsCase{"a_whole_ride_between_two_moments", {RideStage::AtRest, kRest, 0}, {RideStage::Arrived, kTop, 0},
                 {RideNews::Ended}},
        NewsCase{"rearm_is_said_by_its_button", {RideStage::Arrived, kTop, 0}, {RideStage::AtRest, kRest, 0}, {}},
        NewsCase{"box_ticked_at_rest", {RideStage::AtRest, kRest, 0}, {RideStage::AtRest, kRest, 0b1}, {RideNews::None, true}},
        NewsCase{"numbers_ticked", {RideStage::AtRest, kRest, 0b100}, {RideStage::AtRest, kRest, 0b1000100},
                 {RideNews::None, true}},
        NewsCase{"box_ticked_during_a_frame", {RideStage::Riding, 5000, 0b1}, {RideStage::Riding, 5010, 0b100},
                 {RideNews::None, true}},
        NewsCase{"box_ticked_at_a_stop", {RideStage::Stopped, kStop1, 0}, {RideStage::Stopped, kStop1, 0b10},
                 {RideNews::None, true}},
        NewsCase{"paused", {RideStage::Riding, 5000, 0}, {RideStage::Paused, 5000, 0}, {RideNews::Paused}},
        NewsCase{"held_still", {RideStage::Paused, 5000, 0}, {RideStage::Paused, 5000, 0}, {}},
        NewsCase{"moved_while_paused", {RideStage::Paused, 5000, 0}, {RideStage::Paused, 4570, 0},
                 {RideNews::Paused}},
        NewsCase{"resumed", {RideStage::Paused, 5000, 0}, {RideStage::Riding, 5010, 0}, {RideNews::Resumed}},
        NewsCase{"moved_to_the_end", {RideStage::Paused, 5000, 0}, {RideStage::Arrived, kTop, 0},
                 {RideNews::Ended}},
        NewsCase{"back_after_the_end", {RideStage::Arrived, kTop, 0}, {RideStage::Paused, 9820, 0},
                 {RideNews::Paused}}),
    kCaseName);

TEST(Announcement, WordsEachNewsFromTheControls) {
  ScriptedToolkit toolkit;
  Form1 form(toolkit);
  form.Form_Load();
  EXPECT_EQ(scene::Announcement({}, form), "");
  EXPECT_EQ(scene::Announcement({RideNews::Started}, form), "人が上り始めました。");
  // The controls are set by hand in place of a ride, since the wording is read from them: this
  // position gives 20 cm, and the caption's spaces do not reach the sentence.
  form.hito[0].Left = kStop1;
  form.Label3.Caption = " 1 ";
  form.Check[2].Value = 1;
  EXPECT_EQ(scene::Announcement({RideNews::Stopped}, form),
            "人はエスカレーターで上っています。高さは 20 cm、残りは 480 cm です。時間 1 秒。");
  // The same box was already ticked in the check before, yet was not mentioned; the flag in the
  // news, not the tick itself, adds the chosen lines.
  EXPECT_EQ(scene::Announcement({RideNews::Stopped, true}, form),
            "人はエスカレーターで上っています。高さは 20 cm、残りは 480 cm です。時間 1 秒。選んだ線: H。");
  form.Check1.Value = 1;
  EXPECT_EQ(scene::Announcement({RideNews::None, true}, form), "選んだ線: H（数値あり）。");
}

// A binding's view of the lesson: the texts refreshed at every pass of the event processing and after every
// handler, the announcements in the order they were made.
class Listener : public testing::Test {
 protected:
  // The first refresh comes after Form_Load, so the start-up state is what later news is compared
  // with.
  Listener() {
    form.Form_Load();
    Refresh();
  }

  void Refresh() {
    // Description and announcement change separately: a frame may alter the description with
    // nothing to announce, so an empty announcement is not recorded.
    const scene::Speech::Changes changes = speech.Refresh(form);
    if (changes.description) ++descriptions;
    if (!changes.announcement.empty()) heard.push_back(changes.announcement);
  }

  // The description and the time display's name agree with the controls at this moment.
  void ExpectCurrent() {
    // A failed ASSERT leaves this helper alone; the calling test goes on with its next pass.
    ASSERT_EQ(speech.Description(), scene::SceneDescription(form));
    ASSERT_EQ(speech.TimeName(), scene::TimeDisplayName(form));
  }

  ScriptedToolkit toolkit;
  // Built from toolkit, so it must be declared after it: members are initialised in order of
  // declaration.
  Form1 form{toolkit};
  scene::Speech speech;
  std::vector<std::string> heard;
  int descriptions = 0;
};

TEST_F(Listener, StartUpIsDescribedAndNotAnnounced) {
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(descriptions, 1);
  EXPECT_EQ(speech.Description(), "人はエスカレーターの下の乗り口に立っています。時間の表示は空です。線は選ばれていません。");
  EXPECT_EQ(speech.TimeName(), "時間の表示は空です");
}

TEST_F(Listener, AContinuousRideIsCurrentAtEveryPassAndAnnouncedAtItsStartABoxAndItsEnd) {
  int passes = 0;
  std::string atSecond3;
  // The click below runs the whole ride before it returns, so anything done during the ride has to
  // be done from this callback.
  toolkit.onPass = [&] {
    Refresh();
    ExpectCurrent();
    // Keeps the description from the first pass that shows second 3, since later passes replace
    // it.
    if (form.Label3.Caption.get() == " 3 " && atSecond3.empty()) atSecond3 = speech.Description();
    // Pass 1000 falls inside the ride, which places the box's announcement between the start and
    // the end.
    if (++passes == 1000) {
      ClickCheck(form, 0);
      Refresh();  // after the handler, as a binding does
    }
  };
  form.Cmdスタート_Click();
  Refresh();
  ExpectCurrent();
  EXPECT_NE(atSecond3.find("時間 3 秒"), std::string::npos) << atSecond3;
  ASSERT_EQ(heard.size(), 3u) << "one announcement per frame would be hundreds";
  EXPECT_EQ(heard[0], "人が上り始めました。");
  EXPECT_EQ(heard[1], "選んだ線: W。");
  EXPECT_EQ(heard[2], "人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。");
  // The re-arm is described, not announced.
  form.Cmdスタート_Click();
  Refresh();
  // The second click took the ride from Arrived back to AtRest, a change that makes no news, so
  // the count stays at 3.
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(speech.TimeName(), "時間の表示は空です");
}

TEST_F(Listener, AStepwiseRideAnnouncesEachStopAndItsEnd) {
  toolkit.onPass = [&] {
    // Refreshing comes before any click, so each stop is heard before 次 moves the ride on.
    // Pressing first would let the stop pass untold.
    Refresh();
    ExpectCurrent();
    if (form.Label3.Caption.get() == " 5 ") {
      ClickCheck1(form);  // no handler: the next pass tells it
      Refresh();
    }
    if (Clickable(form.Cmd次)) form.Cmd次_Click();
  };
  form.Cmd順次_Click();
  Refresh();
  ASSERT_EQ(heard.size(), 26u);  // 24 stops, the numbers ticked at the fifth, the end
  for (int second = 1; second <= 24; ++second) {
    // The ticked box takes index 5, so later seconds shift by one: second 5 is at index 4, second
    // 6 at index 6 and second 24 at index 24, leaving index 25 for the end.
    const std::size_t at = static_cast<std::size_t>(second <= 5 ? second - 1 : second);
    EXPECT_NE(heard[at].find("時間 " + std::to_string(second) + " 秒。"), std::string::npos) << heard[at];
  }
  EXPECT_EQ(heard[5], "線は選ばれていません。");  // Check1 alone shows no line
  EXPECT_EQ(heard[25], "人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。");
}

// The teacher's controls are heard as the state they leave: held, moved while held, on again, taken to a stop.
TEST_F(Listener, TimeControlsAreAnnouncedWithTheSecondTheyLeave) {
  // The flags let each command be given once and in order. With the else branches a pass gives at
  // most one command, so the state each leaves is refreshed, and heard, before the next.
  bool paused = false, moved = false, resumed = false;
  toolkit.onPass = [&] {
    Refresh();
    if (!paused && form.Label3.Caption.get() == " 12 ") {
      paused = true;
      // The pause is waited for, not assumed: stepping back starts in a later pass, once the
      // status reads Paused.
      form.TimeControl_Click(ride::Command::PauseResume);
    } else if (paused && !moved && form.Status.State() == ride::RideState::Paused) {
      moved = true;
      form.TimeControl_Click(ride::Command::StepBack);
    } else if (moved && !resumed && form.Label3.Caption.get() == " 11 ") {
      resumed = true;
      form.TimeControl_Click(ride::Command::PauseResume);
    }
  };
  form.Cmdスタート_Click();
  Refresh();
  // The five are the start, the pause at 12, the step back to 11, the resumption and the end.
  ASSERT_EQ(heard.size(), 5u);
  // The paused sentences are matched by their beginning, leaving the rest of the scene's wording
  // free; the resumption is matched whole, as it names the second and nothing more.
  EXPECT_EQ(heard[1].rfind("一時停止 12 秒。人はエスカレーターで上っています。", 0), 0u) << heard[1];
  EXPECT_EQ(heard[2].rfind("一時停止 11 秒。", 0), 0u) << heard[2];
  EXPECT_EQ(heard[3], "再開 11 秒。");
  EXPECT_EQ(heard[4], "人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。");
}

}  // namespace
