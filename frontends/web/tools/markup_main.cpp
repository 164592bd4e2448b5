// Writes the stage at rest as markup, at build time: Form1 loaded and shown through the binding the page runs
// (LessonPage), its page calls kept (page_markup.cpp) and written out, for the page's script to adopt.
// Usage: escalator-lesson-markup PICTURES OUT, PICTURES holding a line "name 1x-URL 2x-URL" per picture.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "frontends/web/tools/at_rest_markup.h"
#include "frontends/web/binding/lesson_page.h"
#include "toolkit/pixels.h"
#include "toolkit/toolkit.h"
#include "window/form1.h"
#include "window/scene_description.h"

namespace {

// The lesson at rest asks nothing of its toolkit but a look at its events, of which there are none.
class AtRestToolkit final : public toolkit::Toolkit {
 public:
  void ProcessPendingEvents() override {}
  void ProcessPendingEventsOrWait() override { Refuse("waits for an event"); }
  [[noreturn]] void EndProgram() override { Refuse("ends"); }
  [[nodiscard]] std::uint32_t GetTickCount() override { return 0; }

 private:
  [[noreturn]] static void Refuse(const char* what) {
    std::fprintf(stderr, "the stage at rest: the lesson %s while it loads\n", what);
    std::exit(1);
  }
};

std::map<std::string, binding::PictureSources> ReadPictures(const char* path) {
  std::ifstream in(path);
  std::map<std::string, binding::PictureSources> pictures;
  std::string name, once, twice;
  while (in >> name >> once >> twice) pictures[name] = {once, twice};
  return pictures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURES OUT\n", argv[0]);
    return 2;
  }
  try {
    AtRestToolkit toolkit;
    Form1 form(toolkit);
    binding::LessonPage page(form);
    page.Open();
    const std::string markup =
        binding::Markup().Write(ReadPictures(argv[1]), scene::SceneName(), pixels::ToWholePixels(form.layout.ClientWidth),
                                pixels::ToWholePixels(form.layout.ClientHeight));
    std::ofstream(argv[2], std::ios::binary) << markup;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the stage at rest: %s\n", error.what());
    return 1;
  }
  return 0;
}
