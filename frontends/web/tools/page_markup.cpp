// The page's calls (page_calls.h) made at build time: kept as the markup of the stage at rest (AtRestMarkup) in
// place of a page. Nothing waits at rest, so the calls that suspend the lesson must never come.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontends/web/tools/at_rest_markup.h"
#include "frontends/web/binding/page_calls.h"

namespace binding {

// Every page call below records into this one object, and main writes out the same one after
// page.Open() returns. It is built on the first call and lasts until the program exits, so what is
// recorded adds up over the whole run.
AtRestMarkup& Markup() {
  static AtRestMarkup markup;
  return markup;
}

}  // namespace binding

namespace {

using binding::Markup;

// Aborting, not returning, keeps the lesson from going on as if its wait had ended. No exception
// is thrown, so main's catch doesn't run, and a call that comes during page.Open() stops the build
// before the output file is opened.
[[noreturn]] void NotAtRest(const char* call) {
  std::fprintf(stderr, "the stage at rest: the lesson called %s, which only a running page answers\n", call);
  std::abort();
}

}  // namespace

extern "C" {
// Flags cross this C interface as ints and are turned into bools with != 0, so 2 or -1 counts as
// true just as 1 does.
void page_use_twice_pictures_above(double ratio) { Markup().UseTwicePicturesAbove(ratio); }
void page_add_image(int index, int picture, int width, int height) { Markup().AddImage(index, picture, width, height); }
void page_set_image(int index, int left, int top, int visible) { Markup().SetImage(index, left, top, visible != 0); }
void page_add_line(int index, std::uint32_t colour, int width) { Markup().AddLine(index, colour, width); }
void page_set_line(int index, double x1, double y1, double x2, double y2) { Markup().SetLine(index, x1, y1, x2, y2); }
// Of the ints here, back is handed on as a number, while the last four become bools.
void page_add_label(const char* id, int left, int top, int width, int height, const char* caption, int back,
                    std::uint32_t colour, double points, int bold, int autoSize, int border, int right) {
  Markup().AddLabel(id, left, top, width, height, caption, back, colour, points, bold != 0, autoSize != 0, border != 0,
                    right != 0);
}
void page_set_label(const char* id, const char* caption) { Markup().SetLabel(id, caption); }
void page_name_time_display(const char* id, const char* name) { Markup().NameTimeDisplay(id, name); }
void page_add_button(int index, const char* id, int left, int top, int width, int height, const char* caption,
                     std::uint32_t colour, double points, int bold) {
  Markup().AddButton(index, id, left, top, width, height, caption, colour, points, bold != 0);
}
void page_set_button(int index, const char* caption, int enabled, int visible) {
  Markup().SetButton(index, caption, enabled != 0, visible != 0);
}
void page_add_check(int index, const char* id, int left, int top, int width, int height, const char* caption,
                    std::uint32_t back, std::uint32_t fore, double points, int bold) {
  Markup().AddCheck(index, id, left, top, width, height, caption, back, fore, points, bold != 0);
}
void page_set_check(int index, int checked) { Markup().SetCheck(index, checked != 0); }
void page_add_text(int index, const char* id, int width, int maxLength, double points, int bold, const char* name) {
  Markup().AddText(index, id, width, maxLength, points, bold != 0, name);
}
void page_set_text(int index, int left, int top, int height, const char* text) {
  Markup().SetText(index, left, top, height, text);
}
// Copies at most size - 1 bytes: with size 4, the text "12345" arrives as "123". strncpy writes no
// terminator when it fills its count, so the last byte is set by hand. A size of 0 must leave
// first, since size - 1 would wrap round to a huge count.
void page_text_value(int index, char* buffer, std::size_t size) {
  if (size == 0) return;
  std::strncpy(buffer, Markup().TextValue(index).c_str(), size - 1);
  buffer[size - 1] = '\0';
}
void page_set_title(const char* title) { Markup().SetTitle(title); }
void page_closing_texts(const char*, const char*, const char*) {}  // the page's scripts keep them, not its markup
void page_describe(const char* description) { Markup().Describe(description); }
void page_announce(const char* words) { Markup().Announce(words); }
int page_focused_button() { return Markup().FocusedButton(); }
void page_focus_button(int index) { Markup().FocusButton(index); }
void page_focus_stage() { Markup().FocusStage(); }
// Returns at once instead of refusing, so the lesson may show itself while it loads.
void page_show() {}
void page_record_show(const char*) { NotAtRest("page_record_show"); }
// With both answers 0, a loop that takes events until none is left ends on its first pass.
int page_has_event() { return 0; }
// The event buffer is left unwritten, so a caller may read it only after a nonzero result.
int page_next_event(std::int32_t*) { return 0; }
void page_yield(int) { NotAtRest("page_yield"); }
void page_wait_event() { NotAtRest("page_wait_event"); }
void page_end() { NotAtRest("page_end"); }
}
