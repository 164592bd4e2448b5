// The 表とグラフ panel's JSON messages, natively: numbers to the hundredth, escapes, named fields per item, which
// parts a message carries.
#include "frontends/web/binding/panel_message.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frontends/web/binding/json_writer.h"
#include "record/panel_texts.h"

namespace {

struct NumberCase {
  const char* name;
  double value;
  const char* written;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class PanelNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(PanelNumbers, ToTheHundredth) {
  binding::JsonWriter json;
  // The number is written as the value of a one-key object, and the whole text is compared, so a
  // stray sign, comma or missing brace fails the case as well as a wrong digit.
  json.BeginObject().Key("x").Number(GetParam().value).EndObject();
  EXPECT_EQ(json.Text(), std::string("{\"x\":") + GetParam().written + "}");
}

// Rounding may carry into the whole part: 9.996 is 999.6 hundredths, which rounds to 1000 and is
// written 10.00. The sign needs care at both ends: -0.05 keeps it although its whole part is zero,
// while -0.004 rounds to zero and must lose it. The names become parts of test names, so they have
// to be unique and made of letters, digits and underscores.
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
  // The characters expected between the JSON quotes. As a C++ literal each expected backslash is
  // doubled, so "\\t" here means the two characters \t in the message.
  const char* written;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PanelTexts : public testing::TestWithParam<TextCase> {};

TEST_P(PanelTexts, EscapedForJson) {
  record::Graph g{};
  g.text = GetParam().text;
  const std::string message = binding::GraphMessage(g);
  // The quote and brace after the text belong to the search: they prove that nothing follows the
  // escaped text and that it is the last field of its object.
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

TEST(JsonWriter, CommasBetweenValuesAtEveryDepth) {
  binding::JsonWriter json;
  // The empty object and array are the hard part: each needs a comma before it as a later element,
  // but none inside, and closing them must leave the outer array's comma state as it was.
  json.BeginObject().Key("a").BeginArray().Integer(1).BeginObject().EndObject().BeginArray().EndArray().EndArray();
  json.Key("b").Bool(false).Key("c").Null().EndObject();
  EXPECT_EQ(json.Text(), "{\"a\":[1,{},[]],\"b\":false,\"c\":null}");
}

TEST(PanelMessage, CarriesTheTableAndTheGraphOnlyWhenGiven) {
  const record::Graph now{};
  const std::string graph = binding::GraphMessage(now);
  const std::vector<record::SwitchView> switches{{record::Switch::Line, "line", "直線", true},
                                                 {record::Switch::Ratio, "ratio", "y ÷ x の値", false}};
  // A null pointer leaves its field out altogether, rather than writing null, while the moving
  // items and switches stay as empty arrays. The printed tables, left to their default here, are
  // absent too.
  EXPECT_EQ(binding::PanelMessage(nullptr, nullptr, nullptr, now, {}), "{\"moving\":[],\"switches\":[]}");

  record::Table table{{"x", "y"}, {{"0", "0"}, {"1", "20"}}, {0, 10}};
  // The grid is what is displayed, apart from the table it was made from. Its last cell is masked
  // with tenths 10, while the table still holds 20 there. In the message a cell's header and
  // masked flags appear when true and are left out when false.
  const record::TableGrid grid{false, {{{"x", true}, {"y", true}}, {{"1", true}, {"？", false, true, 10}}}, 1};
  const std::vector<record::Table> printed{{{"x", "0"}, {{"y", "0"}}, {}}, {{"x", "1"}, {{"y", "20"}}, {}}};
  const std::string full = binding::PanelMessage(&grid, &table, &graph, now, switches, &printed);
  EXPECT_NE(full.find("\"print\":[{\"header\":[\"x\",\"0\"],\"rows\":[[\"y\",\"0\"]]},"
                      "{\"header\":[\"x\",\"1\"],\"rows\":[[\"y\",\"20\"]]}]"),
            std::string::npos)
      << full;
  EXPECT_NE(full.find("\"table\":{\"horizontal\":false,\"newest\":1,\"cells\":[[{\"text\":\"x\",\"header\":true},"
                      "{\"text\":\"y\",\"header\":true}],[{\"text\":\"1\",\"header\":true},"
                      "{\"text\":\"？\",\"masked\":true,\"tenths\":10}]]"),
            std::string::npos)
      << full;
  // The copies for pasting come from the table, not the grid, so they hold 20 where the grid shows
  // ？. Tab-separated lines end in \n; comma-separated ones end in \r\n and follow a byte order
  // mark. The last line is ended too.
  EXPECT_NE(full.find("\"tsv\":\"x\\ty\\n0\\t0\\n1\\t20\\n\""), std::string::npos) << full;
  EXPECT_NE(full.find("\"csv\":\"\xEF\xBB\xBFx,y\\r\\n0,0\\r\\n1,20\\r\\n\""), std::string::npos) << full;
  // The graph arrives as finished JSON and is put in unquoted, as an object; escaping it again
  // would turn it into a string.
  EXPECT_NE(full.find("\"graph\":" + graph + ","), std::string::npos) << full;
  // The index follows the Switch value, not the place in the list: Ratio is second here, yet its
  // index is 2, not 1.
  EXPECT_NE(full.find("\"switches\":[{\"key\":\"line\",\"index\":0,\"caption\":\"直線\",\"on\":true},"
                      "{\"key\":\"ratio\",\"index\":2,\"caption\":\"y ÷ x の値\",\"on\":false}]"),
            std::string::npos)
      << full;
}

TEST(PanelMessage, ATypedPredictionPlacedOrRefusedWithWhy) {
  // No value means the prediction was placed; a text means it was refused and becomes the reason.
  // The why field exists in the refusal alone.
  EXPECT_EQ(binding::EntryMessage(std::nullopt), "{\"entry\":{\"placed\":true}}");
  EXPECT_EQ(binding::EntryMessage("x は 0 から 30 まで"), "{\"entry\":{\"placed\":false,\"why\":\"x は 0 から 30 まで\"}}");
}

// Each kind of item carries the fields its drawing needs, by name.
TEST(PanelMessage, TheMovingPointAsNamedItems) {
  record::Graph now{};
  // One moving point becomes two dots at the same place, size 5 first and size 2 after it, each
  // with its own colour.
  now.moving.push_back({record::Quantity::MinusH, 0, {100.5, 150}});
  EXPECT_EQ(binding::PanelMessage(nullptr, nullptr, nullptr, now, {}),
            "{\"moving\":[{\"kind\":\"dot\",\"colour\":\"#ff8c00\",\"x\":100.50,\"y\":150.00,\"size\":5.00},"
            "{\"kind\":\"dot\",\"colour\":\"#009600\",\"x\":100.50,\"y\":150.00,\"size\":2.00}],\"switches\":[]}");
}

TEST(PanelMessage, LinesAndTextsWithTheirOwnFields) {
  record::Graph g{};
  g.origin = {64, 340};
  g.plot = {64, 28, 456, 340};
  g.originLabel = "O";
  const std::string message = binding::GraphMessage(g);
  // The horizontal axis starts at the origin (64, 340) and runs to 468, which is 12 beyond the
  // plot's right side at 456.
  EXPECT_NE(message.find("{\"kind\":\"line\",\"colour\":\"#000000\",\"x\":64.00,\"y\":340.00,\"size\":1.50,"
                         "\"x2\":468.00,\"y2\":340.00}"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("\"text\":\"O\",\"align\":\"right\",\"baseline\":\"top\"}"), std::string::npos) << message;
}

TEST(PanelMessage, EveryTextByItsName) {
  const std::string message = binding::TextsMessage();
  EXPECT_NE(message.find("\"lengths\":\"水平の長さ 11 m（1100 cm）"), std::string::npos) << message;
  // Running up to Count brings a text added to the enum under this test without a change here.
  // Both sides use KeyOf and TextOf, so the literal check above is what would notice a wrong
  // wording.
  for (std::size_t i = 0; i < static_cast<std::size_t>(record::PanelText::Count); ++i) {
    const auto id = static_cast<record::PanelText>(i);
    binding::JsonWriter pair;
    pair.BeginObject().Key(record::KeyOf(id)).String(record::TextOf(id)).EndObject();
    // Cuts the outer braces from {"key":"text"}, leaving the bare field, escaped by the same
    // writer as the message.
    const std::string field = pair.Text().substr(1, pair.Text().size() - 2);
    EXPECT_NE(message.find(field), std::string::npos) << field;
  }
}

}  // namespace

namespace {

TEST(PanelMessage, TheWorksheetByNamedFields) {
  const std::string message = binding::WorksheetMessage(record::WorksheetOf(record::Quantity::MinusH));
  // Searching backwards from position 0 can match there alone, so this asks whether the message
  // begins with the text.
  EXPECT_EQ(message.rfind("{\"worksheet\":{\"title\":\"２つの数量の関係の調べ方　ワークシート\"", 0), 0u) << message;
  EXPECT_NE(message.find("\"header\":[\"時間 x（秒）\",\"残りの高さ y（cm）\"],\"xs\":[\"0\",\"1\","), std::string::npos);
  EXPECT_NE(message.find("\"firstY\":\"500\",\"items\":[{\"kind\":\"line\""), std::string::npos);
  EXPECT_EQ(message.find("\"kind\":\"dot\""), std::string::npos) << "a point on the pupils' blank graph";
}

}  // namespace
