// The page's functions (library_page.js) as the C++ binding calls them. Places in window pixels.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
void page_use_twice_pictures_above(double devicePixelsPerPixel);
void page_add_image(int index, int picture, int width, int height);
void page_set_image(int index, int left, int top, int visible);
void page_add_line(int index, std::uint32_t colour, int width);
void page_set_line(int index, double x1, double y1, double x2, double y2);
void page_add_label(const char* id, int left, int top, int width, int height, const char* caption, int back,
                    std::uint32_t colour, double points, int bold, int autoSize, int border, int right);
void page_set_label(const char* id, const char* caption);
void page_name_time_display(const char* id, const char* name);
void page_add_button(int index, const char* id, int left, int top, int width, int height, const char* caption,
                     std::uint32_t colour, double points, int bold);
void page_set_button(int index, const char* caption, int enabled, int visible);
void page_add_check(int index, const char* id, int left, int top, int width, int height, const char* caption,
                    std::uint32_t back, std::uint32_t fore, double points, int bold);
void page_set_check(int index, int checked);
void page_add_text(int index, const char* id, int width, int maxLength, double points, int bold, const char* name);
void page_set_text(int index, int left, int top, int height, const char* text);
void page_text_value(int index, char* buffer, std::size_t size);
void page_set_title(const char* title);
// The texts of the page's last screen: after 終了, after a fault of the lesson's code, and its start-again control.
void page_closing_texts(const char* ended, const char* stopped, const char* startAgain);
void page_describe(const char* description);
void page_announce(const char* words);
int page_focused_button();  // index, -1 when the focus rests on the stage, -2 on another control
void page_focus_button(int index);
void page_focus_stage();
void page_show();
// The 表とグラフ panel's news: a JSON message (record_page.h).
void page_record_show(const char* message);
// The teacher's control strip: its name, its keys, and each control as the core has it (time_bar_page.h).
void page_bar_name(const char* name);
void page_bar_key(const char* key, int item, int typing);
void page_bar_set(int item, const char* caption, const char* name, const char* tip, int enabled, int checked,
                  int second);
int page_has_event();
int page_next_event(std::int32_t* out);  // kind, index, value; 0 when the queue is empty
// These three suspend the lesson (Asyncify) while the browser runs; page_yield for a timer of ms (0: a moment).
void page_yield(int ms);
void page_wait_event();
void page_end();
}
