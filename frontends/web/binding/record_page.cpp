// The panel's binding: events in, the record's table and graph out as one JSON message per change.
#include "frontends/web/binding/record_page.h"

#include "frontends/web/binding/page_calls.h"
#include "frontends/web/binding/panel_message.h"

namespace binding {

namespace {

bool SameTable(const record::Table& a, const record::Table& b) { return a.header == b.header && a.rows == b.rows; }

}  // namespace

RecordPage::RecordPage(Form1& form) : follower_(form, [this] { changed_ = true; }) {}

record::Graph RecordPage::CurrentGraph() const {
  return record::GraphOf(follower_.Record(), follower_.Series(), switches_);
}

bool RecordPage::Dispatch(std::int32_t kind, std::int32_t index, std::int32_t value) {
  switch (kind) {
    case kOpen:
      open_ = value == 1;
      sent_ = false;  // a panel opened anew draws everything
      break;
    case kSwitch:
      if (index == kLine) switches_.line = value == 1;
      if (index == kFormula) switches_.formula = value == 1;
      if (index == kRatio) ratio_ = value == 1;
      break;
    case kPredict: {
      const record::PanelPoint at{index / kPlaceScale, value / kPlaceScale};
      if (const std::optional<std::int32_t> cm = record::CentimetresAt(CurrentGraph(), at)) {
        (void)follower_.Record().Predict(*cm);
      }
      break;
    }
    default:
      return false;
  }
  changed_ = true;
  return true;
}

// Called before every yield and wait: during a continuous ride that is once a frame at most, so the page hears
// of every frame's moving point; the table and the rest of the graph go only when they change, and while the panel
// is closed nothing is built.
void RecordPage::BeforeBrowserRuns() {
  if (!open_ || !changed_) return;
  changed_ = false;
  record::Table table = record::TableOf(follower_.Record(), follower_.Series(), ratio_);
  const bool newTable = !sent_ || !SameTable(table, lastTable_);
  const record::Graph graph = CurrentGraph();
  std::string graphMessage = GraphMessage(graph);
  const bool newGraph = !sent_ || graphMessage != lastGraph_;
  page_record_show(
      PanelMessage(newTable ? &table : nullptr, newGraph ? &graphMessage : nullptr, graph, switches_, ratio_).c_str());
  if (newTable) lastTable_ = std::move(table);
  if (newGraph) lastGraph_ = std::move(graphMessage);
  sent_ = true;
}

}  // namespace binding
