// Reads the moment from the controls and words the news; the texts are rebuilt only when what they read changed.
#include "window/scene_speech.h"

#include "ride/ride_math.h"
#include "window/form1.h"
#include "window/scene_description.h"

namespace scene {

// Paused is tested first because the buttons alone cannot tell a held ride from a running one.
Moment MomentOf(const Form1& form) {
  Moment moment;
  if (form.Status.State() == ride::RideState::Paused) {
    moment.stage = RideStage::Paused;
  } else if (toolkit::IsTrue(form.Cmdスタート.Enabled)) {
    // No run is under way, so the rider's place decides: at the foot it is at rest, anywhere else
    // it has arrived.
    moment.stage = form.hito[0].Left == ride::kRestLeft ? RideStage::AtRest : RideStage::Arrived;
  } else {
    const bool waiting = toolkit::IsTrue(form.Cmd次.Visible) && toolkit::IsTrue(form.Cmd次.Enabled);
    moment.stage = waiting ? RideStage::Stopped : RideStage::Riding;
  }
  moment.place = form.hito[0].Left;
  for (std::size_t i = 0; i < form.Check.size(); ++i) {
    // Box i sets bit i: boxes 0 and 3 give 9, and Check1 in bit 6 raises that to 73.
    if (form.Check[i].Value == 1) moment.boxes |= static_cast<std::uint8_t>(1u << i);
  }
  if (form.Check1.Value == 1) moment.boxes |= static_cast<std::uint8_t>(1u << form.Check.size());
  return moment;
}

// The place and time are read from the form at the time of the call, not from the news, so call it
// before the controls move on.
std::string Announcement(const News& news, const Form1& form) {
  std::string words;
  switch (news.ride) {
    case RideNews::Started:
      words = "人が上り始めました。";
      break;
    case RideNews::Stopped:
    case RideNews::Ended:
      words = RiderPlace(form) + TimeDisplayName(form) + "。";
      break;
    case RideNews::Paused:
      words = "一時停止 " + TimeDisplaySeconds(form) + " 秒。" + RiderPlace(form);
      break;
    case RideNews::Resumed:
      words = "再開 " + TimeDisplaySeconds(form) + " 秒。";
      break;
    case RideNews::None:
      break;
  }
  // Box news follows the ride's words, so one announcement can carry both.
  if (news.boxes) words += ShownLines(form);
  return words;
}

Speech::Changes Speech::Refresh(const Form1& form) {
  const Moment now = MomentOf(form);
  const std::string& caption = form.Label3.Caption.get();
  Changes changes;
  // The caption is compared apart from the moment, which does not hold it. A change of caption
  // alone refreshes the texts but announces nothing, since NewsBetween then sees two equal
  // moments.
  if (started_ && now == moment_ && caption == caption_) return changes;

  // This must come before moment_ is overwritten, because the news is the difference between the
  // two.
  if (started_) changes.announcement = Announcement(NewsBetween(moment_, now), form);
  started_ = true;
  moment_ = now;
  caption_ = caption;
  std::string description = SceneDescription(form);
  // A new moment can still give the same sentence, for instance when Left moves from 4200 to 4205,
  // so the flag is set only when the text differs.
  if (description != description_) {
    description_ = std::move(description);
    changes.description = true;
  }
  std::string timeName = TimeDisplayName(form);
  if (timeName != timeName_) {
    timeName_ = std::move(timeName);
    changes.timeName = true;
  }
  return changes;
}

}  // namespace scene
