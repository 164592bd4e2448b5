// The 表とグラフ panel's JSON messages, natively: numbers to the hundredth, escapes, which parts a message carries.
#include "frontends/web/binding/panel_message.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

record::Graph GraphAt(record::PanelPoint origin, std::string text = "") {
  record::Graph g{};
  g.origin = origin;
  g.text = std::move(text);
  return g;
}

struct NumberCase {
  const char* name;
  double value;
  const char* written;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class PanelNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(PanelNumbers, ToTheHundredth) {
  const std::string message = binding::GraphMessage(GraphAt({GetParam().value, 0}));
  EXPECT_NE(message.find(std::string("\"origin\":[") + GetParam().written + ",0.00]"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Message, PanelNumbers,
    testing::Values(NumberCase{"zero", 0, "0.00"}, NumberCase{"whole", 64, "64.00"},
                    NumberCase{"tenths", 119.68, "119.68"}, NumberCase{"rounds_up_into_the_units", 0.999, "1.00"},
                    NumberCase{"rounds_up_into_the_tens", 9.996, "10.00"}, NumberCase{"rounds_down", 340.004, "340.00"},
                    NumberCase{"negative", -3.2, "-3.20"}, NumberCase{"negative_below_one", -0.05, "-0.05"},
                    NumberCase{"negative_rounding_to_zero", -0.004, "0.00"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  const char* text;
  const char* written;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PanelTexts : public testing::TestWithParam<TextCase> {};

TEST_P(PanelTexts, EscapedForJson) {
  const std::string message = binding::GraphMessage(GraphAt({0, 0}, GetParam().text));
  EXPECT_NE(message.find(std::string("\"text\":\"") + GetParam().written + "\"}"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Message, PanelTexts,
    testing::Values(TextCase{"japanese_as_it_is", "予想 (6, 150)。", "予想 (6, 150)。"},
                    TextCase{"quote_and_backslash", "a\"b\\c", "a\\\"b\\\\c"},
                    TextCase{"tab_and_line_ends", "x\ty\r\n", "x\\ty\\r\\n"},
                    TextCase{"other_control_characters", "\x01\x1f", "\\u0001\\u001f"},
                    TextCase{"byte_order_mark", "\xEF\xBB\xBF" "x", "\xEF\xBB\xBF" "x"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(PanelMessage, CarriesTheTableAndTheGraphOnlyWhenGiven) {
  const record::Graph now = GraphAt({0, 0});
  const std::string graph = binding::GraphMessage(now);
  const std::string bare = binding::PanelMessage(nullptr, nullptr, now, {}, false);
  EXPECT_EQ(bare, "{\"moving\":[],\"switches\":[0,0,0]}");

  record::Table table{{"x", "y"}, {{"0", "0"}, {"1", "20"}}};
  const std::string full = binding::PanelMessage(&table, &graph, now, {true, false}, true);
  EXPECT_NE(full.find("\"rows\":[[\"0\",\"0\"],[\"1\",\"20\"]]"), std::string::npos) << full;
  EXPECT_NE(full.find("\"tsv\":\"x\\ty\\n0\\t0\\n1\\t20\\n\""), std::string::npos) << full;
  EXPECT_NE(full.find("\"csv\":\"\xEF\xBB\xBFx,y\\r\\n0,0\\r\\n1,20\\r\\n\""), std::string::npos) << full;
  EXPECT_NE(full.find("\"graph\":" + graph + ","), std::string::npos) << full;
  EXPECT_NE(full.find("\"switches\":[1,0,1]"), std::string::npos) << full;
}

TEST(PanelMessage, TheMovingPointWithItsKind) {
  record::Graph now = GraphAt({0, 0});
  now.moving.push_back({record::Quantity::H, {100.5, 200.25}});
  now.moving.push_back({record::Quantity::MinusH, {100.5, 150}});
  EXPECT_EQ(binding::PanelMessage(nullptr, nullptr, now, {}, false),
            "{\"moving\":[[100.50,200.25,0],[100.50,150.00,1]],\"switches\":[0,0,0]}");
}

}  // namespace
