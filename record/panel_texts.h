// Every text of the 表とグラフ panel that a pupil or the teacher reads, in one table: both front ends take their
// captions, headers, labels and messages from here, and the page gets them by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace record {

enum class PanelText : std::uint8_t {
  Title,
  SwitchLine,
  SwitchFormula,
  SwitchHorizontal,
  SwitchMask,
  Masked,       // a hidden cell
  Copy,
  SaveCsv,
  Print,
  Close,
  Larger,
  Hint,
  Copied,
  CopyFailed,
  CsvHandedOver,
  CsvFailed,
  CsvFileName,
  TableName,
  GraphName,
  TimeHeader,
  XAxis,
  Origin,
  YAxis,        // "{}（cm）": the series' letters
  Column,       // "{} {}（cm）": a quantity's name and its letter
  RatioOf,      // "{} ÷ x の値"
  ProductOf,    // "x × {} の値"
  RateOf,       // "{} の変化の割合"
  PredictionOf, // "{} の予想"
  PredictX,
  PredictY,
  PredictAdd,
  PredictClear,
  PredictNumbers,  // a prediction refused, and why
  PredictOffX,     // "x は 0 から {} まで…": the axis's end
  PredictOffY,
  PredictFull,
  Domain,       // "（0 ≦ x ≦ {}）"
  Constant,     // "比例定数 {}"
  NameW,
  NameMinusW,
  NameH,
  NameMinusH,
  NameL,
  NameMinusL,
  GraphAxes,    // the text alternative's opening: the axes' ends
  GraphPoints,  // "{name} {letter} の点"
  GraphLine,    // the line over its domain
  GraphFormula, // "式 {}。"
  GraphPrediction,  // "予想 {}。"
  Worksheet,    // the print's and its button's name
  WorksheetTitle,
  WorksheetName,     // 組・番・名前
  Question1,
  Question2,
  Question3,
  Question4,
  Question5,
  Question6,
  LengthRun,    // "{} m（{} cm）" each
  LengthRise,
  LengthSlope,
  Count  // not a text: the table's size
};

struct PanelTextEntry {
  PanelText id;
  std::string_view key;   // the name the page knows it by
  std::string_view text;  // UTF-8, as shown
};

// The text as shown.
[[nodiscard]] std::string_view TextOf(PanelText id);
// Its name in the page's message.
[[nodiscard]] std::string_view KeyOf(PanelText id);
// The text with each "{}" replaced by the next of parts, in order.
[[nodiscard]] std::string Filled(PanelText id, std::initializer_list<std::string_view> parts);

}  // namespace record
