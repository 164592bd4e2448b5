// The lesson in a browser: Form1 built and loaded, then the page's events processed for ever.
#include "frontends/web/binding/lesson_page.h"
#include "frontends/web/binding/record_page.h"
#include "frontends/web/binding/time_bar_page.h"
#include "frontends/web/binding/web_toolkit.h"
#include "window/form1.h"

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
