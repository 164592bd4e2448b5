// The panel's messages: every field written by name, here and nowhere else; the page reads them by name.
#include "frontends/web/binding/panel_message.h"

#include "frontends/web/binding/json_writer.h"
#include "record/panel_texts.h"
#include "record/quantities.h"

namespace binding {

namespace {

// The words of the canvas's own properties, so that the page passes them on as they are.
const char* KindName(record::ItemKind kind) {
  // Indexed by the enum's value, so the names must stand in the order of ItemKind's enumerators; a
  // new kind needs its name here and a case in WriteItem. The same holds for the two tables below
  // and their enums.
  static constexpr const char* kNames[] = {"line", "dot", "square", "ring", "text"};
  return kNames[static_cast<int>(kind)];
}
const char* AlignName(record::Align align) {
  static constexpr const char* kNames[] = {"left", "center", "right"};
  return kNames[static_cast<int>(align)];
}
const char* BaselineName(record::Baseline baseline) {
  static constexpr const char* kNames[] = {"top", "middle", "alphabetic"};
  return kNames[static_cast<int>(baseline)];
}

// Two hex digits for each part, high half first: red 255, green 128 and blue 0 give "#ff8000". The
// leading zero of a small part is kept, as CSS needs all six digits.
std::string CssColour(record::Rgb c) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {c.r, c.g, c.b}) {
    text += kHex[part >> 4];
    text += kHex[part & 0xf];
  }
  return text;
}

// The fields every kind has come first, then those of the kind alone. The page must look at "kind"
// before it reads "x2", "radius" or "text", which are absent from the other items.
void WriteItem(JsonWriter& json, const record::DrawItem& item) {
  json.BeginObject();
  json.Key("kind").String(KindName(item.kind));
  json.Key("colour").String(CssColour(item.colour));
  json.Key("x").Number(item.from.x).Key("y").Number(item.from.y);
  json.Key("size").Number(item.size);
  switch (item.kind) {
    case record::ItemKind::Line:
      json.Key("x2").Number(item.to.x).Key("y2").Number(item.to.y);
      break;
    case record::ItemKind::Ring:
      json.Key("radius").Number(item.radius);
      break;
    case record::ItemKind::Text:
      json.Key("text").String(item.text);
      json.Key("align").String(AlignName(item.align));
      json.Key("baseline").String(BaselineName(item.baseline));
      break;
    // Place, size and colour are all these two need. They are listed instead of left to a default,
    // so that a compiler can warn of a kind without a case.
    case record::ItemKind::Dot:
    case record::ItemKind::Square:
      break;
  }
  json.EndObject();
}

// Writes a whole array as one value, so the caller has to write its key first. The order of the
// items is kept. WriteStrings works the same way.
void WriteItems(JsonWriter& json, const std::vector<record::DrawItem>& items) {
  json.BeginArray();
  for (const record::DrawItem& item : items) WriteItem(json, item);
  json.EndArray();
}

void WriteStrings(JsonWriter& json, const std::vector<std::string>& texts) {
  json.BeginArray();
  for (const std::string& text : texts) json.String(text);
  json.EndArray();
}

}  // namespace

std::string TextsMessage() {
  JsonWriter json;
  json.BeginObject().Key("texts").BeginObject();
  // Runs over the values from 0 up to Count, so Count must stay last and the enumerators without
  // gaps; a text added before it is then sent with no change here.
  for (std::size_t i = 0; i < static_cast<std::size_t>(record::PanelText::Count); ++i) {
    const auto id = static_cast<record::PanelText>(i);
    json.Key(record::KeyOf(id)).String(record::TextOf(id));
  }
  // Shares the object with the panel's texts, so no text may have "lengths" as its key.
  json.Key("lengths").String(record::LengthsText());
  json.EndObject().EndObject();
  return json.Text();
}

std::string LayoutMessage(const record::PanelLayout& layout) {
  JsonWriter json;
  // Writes one named rectangle into the object that is open and closes it again, so the next key
  // lands beside it and not inside.
  const auto rect = [&json](std::string_view name, const record::LayoutRect& r) {
    json.Key(name).BeginObject().Key("left").Number(r.left).Key("top").Number(r.top).Key("width").Number(r.width);
    json.Key("height").Number(r.height).EndObject();
  };
  json.BeginObject().Key("stageScale").Number(layout.stageScale);
  rect("stage", layout.stage);
  rect("panel", layout.panel);
  rect("strip", layout.strip);
  json.Key("below").Bool(layout.below).Key("graphBeside").Bool(layout.graphBeside).Key("graphPx").Number(layout.graphPx);
  json.Key("scrolls").Bool(layout.scrolls).Key("tablePx").Number(layout.tablePx);
  json.Key("textPx").Number(layout.textPx).Key("controlPx").Number(layout.controlPx);
  // These two are constants of the core and not part of the layout; they travel along so that the
  // page uses the same values.
  json.Key("rowLeading").Number(record::kRowLeading).Key("targetPx").Number(record::kTargetPx).EndObject();
  return json.Text();
}

