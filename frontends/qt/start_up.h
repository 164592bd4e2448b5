// What the program checks before Qt starts: a usable scale factor, and a display Qt can open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace binding {

// The factor QT_SCALE_FACTOR asks for, when it is a finite number from 0.5 to 8; otherwise none.
[[nodiscard]] std::optional<double> UsableScaleFactor(std::string_view text);

// Unsets a QT_SCALE_FACTOR that UsableScaleFactor refuses, saying so on standard error, so that the
// window opens at its normal size instead of never appearing.
void DropUnusableScaleFactor();

// The platforms Qt will try, in order, as Qt itself picks them: QT_QPA_PLATFORM (a list separated by
// ';', each name possibly followed by ':' and options), else the desktop session's type, else xcb.
[[nodiscard]] std::vector<std::string> PlatformCandidates(std::string_view qpaPlatform, std::string_view sessionType,
                                                          std::string_view desktop);

// One line in Japanese and English saying what is missing and how to start the lesson, when no
// platform Qt would try can open a window; none when one can.
[[nodiscard]] std::optional<std::string> WhyNoDisplay();

// Ends the program with the start-up line on standard error and status 1.
[[noreturn]] void EndForNoDisplay(const std::string& line);

// While one lives (around the making of QApplication), a fatal message of Qt ends the program as
// EndForNoDisplay does: for a failure that WhyNoDisplay could not foresee.
class StartingQt {
 public:
  StartingQt();
  ~StartingQt();
  StartingQt(const StartingQt&) = delete;
  StartingQt& operator=(const StartingQt&) = delete;
};

}  // namespace binding
