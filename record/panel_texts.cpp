// The panel's texts, each written once.
#include "record/panel_texts.h"

#include <array>

namespace record {

namespace {

using enum PanelText;

// Holds the panel's texts in an array indexed by the numeric value of PanelText, so a lookup is
// one array access with no search. TextOf and KeyOf read an entry directly, and Filled starts from
// TextOf and puts values in place of the "{}" marks. This works only while entry i carries the id
// with value i, which InOrder proves at compile time. A new text therefore needs its enumerator
// before Count and its row at the same position here.
constexpr std::array<PanelTextEntry, static_cast<std::size_t>(Count)> kTexts{{
    {Title, "title", "表とグラフ"},
    {SwitchLine, "switchLine", "直線"},
    {SwitchFormula, "switchFormula", "式"},
    {SwitchHorizontal, "switchHorizontal", "横の表"},
    {SwitchMask, "switchMask", "マスク"},
    {Masked, "masked", "？"},
    {Copy, "copy", "表をコピー"},
    {SaveCsv, "saveCsv", "CSV で保存"},
    {Print, "print", "印刷"},
    {Close, "close", "閉じる"},
    {Larger, "larger", "大きく"},
    {Hint, "hint", "グラフをクリックするか、x と y を入れて「予想を置く」を押すと、予想（白抜きの丸）を置けます。「何秒で y cm？」は、y と答えの x を入れます。"},
    {Copied, "copied", "表をコピーしました。表計算ソフトに貼り付けられます。"},
    {CopyFailed, "copyFailed", "表をコピーできませんでした。"},
    {CsvHandedOver, "csvHandedOver", "CSV ファイルをブラウザーに渡しました。保存されたかはブラウザーのダウンロードで確かめてください。"},
    {CsvFailed, "csvFailed", "ファイルに保存できませんでした。"},
    {CsvFileName, "csvFileName", "表とグラフ.csv"},
    {TableName, "tableName", "表"},
    {GraphName, "graphName", "グラフ"},
    {TimeHeader, "timeHeader", "時間 x（秒）"},
    {XAxis, "xAxis", "x（秒）"},
    {Origin, "origin", "O"},
    {YAxis, "yAxis", "{}（cm）"},
    {Column, "column", "{} {}（cm）"},
    {RatioOf, "ratioOf", "{} ÷ x の値"},
    {ProductOf, "productOf", "x × {} の値"},
    {RateOf, "rateOf", "{} の変化の割合"},
    {PredictionOf, "predictionOf", "{} の予想"},
    {PredictX, "predictX", "x（秒）"},
    {PredictY, "predictY", "y（cm）"},
    {PredictAdd, "predictAdd", "予想を置く"},
    {PredictClear, "predictClear", "予想を消す"},
    {PredictNumbers, "predictNumbers", "x と y を数で書いてください。"},
    {PredictOffX, "predictOffX", "x は 0 から {} までの数で書いてください。"},
    {PredictOffY, "predictOffY", "y は 0 から {} までの数で書いてください。"},
    {PredictFull, "predictFull", "予想は 20 個までです。「予想を消す」で消してから置いてください。"},
    {Domain, "domain", "（0 ≦ x ≦ {}）"},
    {Constant, "constant", "比例定数 {}"},
    {NameW, "nameW", "水平に進んだ距離"},
    {NameMinusW, "nameMinusW", "水平の残り"},
    {NameH, "nameH", "上がった高さ"},
    {NameMinusH, "nameMinusH", "残りの高さ"},
    {NameL, "nameL", "斜面に沿って進んだ距離"},
    {NameMinusL, "nameMinusL", "斜面の残り"},
    {GraphAxes, "graphAxes", "グラフ: 横軸 x（秒）0 から {}、縦軸 {}（cm）0 から {}。"},
    {GraphPoints, "graphPoints", "{} {} の点"},
    {GraphLine, "graphLine", "直線 x が 0 から 25 まで、両端は ●。"},
    {GraphFormula, "graphFormula", "式 {}。"},
    {GraphPrediction, "graphPrediction", "予想 {}。"},
    {Worksheet, "worksheet", "ワークシート"},
    {WorksheetTitle, "worksheetTitle", "２つの数量の関係の調べ方　ワークシート"},
    {WorksheetName, "worksheetName", "　　　組　　　番　名前"},
    {Question1, "question1", "予想：10 秒のとき、{} は何 cm でしょう。　　　　　　cm"},
    {Question2, "question2", "上の表のあいているところに、{} の値を書き入れましょう。"},
    {Question3, "question3", "{} ÷ x の値を求めましょう。どんなことがわかりますか。"},
    {Question4, "question4", "{} を x の式で表しましょう。　　{} ="},
    {Question5, "question5", "x の変域を書きましょう。　　　　≦ x ≦"},
    {Question6, "question6", "30 秒のとき、{} はいくつですか。わけも書きましょう。"},
    {LengthRun, "lengthRun", "水平の長さ {} m（{} cm）"},
    {LengthRise, "lengthRise", "高さ {} m（{} cm）"},
    {LengthSlope, "lengthSlope", "斜面の長さ {} m（{} cm）"},
}};

// A row left out is caught as well as a swapped one: the entries behind it shift down by one, and
// the unfilled last entry is zero-initialised, so its id reads as Title and does not match its
// index.
constexpr bool InOrder() {
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
  }
  return true;
}
static_assert(InOrder(), "the table lists every text once, in the order of PanelText");

}  // namespace

// The id must be a real text, since Count would index one past the end. The view points at a
// string literal, so callers may keep it for as long as the program runs.
std::string_view TextOf(PanelText id) { return kTexts[static_cast<std::size_t>(id)].text; }

std::string_view KeyOf(PanelText id) { return kTexts[static_cast<std::size_t>(id)].key; }

// Works from left to right through the pattern and never searches what it has inserted, so a part
// that itself contains "{}" is kept literally. Column with "上がった高さ" and "y" gives "上がった高さ y（cm）".
std::string Filled(PanelText id, std::initializer_list<std::string_view> parts) {
  const std::string_view pattern = TextOf(id);
  std::string text;
  std::size_t from = 0;
  for (std::string_view part : parts) {
    const std::size_t at = pattern.find("{}", from);
    // Surplus parts are dropped. WorksheetOf relies on this: it passes the letter twice for each
    // question, though Question1 has one mark and Question5 has none.
    if (at == std::string_view::npos) break;
    text.append(pattern.substr(from, at - from)).append(part);
    from = at + 2;
  }
  // Copies what follows the last filled mark, or the whole pattern if none was filled. With too
  // few parts the remaining "{}" stay visible in the result.
  return text.append(pattern.substr(from));
}

}  // namespace record