// The result is a complete JSON object, which PanelMessage can take in as its graph without
// writing it anew.
std::string GraphMessage(const record::Graph& graph) {
  JsonWriter json;
  json.BeginObject();
  json.Key("items");
  WriteItems(json, record::DrawingOf(graph));
  const record::PanelRect& p = graph.plot;
  json.Key("plot").BeginObject().Key("left").Number(p.left).Key("top").Number(p.top).Key("right").Number(p.right);
  // The end of the y axis goes as a whole number, unlike the plot's edges, which carry hundredths.
  json.Key("bottom").Number(p.bottom).Key("yMax").Integer(graph.yMax).EndObject();
  json.Key("text").String(graph.text);
  json.EndObject();
  return json.Text();
}

std::string WorksheetMessage(const record::Worksheet& w) {
  JsonWriter json;
  json.BeginObject().Key("worksheet").BeginObject();
  json.Key("title").String(w.title);
  json.Key("nameLine").String(w.nameLine);
  json.Key("lengths").String(w.lengths);
  json.Key("header");
  WriteStrings(json, w.header);
  json.Key("xs");
  WriteStrings(json, w.xs);
  json.Key("firstY").String(w.firstY);
  json.Key("items");
  WriteItems(json, record::DrawingOf(w.graph));
  json.Key("questions");
  WriteStrings(json, w.questions);
  json.EndObject().EndObject();
  return json.Text();
}

// An empty optional means the entry was accepted: {"entry":{"placed":true}}. With a refusal,
// placed is false and "why" carries its text.
std::string EntryMessage(const std::optional<std::string>& refusal) {
  JsonWriter json;
  json.BeginObject().Key("entry").BeginObject().Key("placed").Bool(!refusal);
  if (refusal) json.Key("why").String(*refusal);
  json.EndObject().EndObject();
  return json.Text();
}

// A null pointer leaves its part out of the message, so the page has to take a missing "table" or
// "graph" as unchanged and not as empty. The moving items and the switches are written in every
// message.
std::string PanelMessage(const record::TableGrid* grid, const record::Table* table, const std::string* graph,
                         const record::Graph& now, const std::vector<record::SwitchView>& switches,
                         const std::vector<record::Table>* printed) {
  JsonWriter json;
  json.BeginObject();
  // Grid and table go together: the cells come from the one, the texts for copying and for the CSV
  // from the other. If either is null, neither is sent, and the blocks for printing are left out
  // as well.
  if (grid && table) {
    json.Key("table").BeginObject();
    json.Key("horizontal").Bool(grid->horizontal).Key("newest").Integer(grid->newest);
    json.Key("cells").BeginArray();
    for (const auto& row : grid->cells) {
      json.BeginArray();
      for (const record::GridCell& cell : row) {
        json.BeginObject().Key("text").String(cell.text);
        // The flags "header" and "masked" are written only when true, so a plain cell is just
        // {"text":"..."} and the page reads a missing flag as false.
        if (cell.header) {
          json.Key("header").Bool(true);
          const std::vector<std::string> lines = record::HeaderLines(cell.text);
          // Sent only for a header that breaks into several lines; one with a single line is
          // already whole in "text".
          if (lines.size() > 1) WriteStrings(json.Key("lines"), lines);
        }
        // The tenths go with masked cells only, as a whole number beside the text.
        if (cell.masked) json.Key("masked").Bool(true).Key("tenths").Integer(cell.tenths);
        json.EndObject();
      }
      json.EndArray();
    }
    json.EndArray();
    json.Key("tsv").String(record::TabSeparated(*table));
    json.Key("csv").String(record::CommaSeparated(*table));
    if (printed) {
      json.Key("print").BeginArray();
      for (const record::Table& block : *printed) {
        json.BeginObject();
        WriteStrings(json.Key("header"), block.header);
        json.Key("rows").BeginArray();
        // Each row is an array of its own within "rows", in the order of the block.
        for (const auto& row : block.rows) WriteStrings(json, row);
        json.EndArray().EndObject();
      }
      json.EndArray();
    }
    json.EndObject();
  }
  // Raw, as the graph is JSON already; String would quote and escape it into a mere text.
  if (graph) json.Key("graph").Raw(*graph);
  json.Key("moving");
  WriteItems(json, record::MovingDrawingOf(now));
  json.Key("switches").BeginArray();
  for (const record::SwitchView& s : switches) {
    json.BeginObject();
    json.Key("key").String(s.key);
    // The enum's number, sent beside the switch's key and state.
    json.Key("index").Integer(static_cast<int>(s.id));
    json.Key("caption").String(s.caption);
    json.Key("on").Bool(s.on);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

}  // namespace binding
