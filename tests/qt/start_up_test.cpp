// What the program decides before Qt starts: which scale factors it lets through, which platforms Qt will try.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "frontends/qt/start_up.h"
#include "tests/support/named_case.h"

namespace {

// One row of the factor table: the text handed to UsableScaleFactor and the result it must give,
// where nullopt means the text is refused.
struct FactorCase {
  const char* name;
  const char* text;
  // Compared exactly, without a tolerance, so accepted rows need values a double holds exactly,
  // such as 0.5 or 1.5.
  std::optional<double> factor;
};

class ScaleFactor : public testing::TestWithParam<FactorCase> {};

TEST_P(ScaleFactor, OnlyASensibleFiniteNumberIsUsed) {
  EXPECT_EQ(binding::UsableScaleFactor(GetParam().text), GetParam().factor);
}

// Both ends of the range count as usable: 0.5 and 8 pass, 0.49 and 8.01 do not. NaN has its own
// row because it compares false with both bounds, so a test for "too small or too large" alone
// would let it through. "2x" shows that a valid number at the front is not enough.
INSTANTIATE_TEST_SUITE_P(Texts, ScaleFactor,
                         testing::Values(FactorCase{"two", "2", 2.0}, FactorCase{"one_and_a_half", "1.5", 1.5},
                                         FactorCase{"smallest", "0.5", 0.5}, FactorCase{"largest", "8", 8.0},
                                         FactorCase{"zero", "0", std::nullopt},
                                         FactorCase{"just_below", "0.49", std::nullopt},
                                         FactorCase{"just_above", "8.01", std::nullopt},
                                         FactorCase{"absurd", "1e9", std::nullopt},
                                         FactorCase{"negative", "-2", std::nullopt},
                                         FactorCase{"infinite", "inf", std::nullopt},
                                         FactorCase{"not_a_number", "nan", std::nullopt},
                                         FactorCase{"word", "big", std::nullopt},
                                         FactorCase{"trailing_text", "2x", std::nullopt},
                                         FactorCase{"empty", "", std::nullopt}),
                         kCaseName);

struct PlatformCase {
  const char* name;
  const char* qpaPlatform;
  const char* sessionType;
  const char* desktop;
  // Order matters: the vectors are compared element by element.
  std::vector<std::string> candidates;
};

class Platforms : public testing::TestWithParam<PlatformCase> {};

TEST_P(Platforms, AreTheOnesQtWouldTry) {
  const PlatformCase& c = GetParam();
  EXPECT_EQ(binding::PlatformCandidates(c.qpaPlatform, c.sessionType, c.desktop), c.candidates);
}

// A platform text that is set decides alone; otherwise the session type does, and a Wayland
// session whose desktop is "ubuntu:GNOME" gets xcb. Semicolons separate entries and a colon starts
// an entry's options, so ";vnc:size=800x600;" has two empty entries around one that leaves just
// "vnc".
INSTANTIATE_TEST_SUITE_P(
    Environments, Platforms,
    testing::Values(PlatformCase{"nothing_set", "", "", "", {"xcb"}},
                    PlatformCase{"x11_session", "", "x11", "KDE", {"xcb"}},
                    PlatformCase{"wayland_session", "", "wayland", "KDE", {"wayland"}},
                    PlatformCase{"wayland_session_on_gnome", "", "wayland", "ubuntu:GNOME", {"xcb"}},
                    PlatformCase{"variable_wins_over_session", "offscreen", "wayland", "KDE", {"offscreen"}},
                    PlatformCase{"options_after_a_colon", "xcb:nomitshm", "", "", {"xcb"}},
                    PlatformCase{"fallback_list", "wayland;xcb", "", "", {"wayland", "xcb"}},
                    PlatformCase{"empty_entries_skipped", ";vnc:size=800x600;", "", "", {"vnc"}}),
    kCaseName);

}  // namespace
