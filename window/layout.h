// The lesson window as laid out before its Load handler runs: places (twips), texts, colours, fonts, tab order.
#pragma once

#include <array>

#include "toolkit/controls.h"

namespace layout {

using toolkit::CheckBox;
using toolkit::CommandButton;
using toolkit::Font;
using toolkit::Image;
using toolkit::Label;
using toolkit::Line;
using toolkit::TextBox;
using toolkit::Window;

// Requested as written; the binding substitutes a metric-compatible face where it is missing.
inline constexpr const char* kFontFamily = "ＭＳ Ｐゴシック";

inline constexpr Font kWindowFont{9.0f, true};
inline constexpr Font kButtonFont{12.0f, true};
inline constexpr Font kQuantityFont{20.25f, false};

inline constexpr toolkit::Colour kLightOrange = 0x0080C0FF;
inline constexpr toolkit::Colour kYellow = 0x0000FFFF;
inline constexpr toolkit::Colour kLightCyan = 0x00FFFF80;
inline constexpr toolkit::Colour kTeal = 0x00808000;
inline constexpr toolkit::Colour kWhite = 0x00FFFFFF;
inline constexpr toolkit::Colour kMagenta = 0x00FF00FF;
inline constexpr toolkit::Colour kGreen = 0x0000FF00;
inline constexpr toolkit::Colour kCyan = 0x00FFFF00;

inline constexpr Window::Layout Form1{12000, 7185, "Form1", kWindowFont};

inline constexpr CommandButton::Layout Cmdスタート{{120, 120, 1815, 615}, "スタート", kLightOrange, kButtonFont, 0};
inline constexpr CommandButton::Layout Cmd順次{{120, 840, 1815, 615}, "１秒毎スタート", kYellow, kButtonFont, 7};
inline constexpr CommandButton::Layout Cmd次{{120, 1560, 855, 615}, "次", kYellow, kButtonFont, 8};
inline constexpr CommandButton::Layout Cmd終了{{10800, 6480, 1095, 615}, "終了", kLightCyan, kButtonFont, 1};

inline constexpr std::array<CheckBox::Layout, 6> Check{{
    {{120, 6360, 855, 735}, "W", kTeal, kWhite, kQuantityFont, 9},
    {{960, 6360, 1095, 735}, "-W", kTeal, kWhite, kQuantityFont, 10},
    {{2280, 6360, 855, 735}, "H", kTeal, kWhite, kQuantityFont, 2},
    {{3120, 6360, 1095, 735}, "-H", kTeal, kWhite, kQuantityFont, 3},
    {{6120, 6360, 855, 735}, "L", kTeal, kWhite, kQuantityFont, 11},
    {{6960, 6360, 1095, 735}, "-L", kTeal, kWhite, kQuantityFont, 12},
}};
inline constexpr CheckBox::Layout Check1{{4200, 6360, 1695, 375}, "数値ＯＮ／ＯＦＦ", kTeal, kWhite, kWindowFont, 13};

inline constexpr std::array<TextBox::Layout, 2> Text1{{
    {{4200, 6720, 855, 375}, "数Ｈ", kButtonFont, 14},
    {{5040, 6720, 855, 375}, "数-Ｈ", kButtonFont, 15},
}};
// Characters a number box holds, typed or pasted, in every front end: far more than its 57 pixels show, far
// less than a pasted page, which would otherwise grow the program with every paste.
inline constexpr int kNumberBoxLength = 32;

inline constexpr Label::Layout Label4{
    {4200, 6720, 1695, 375}, "", Label::Back::Colour, kTeal, std::nullopt, false, false, Label::Align::Left, 16};
inline constexpr Label::Layout Label2{
    {4920, 240, 705, 285}, "時 間", Label::Back::Transparent, 0, Font{14.25f, true}, true, false, Label::Align::Left, 4};
inline constexpr Label::Layout Label3{
    {5760, 120, 1095, 495}, "", Label::Back::Colour, kLightCyan, Font{20.25f, true}, false, true, Label::Align::Right, 5};
inline constexpr Label::Layout Label1{
    {6960, 240, 255, 240}, "秒", Label::Back::SystemDefault, 0, kButtonFont, true, false, Label::Align::Left, 6};

// The layout spreads the poses along the escalator; start-up gathers them at the rest place.
inline constexpr std::array<Image::Layout, 6> hito{{
    {3840, 4440, 750, 960, 0},
    {5760, 3600, 750, 960, 1},
    {6840, 3120, 750, 960, 2},
    {8280, 2520, 915, 960, 3},
    {9480, 1920, 750, 960, 4},
    {10440, 1680, 750, 960, 5},
}};

inline constexpr Line::Layout Line1{9720, 6480, 10560, 6480, kMagenta, 5};
inline constexpr Line::Layout Line2{9720, 6720, 10560, 6720, kGreen, 5};
inline constexpr Line::Layout Line3{9720, 6960, 10560, 6960, kCyan, 5};

}  // namespace layout
