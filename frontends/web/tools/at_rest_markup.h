// The stage at rest as markup: the elements that the page's calls (page_calls.h) describe, kept in their order and
// written as the HTML that the page's script then adopts, by id, as it stands.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace binding {

// A picture's sources as the page holds them: data: URLs of its 1x and its 2x.
struct PictureSources {
  std::string once, twice;
};

// What the page's script makes of each call, as markup. Places and sizes in window pixels.
class AtRestMarkup {
 public:
  AtRestMarkup();
  ~AtRestMarkup();
  AtRestMarkup(const AtRestMarkup&) = delete;
  AtRestMarkup& operator=(const AtRestMarkup&) = delete;

  void UseTwicePicturesAbove(double devicePixelsPerPixel);
  void SetTitle(const std::string& title) { title_ = title; }
  void AddImage(int index, int picture, int width, int height);
  void SetImage(int index, int left, int top, bool visible);
  void AddLine(int index, std::uint32_t colour, int width);
  void SetLine(int index, double x1, double y1, double x2, double y2);
  void AddLabel(const std::string& id, int left, int top, int width, int height, const std::string& caption, int back,
                std::uint32_t colour, double points, bool bold, bool autoSize, bool border, bool right);
  void SetLabel(const std::string& id, const std::string& caption);
  void NameTimeDisplay(const std::string& id, const std::string& name);
  void AddButton(int index, const std::string& id, int left, int top, int width, int height, const std::string& caption,
                 std::uint32_t colour, double points, bool bold);
  void SetButton(int index, const std::string& caption, bool enabled, bool visible);
  void AddCheck(int index, const std::string& id, int left, int top, int width, int height, const std::string& caption,
                std::uint32_t back, std::uint32_t fore, double points, bool bold);
  void SetCheck(int index, bool checked);
  void AddText(int index, const std::string& id, int width, int maxLength, double points, bool bold,
               const std::string& name);
  void SetText(int index, int left, int top, int height, const std::string& text);
  [[nodiscard]] std::string TextValue(int index) const;
  void Describe(const std::string& description);
  void Announce(const std::string& words);
  // -1 when the focus rests on the stage, as the page answers.
  [[nodiscard]] int FocusedButton() const { return focusedButton_; }
  void FocusButton(int index) { focusedButton_ = index; }
  void FocusStage() { focusedButton_ = -1; }

  // The stage (the window's size) headed by the window's caption, its scene named sceneName, with the background and whatever was added, then the
  // scene's description and live region. Throws std::runtime_error where a picture's sources are missing.
  [[nodiscard]] std::string Write(const std::map<std::string, PictureSources>& pictures, const std::string& sceneName,
                                  int width, int height) const;

  struct Element;

 private:
  Element& Added(std::vector<std::unique_ptr<Element>>& into, std::string tag);

  double twiceAbove_ = 0;
  std::vector<std::unique_ptr<Element>> scene_;  // the picture's own layer, back to front
  std::vector<std::unique_ptr<Element>> stage_;  // the windowed controls, in tab order
  std::map<int, Element*> images_, buttons_, checks_, texts_;
  std::map<std::string, Element*> labels_;
  Element* lines_ = nullptr;  // the canvas of the lines, which follow one another in the stacking
  std::string title_, description_, announcement_;
  int focusedButton_ = -1;
};

// The markup that the page's calls keep at build time (page_markup.cpp).
AtRestMarkup& Markup();

}  // namespace binding
