// The panel's binding: events in, the core panel's table and draw list out as one JSON message per change.
#include "frontends/web/binding/record_page.h"

#include "frontends/web/binding/page_calls.h"
#include "frontends/web/binding/panel_message.h"

namespace binding {

RecordPage::RecordPage(Form1& form) : follower_(form, [this] { changed_ = true; }) {}

bool RecordPage::Dispatch(std::int32_t kind, std::int32_t index, std::int32_t value) {
  switch (kind) {
    case kOpen:
      open_ = value == 1;
      sent_ = false;  // a panel opened anew draws everything
      break;
    case kSwitch:
      if (index < 0 || !panel_.Set(static_cast<record::Switch>(index), value == 1)) return false;
      break;
    case kTexts:
      textsAsked_ = true;
      return true;
    case kPredict:
      (void)panel_.ClickGraph({index / kPlaceScale, value / kPlaceScale});
      break;
    case kEnter: {
      // The page keeps what was typed until it hears that the prediction was placed, and says why where not.
      const std::optional<std::string> refusal = panel_.RefusalOf(index, value);
      if (!refusal) (void)panel_.Predict(index, value);
      page_record_show(EntryMessage(refusal).c_str());
      if (refusal) return true;
      break;
    }
    case kClear:
      (void)panel_.ClearPredictions();
      break;
    case kReveal:
      (void)panel_.Reveal(index);
      break;
    case kGraphSize:
      if (!panel_.SetGraphSize(index / 100.0, value / 100.0)) return true;
      break;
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
  if (textsAsked_) {
    textsAsked_ = false;
    page_record_show(TextsMessage().c_str());
  }
  if (!open_ || !changed_) return;
  changed_ = false;
  // The worksheet follows the quantity shown, which changes only with the boxes.
  const std::vector<record::Quantity> series = follower_.Series();
  if (!sent_ || series != lastSeries_) {
    page_record_show(WorksheetMessage(record::WorksheetOf(series.front())).c_str());
    lastSeries_ = series;
  }
  record::TableGrid grid = panel_.CurrentGrid();
  const bool newTable = !sent_ || grid != lastGrid_;
  const record::Table table = newTable ? panel_.CurrentTable() : record::Table{};
  const std::vector<record::Table> printed = newTable ? panel_.PrintedTables() : std::vector<record::Table>{};
  const record::Graph graph = panel_.CurrentGraph();
  std::string graphMessage = GraphMessage(graph);
  const bool newGraph = !sent_ || graphMessage != lastGraph_;
  page_record_show(PanelMessage(newTable ? &grid : nullptr, &table, newGraph ? &graphMessage : nullptr, graph,
                                panel_.Switches(), &printed)
                       .c_str());
  if (newTable) lastGrid_ = std::move(grid);
  if (newGraph) lastGraph_ = std::move(graphMessage);
  sent_ = true;
}

}  // namespace binding
