// The lesson in a browser: Form1 built and loaded, then the page's events processed for ever.
#include "frontends/web/lesson_page.h"
#include "frontends/web/web_toolkit.h"
#include "window/form1.h"

int main() {
  binding::WebToolkit toolkit;
  Form1 form(toolkit);
  binding::LessonPage page(form);
  toolkit.Attach(page);
  page.Open();
  for (;;) toolkit.ProcessPendingEventsOrWait();
}
