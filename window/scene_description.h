// What a screen reader says of the scene: where the rider stands, what the time display reads,
// which lines are shown. Plain text built from the controls, in Japanese.
#pragma once

#include <string>

class Form1;

namespace scene {

// "時間 25 秒", or that the display is empty.
[[nodiscard]] std::string TimeDisplayName(const Form1& form);
// The digits the time display reads, without its spaces.
[[nodiscard]] std::string TimeDisplaySeconds(const Form1& form);
[[nodiscard]] std::string SceneName();
[[nodiscard]] std::string SceneDescription(const Form1& form);
// The parts of the description: where the rider stands, and which lines the boxes show.
[[nodiscard]] std::string RiderPlace(const Form1& form);
[[nodiscard]] std::string ShownLines(const Form1& form);

}  // namespace scene
