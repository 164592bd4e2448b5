// The lesson's own texts; the fault's message names the start-again control by its caption.
#include "window/lesson_texts.h"

namespace lesson {

namespace {

constexpr const char* kStartAgain = "もう一度はじめる";

}  // namespace

std::string TextOf(LessonText id) {
  switch (id) {
    case LessonText::Ended:
      return "学習を終わりました。このページは閉じてかまいません。";
    case LessonText::Stopped:
      return std::string("教材が止まってしまいました。「") + kStartAgain + "」を押すと、はじめからやり直せます。";
    case LessonText::StartAgain:
      return kStartAgain;
    case LessonText::HowToPresent:
      return "F11 で全画面表示（プレゼンテーションモード）になり、F11 か Esc で元の大きさに戻ります。";
  }
  return {};
}

}  // namespace lesson
