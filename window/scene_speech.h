// What a screen reader is given of the scene: the description and the time display's name kept current at
// every frame, and an announcement only where a listener wants one: a ride's start and end, each stop of the
// stepwise ride, a change of the boxes. Never a frame.
#pragma once

#include <cstdint>
#include <string>

class Form1;

namespace scene {

// Where a ride stands, as the buttons show it: both start buttons are disabled for the whole of a run, and 次
// is enabled only while the stepwise run waits for it.
// Paused: a continuous ride held by the teacher's time control.
enum class RideStage : std::uint8_t { AtRest, Riding, Stopped, Arrived, Paused };

// What the announcements are decided on, read from the controls at a moment when no frame is half drawn.
struct Moment {
  RideStage stage = RideStage::AtRest;
  float place = 0;         // hito(0).Left, twips: which stop of the stepwise ride
  std::uint8_t boxes = 0;  // Check(0) to Check(5) in bits 0 to 5, Check1 in bit 6

  friend constexpr bool operator==(const Moment&, const Moment&) = default;
};

enum class RideNews : std::uint8_t { None, Started, Stopped, Ended, Paused, Resumed };

struct News {
  RideNews ride = RideNews::None;
  bool boxes = false;

  [[nodiscard]] constexpr bool Any() const { return ride != RideNews::None || boxes; }
  friend constexpr bool operator==(const News&, const News&) = default;
};

[[nodiscard]] Moment MomentOf(const Form1& form);

// The rule: what is worth saying between two moments the listener was given.
[[nodiscard]] constexpr News NewsBetween(const Moment& before, const Moment& now) {
  News news;
  news.boxes = before.boxes != now.boxes;
  const bool wasRunning = before.stage == RideStage::Riding || before.stage == RideStage::Stopped;
  switch (now.stage) {
    case RideStage::Riding:
      if (before.stage == RideStage::Paused) {
        news.ride = RideNews::Resumed;
      } else if (!wasRunning) {
        news.ride = RideNews::Started;
      }
      break;
    case RideStage::Paused:
      // Held, or taken to another second while held.
      if (before.stage != RideStage::Paused || before.place != now.place) news.ride = RideNews::Paused;
      break;
    case RideStage::Stopped:
      // The stepwise run's first stop is its start: said once, as a stop.
      if (before.stage != RideStage::Stopped || before.place != now.place) news.ride = RideNews::Stopped;
      break;
    case RideStage::Arrived:
      if (before.stage != RideStage::Arrived) news.ride = RideNews::Ended;
      break;
    case RideStage::AtRest:
      break;  // the re-arm: the pressed button's new caption says it
  }
  return news;
}

// The words for that news, in Japanese; empty when there is none.
[[nodiscard]] std::string Announcement(const News& news, const Form1& form);

// Keeps the texts for assistive technology in step with the controls. Cheap when nothing they are built from
// has changed, so that a binding may ask at every pass of its event processing.
class Speech {
 public:
  struct Changes {
    bool description = false;
    bool timeName = false;
    std::string announcement;  // empty: nothing to announce
  };

  // Brings the texts up to date. The first call only learns the scene: nothing is announced at start-up.
  [[nodiscard]] Changes Refresh(const Form1& form);

  [[nodiscard]] const std::string& Description() const { return description_; }
  [[nodiscard]] const std::string& TimeName() const { return timeName_; }

 private:
  bool started_ = false;
  Moment moment_;
  std::string caption_;  // Label3's, as last read
  std::string description_;
  std::string timeName_;
};

}  // namespace scene
