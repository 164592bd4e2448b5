// The 表とグラフ panel's messages to the page: the record's table and graph as JSON, written by hand.
#include "frontends/web/binding/panel_message.h"

#include <cmath>

#include "record/quantities.h"

namespace binding {

namespace {

void AppendString(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        } else {
          out += c;  // UTF-8 passes as it is
        }
    }
  }
  out += '"';
}

// Panel units to a hundredth, finer than any screen shows the panel; written by hand, as printf's formatting of
// floating point would add more to the page than the rest of this file.
void AppendNumber(std::string& out, double value) {
  const long long hundredths = std::llround(value * 100);
  const unsigned long long magnitude = hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                      : static_cast<unsigned long long>(hundredths);
  if (hundredths < 0) out += '-';
  out += std::to_string(magnitude / 100);
  out += '.';
  out += static_cast<char>('0' + magnitude % 100 / 10);
  out += static_cast<char>('0' + magnitude % 10);
}

void AppendPoint(std::string& out, record::PanelPoint p) {
  AppendNumber(out, p.x);
  out += ',';
  AppendNumber(out, p.y);
}

void AppendStrings(std::string& out, const std::vector<std::string>& cells) {
  out += '[';
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    AppendString(out, cells[i]);
  }
  out += ']';
}

template <typename T, typename Append>
void AppendList(std::string& out, const char* name, const std::vector<T>& items, Append append) {
  out += '"';
  out += name;
  out += "\":[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    append(items[i]);
    out += ']';
  }
  out += "],";
}

// Each drawn item says whether it is a remaining quantity: the two kinds have their own colours.
void AppendRemaining(std::string& out, record::Quantity q) { out += record::IsRemaining(q) ? ",1" : ",0"; }

}  // namespace

std::string GraphMessage(const record::Graph& g) {
  std::string out = "{\"plot\":[";
  AppendPoint(out, {g.plot.left, g.plot.top});
  out += ',';
  AppendPoint(out, {g.plot.right, g.plot.bottom});
  out += "],\"origin\":[";
  AppendPoint(out, g.origin);
  out += "],";
  const auto tick = [&out](const record::Tick& t) {
    AppendPoint(out, t.at);
    out += ',';
    AppendString(out, t.label);
  };
  AppendList(out, "xTicks", g.xTicks, tick);
  AppendList(out, "yTicks", g.yTicks, tick);
  AppendList(out, "grid", g.grid, [&out](const record::GridLine& l) {
    AppendPoint(out, l.from);
    out += ',';
    AppendPoint(out, l.to);
  });
  AppendList(out, "points", g.points, [&out](const record::GraphPoint& p) {
    AppendPoint(out, p.at);
    AppendRemaining(out, p.q);
  });
  AppendList(out, "segments", g.segments, [&out](const record::Segment& s) {
    AppendPoint(out, s.from);
    out += ',';
    AppendPoint(out, s.to);
    AppendRemaining(out, s.q);
  });
  AppendList(out, "formulas", g.formulas, [&out](const record::Caption& c) {
    AppendPoint(out, c.at);
    AppendRemaining(out, c.q);
    out += ',';
    AppendString(out, c.text);
  });
  out += "\"prediction\":";
  if (g.prediction) {
    out += '[';
    AppendPoint(out, g.prediction->at);
    out += ']';
  } else {
    out += "null";
  }
  out += ",\"xLabel\":";
  AppendString(out, g.xLabel);
  out += ",\"yLabel\":";
  AppendString(out, g.yLabel);
  out += ",\"text\":";
  AppendString(out, g.text);
  out += '}';
  return out;
}

std::string PanelMessage(const record::Table* table, const std::string* graph, const record::Graph& now,
                         const record::GraphSwitches& switches, bool ratio) {
  std::string out = "{";
  if (table) {
    out += "\"table\":{\"header\":";
    AppendStrings(out, table->header);
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
      if (i > 0) out += ',';
      AppendStrings(out, table->rows[i]);
    }
    out += "],\"tsv\":";
    AppendString(out, record::TabSeparated(*table));
    out += ",\"csv\":";
    AppendString(out, record::CommaSeparated(*table));
    out += "},";
  }
  if (graph) {
    out += "\"graph\":";
    out += *graph;
    out += ',';
  }
  AppendList(out, "moving", now.moving, [&out](const record::MovingPoint& m) {
    AppendPoint(out, m.at);
    AppendRemaining(out, m.q);
  });
  out += "\"switches\":[";
  out += switches.line ? "1," : "0,";
  out += switches.formula ? "1," : "0,";
  out += ratio ? "1]}" : "0]}";
  return out;
}

}  // namespace binding
