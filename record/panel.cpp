// The panel's switches, its table and graph from the follower's record, and the prediction a click leaves.
#include "record/panel.h"

#include "record/lesson_follower.h"

namespace record {

namespace {

struct SwitchEntry {
  Switch id;
  std::string_view key;
  PanelText caption;
};

constexpr SwitchEntry kSwitches[] = {
    {Switch::Line, "line", PanelText::SwitchLine},
    {Switch::Formula, "formula", PanelText::SwitchFormula},
    {Switch::Ratio, "ratio", PanelText::RatioOf},
    {Switch::Product, "product", PanelText::ProductOf},
    {Switch::Rate, "rate", PanelText::RateOf},
};

}  // namespace

std::vector<SwitchView> Panel::Switches() const {
  std::vector<SwitchView> views;
  for (const SwitchEntry& s : kSwitches) {
    views.push_back({s.id, s.key, Filled(s.caption, {"y"}), IsOn(s.id)});
  }
  return views;
}

bool Panel::Set(Switch id, bool on) {
  if (id >= Switch::Count) return false;
  on_[static_cast<std::size_t>(id)] = on;
  return true;
}

Table Panel::CurrentTable() const {
  return TableOf(follower_.Record(), follower_.Series(),
                 {IsOn(Switch::Ratio), IsOn(Switch::Product), IsOn(Switch::Rate)}, predictions_);
}

Graph Panel::CurrentGraph() const {
  return GraphOf(follower_.Record(), follower_.Series(), {IsOn(Switch::Line), IsOn(Switch::Formula)}, predictions_);
}

bool Panel::Predict(std::int32_t tenths, std::int32_t y) {
  if (tenths < 0 || tenths > 10 * kLastAxisSecond || y < 0 || y > CurrentGraph().yMax) return false;
  if (predictions_.size() >= static_cast<std::size_t>(kMostPredictions)) return false;
  const std::int32_t number = predictions_.empty() ? 1 : predictions_.back().number + 1;
  predictions_.push_back({number, tenths, y});
  return true;
}

bool Panel::ClickGraph(PanelPoint at) {
  const std::optional<GraphValue> value = ValueAt(CurrentGraph(), at);
  return value && Predict(value->tenths, value->y);
}

bool Panel::ClearPredictions() {
  if (predictions_.empty()) return false;
  predictions_.clear();
  return true;
}

}  // namespace record
