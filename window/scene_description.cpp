// Describes the scene from the controls alone, so that it is right whichever handler left it so.
#include "window/scene_description.h"

#include <array>
#include <string_view>

#include "ride/ride_math.h"
#include "window/form1.h"

namespace scene {

namespace {

// Strips ASCII spaces only. "  25 " has its first digit at 2 and its last at 3, so two characters
// are kept; a string of nothing but spaces gives an empty one.
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string RiderPlace(const Form1& form) {
  const float left = form.hito[0].Left;
  // The exact float comparison holds because ResetScene assigns this same constant and a property
  // reads back the value last set.
  if (left == ride::kRestLeft) return "人はエスカレーターの下の乗り口に立っています。";
  // Ten twips of Left make one count and the fraction is dropped: 4200 and 4205 both give 420.
  const auto counter = static_cast<std::int16_t>(left / 10);
  if (counter >= ride::kLastFrame) return "人はエスカレーターの上に着きました。高さは 500 cm です。";
  return "人はエスカレーターで上っています。高さは " + std::to_string(ride::CentimetresRisen(counter)) +
         " cm、残りは " + std::to_string(ride::CentimetresToRise(counter)) + " cm です。";
}

std::string ShownLines(const Form1& form) {
  // The order must match the indices of form.Check, since each caption is picked by its box's
  // index.
  static constexpr std::array<std::string_view, 6> kCaptions{"W", "-W", "H", "-H", "L", "-L"};
  std::string shown;
  for (std::size_t i = 0; i < kCaptions.size(); ++i) {
    if (form.Check[i].Value != 1) continue;
    if (!shown.empty()) shown += "、";
    shown += kCaptions[i];
  }
  if (shown.empty()) return "線は選ばれていません。";
  // Check1 is mentioned only when a line is chosen. Boxes 0 and 3 with Check1 ticked read "選んだ線:
  // W、-H（数値あり）。".
  return "選んだ線: " + shown + (form.Check1.Value == 1 ? "（数値あり）。" : "。");
}

std::string TimeDisplaySeconds(const Form1& form) { return Trimmed(form.Label3.Caption); }

std::string TimeDisplayName(const Form1& form) {
  const std::string seconds = TimeDisplaySeconds(form);
  return seconds.empty() ? "時間の表示は空です" : "時間 " + seconds + " 秒";
}

std::string SceneName() { return "エスカレーターの図"; }

std::string SceneDescription(const Form1& form) {
  // TimeDisplayName carries no full stop because it also serves as a name on its own, so the stop
  // is added here.
  return RiderPlace(form) + TimeDisplayName(form) + "。" + ShownLines(form);
}

}  // namespace scene
