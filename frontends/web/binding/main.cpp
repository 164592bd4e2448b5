// The lesson in a browser: Form1 built and loaded, then the page's events processed for ever.
#include "frontends/web/binding/lesson_page.h"
#include "frontends/web/binding/record_page.h"
#include "frontends/web/binding/time_bar_page.h"
#include "frontends/web/binding/web_toolkit.h"
#include "window/form1.h"

#include <emscripten/emscripten.h>
#include <string>

#include "frontends/web/binding/panel_message.h"
#include "record/panel_layout.h"
#include "window/time_bar.h"

// The page asks, at each fit with the panel open, where the window, the panel and the strip go for a table of the
// shape the panel last sent it: the core's layout, by name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lesson_panel_layout(double width, double height, int large, int lines,
                                                                int horizontal, int tallRows) {
  static std::string message;
  message = binding::LayoutMessage(record::LayOut(width, height, large != 0, timebar::kRowDepth,
                                                  record::TableShape{lines, horizontal != 0, tallRows}));
  return message.c_str();
}

int main() {
  binding::WebToolkit toolkit;
  Form1 form(toolkit);
  binding::LessonPage page(form);
  binding::RecordPage record(form);  // follows every ride from the start, the panel open or not
  binding::TimeBarPage bar(form);
  page.SetOtherEvents([&record, &bar](std::int32_t kind, std::int32_t index, std::int32_t value) {
    if (!record.Dispatch(kind, index, value)) (void)bar.Dispatch(kind, index, value);
  });
  toolkit.Attach(page);
  toolkit.Attach(record);
  page.Open();
  for (;;) toolkit.ProcessPendingEventsOrWait();
}
