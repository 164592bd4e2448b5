// The calls the lesson's C++ binding makes into the page (page.js), as an emscripten JS library.
// The three that wait hand the thread to the browser through Asyncify and resume the lesson afterwards.
mergeInto(LibraryManager.library, {
  page_use_twice_pictures_above: function(ratio) { Page.useTwicePicturesAbove(ratio); },
  // The elements the lesson adds are in the markup already (at_rest_markup.cpp): the page takes them by their ids.
  page_add_image: function(index, picture, width, height) { Page.addImage(index); },
  page_set_image: function(index, left, top, visible) { Page.setImage(index, left, top, visible !== 0); },
  page_add_line: function(index, colour, width) { Page.addLine(index); },
  page_set_line: function(index, x1, y1, x2, y2) { Page.setLine(index, x1, y1, x2, y2); },
  page_add_label: function(id, left, top, width, height, caption, back, colour, points, bold, autoSize, border, right) {
    Page.addLabel(UTF8ToString(id));
  },
  page_set_label: function(id, caption) { Page.setLabel(UTF8ToString(id), UTF8ToString(caption)); },
  page_name_time_display: function(id, name) { Page.nameTimeDisplay(UTF8ToString(id), UTF8ToString(name)); },
  page_add_button: function(index, id, left, top, width, height, caption, colour, points, bold) {
    Page.addButton(index, UTF8ToString(id));
  },
  page_set_button: function(index, caption, enabled, visible) {
    Page.setButton(index, UTF8ToString(caption), enabled !== 0, visible !== 0);
  },
  page_add_check: function(index, id, left, top, width, height, caption, back, fore, points, bold) {
    Page.addCheck(index, UTF8ToString(id));
  },
  page_set_check: function(index, checked) { Page.setCheck(index, checked !== 0); },
  page_add_text: function(index, id, width, maxLength, points, bold, name) { Page.addText(index, UTF8ToString(id)); },
  page_set_text: function(index, left, top, height, text) { Page.setText(index, left, top, height, UTF8ToString(text)); },
  page_text_value: function(index, buffer, size) { stringToUTF8(Page.textValue(index), buffer, size); },
  page_set_title: function(title) { Page.setTitle(UTF8ToString(title)); },
  page_describe: function(description) { Page.describe(UTF8ToString(description)); },
  page_announce: function(words) { Page.announce(UTF8ToString(words)); },
  page_focused_button: function() { return Page.focusedButton(); },
  page_focus_button: function(index) { Page.focusButton(index); },
  page_focus_stage: function() { Page.focusStage(); },
  page_show: function() { Page.show(); },
  page_closing_texts: function(ended, stopped, startAgain) {
    Page.closingTexts(UTF8ToString(ended), UTF8ToString(stopped), UTF8ToString(startAgain));
  },
  page_record_show: function(message) { RecordPanel.show(UTF8ToString(message)); },
  // The strip's script joins the page with the lesson; the stage at rest is written without it.
  page_bar_name: function(name) { if (typeof TimeBar === 'object') TimeBar.name(UTF8ToString(name)); },
  page_bar_key: function(key, item, typing) {
    if (typeof TimeBar === 'object') TimeBar.key(UTF8ToString(key), item, typing !== 0);
  },
  page_bar_set: function(item, caption, name, tip, enabled, checked, second) {
    if (typeof TimeBar === 'object') {
      TimeBar.set(item, UTF8ToString(caption), UTF8ToString(name), UTF8ToString(tip), enabled !== 0, checked !== 0,
                  second);
    }
  },
  page_has_event: function() { return Page.hasEvent() ? 1 : 0; },
  page_next_event: function(out) {
    const e = Page.nextEvent();
    if (!e) return 0;
    HEAP32[out >> 2] = e.kind;
    HEAP32[(out >> 2) + 1] = e.index;
    HEAP32[(out >> 2) + 2] = e.value;
    return 1;
  },
  page_yield: function(ms) {
    return Asyncify.handleAsync(async () => {
      await yieldToBrowser(ms);
      await Page.afterYield();
    });
  },
  page_wait_event: function() { return Asyncify.handleAsync(() => Page.waitForEvent()); },
  page_end: function() { return Asyncify.handleAsync(() => Page.end()); },
});
