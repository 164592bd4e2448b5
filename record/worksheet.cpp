// The worksheet from the panel's texts and a graph with no point.
#include "record/worksheet.h"

#include "record/panel_texts.h"
#include "record/ride_record.h"
#include "record/table.h"

namespace record {

Worksheet WorksheetOf(Quantity q) {
  Worksheet w;
  w.title = TextOf(PanelText::WorksheetTitle);
  w.nameLine = TextOf(PanelText::WorksheetName);
  w.lengths = LengthsText();
  const std::string y = LetterOf(0);
  w.header = {std::string(TextOf(PanelText::TimeHeader)), Filled(PanelText::Column, {NameOf(q), y})};
  // Every second up to 10, then every fifth: what fits across a page at a size a pupil writes in.
  for (std::int32_t x = 0; x <= 10; ++x) w.xs.push_back(std::to_string(x));
  for (std::int32_t x = 15; x <= kLastSecond; x += 5) w.xs.push_back(std::to_string(x));
  w.firstY = std::to_string(Centimetres(q, 0));
  w.graph = GraphOf(RideRecord{}, {q}, {});
  w.graph.points.clear();
  w.graph.legend.clear();
  for (const PanelText question : {PanelText::Question1, PanelText::Question2, PanelText::Question3,
                                   PanelText::Question4, PanelText::Question5, PanelText::Question6}) {
    w.questions.push_back(Filled(question, {y, y}));
  }
  return w;
}

}  // namespace record
