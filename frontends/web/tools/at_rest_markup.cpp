// Keeps the elements the page's calls describe and writes them as markup, each as the page's script would build it.
#include "frontends/web/tools/at_rest_markup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "window/time_bar.h"

namespace binding {

struct AtRestMarkup::Element {
  struct Line {
    int index;
    std::string colour;
    int width;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };

  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;  // in the order set; "" is written bare
  std::vector<std::pair<std::string, std::string>> style;       // in the order set
  std::string text;
  std::vector<Element> children;  // before the text
  std::string picture;            // an image's, written with its 2x source beside it
  std::vector<Line> lines;        // a canvas's

  void Set(const std::string& name, const std::string& value) { Put(attributes, name, value); }
  void SetStyle(const std::string& name, const std::string& value) { Put(style, name, value); }
  void Flag(const std::string& name, bool on) {
    std::erase_if(attributes, [&](const auto& a) { return a.first == name; });
    if (on) attributes.emplace_back(name, "");
  }

 private:
  static void Put(std::vector<std::pair<std::string, std::string>>& list, const std::string& name,
                  const std::string& value) {
    for (auto& [key, old] : list) {
      if (key == name) {
        old = value;
        return;
      }
    }
    list.emplace_back(name, value);
  }
};

namespace {

using Element = AtRestMarkup::Element;

std::string Escaped(const std::string& text, bool attribute) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"' && attribute) out += "&quot;";
    else out += c;
  }
  return out;
}

// The shortest form that reads back as the same number, as a script writes a number (places, sizes and points here
// need no exponent).
std::string Number(double value) {
  char buffer[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*f", 0, value);
    if (std::strtod(buffer, nullptr) == value) return buffer;
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    if (!std::strchr(buffer, 'e') && std::strtod(buffer, nullptr) == value) return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string Px(int value) { return std::to_string(value) + "px"; }

// &H00BBGGRR& as CSS.
std::string Rgb(std::uint32_t colour) {
  return "rgb(" + std::to_string(colour & 0xff) + "," + std::to_string((colour >> 8) & 0xff) + "," +
         std::to_string((colour >> 16) & 0xff) + ")";
}

void Place(Element& e, int left, int top) {
  e.SetStyle("left", Px(left));
  e.SetStyle("top", Px(top));
}

void PlaceAndSize(Element& e, int left, int top, int width, int height) {
  Place(e, left, top);
  e.SetStyle("width", Px(width));
  e.SetStyle("height", Px(height));
}

void SetFont(Element& e, double points, bool bold) {
  e.SetStyle("font-size", Number(points) + "pt");
  e.SetStyle("font-weight", bold ? "700" : "400");
}

std::string LinesJson(const std::vector<Element::Line>& lines) {
  std::string out = "[";
  for (const Element::Line& l : lines) {
    if (out.size() > 1) out += ",";
    out += "{\"index\":" + std::to_string(l.index) + ",\"colour\":\"" + l.colour + "\",\"width\":" +
           std::to_string(l.width) + ",\"x1\":" + Number(l.x1) + ",\"y1\":" + Number(l.y1) + ",\"x2\":" + Number(l.x2) +
           ",\"y2\":" + Number(l.y2) + "}";
  }
  return out + "]";
}

// A line at rest as a band of its colour, for the first paint, before the script draws the lines on their canvas:
// the band's edges in window pixels, which the styles put on the device pixels the canvas's rule takes. A band
// along the window's axes is a rectangle; a line of no length draws nothing.
std::string WriteRestLine(const Element::Line& l) {
  const double half = l.width / 2.0;
  double left = 0, top = 0, right = 0, bottom = 0;
  if (l.y1 == l.y2 && l.x1 != l.x2) {
    left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2), top = l.y1 - half, bottom = l.y1 + half;
  } else if (l.x1 == l.x2 && l.y1 != l.y2) {
    left = l.x1 - half, right = l.x1 + half, top = std::min(l.y1, l.y2), bottom = std::max(l.y1, l.y2);
  } else if (l.x1 == l.x2 && l.y1 == l.y2) {
    return {};
  } else {
    throw std::runtime_error("the line " + std::to_string(l.index) + " at rest is slanted: a band of markup cannot draw it");
  }
  return "<div class=\"rest-line\" style=\"--left: " + Number(left) + "; --top: " + Number(top) + "; --right: " +
         Number(right) + "; --bottom: " + Number(bottom) + "; background-color: " + l.colour + ";\"></div>";
}

const PictureSources& SourcesOf(const std::map<std::string, PictureSources>& pictures, const std::string& name) {
  const auto found = pictures.find(name);
  if (found == pictures.end()) throw std::runtime_error("no sources for the picture " + name);
  return found->second;
}

// An image with its sources: the 1x in its own src, the 2x in a picture element around it, where the media say.
std::string WriteImage(Element e, const std::map<std::string, PictureSources>& pictures, const std::string& twiceMedia);

std::string WriteElement(const Element& e, const std::map<std::string, PictureSources>& pictures,
                         const std::string& twiceMedia) {
  if (!e.picture.empty()) return WriteImage(e, pictures, twiceMedia);
  std::string out = "<" + e.tag;
  for (const auto& [name, value] : e.attributes) {
    out += " " + name;
    if (!value.empty()) out += "=\"" + Escaped(value, true) + "\"";
  }
  if (!e.style.empty()) {
    std::string style;
    for (const auto& [name, value] : e.style) style += (style.empty() ? "" : " ") + name + ": " + value + ";";
    out += " style=\"" + Escaped(style, true) + "\"";
  }
  out += ">";
  if (e.tag == "img" || e.tag == "input") return out;
  for (const Element& child : e.children) out += WriteElement(child, pictures, twiceMedia);
  return out + Escaped(e.text, false) + "</" + e.tag + ">";
}

std::string WriteImage(Element e, const std::map<std::string, PictureSources>& pictures, const std::string& twiceMedia) {
  const PictureSources& sources = SourcesOf(pictures, e.picture);
  e.picture.clear();
  // A picture hidden at rest holds its sources without loading them: a browser would load and decode them before
  // the first paint, which does not show them. The page gives them to it as it takes the stage over; until then its
  // source is the smallest picture there is (a transparent pixel), as an image must have one.
  const bool hidden = std::any_of(e.attributes.begin(), e.attributes.end(), [](const auto& a) { return a.first == "hidden"; });
  const std::string prefix = hidden ? "data-" : "";
  if (hidden) e.attributes.emplace(e.attributes.begin() + 1, "src", "data:image/gif;base64,R0lGODlhAQABAAAAACwAAAAAAQABAAACAkQBADs=");
  e.attributes.emplace(e.attributes.begin() + (hidden ? 2 : 1), prefix + "src", sources.once);
  // A plain srcset would not do: Chromium takes a denser source it holds already, and every data: URL counts as
  // held.
  return "<picture><source media=\"" + twiceMedia + "\" " + prefix + "srcset=\"" + sources.twice + " 2x\">" +
         WriteElement(e, pictures, twiceMedia) + "</picture>";
}

// Where the lesson shows the 2x pictures (a picture pixel over more than twiceAbove device pixels), as far as media
// queries can tell before any script: on a screen denser than that, and where the viewport is so large that the
// stage is enlarged past it beside the teacher's strip, whichever side the strip takes. The script corrects the
// choice where neither is certain.
std::string TwiceMedia(double twiceAbove, int width, int height) {
  const double wide = width * twiceAbove + timebar::kColumnDepth + 1, tall = height * twiceAbove + timebar::kRowDepth + 1;
  return "(min-resolution: " + Number(twiceAbove + 0.01) + "dppx), (min-width: " + Number(std::ceil(wide)) +
         "px) and (min-height: " + Number(std::ceil(tall)) + "px)";
}

}  // namespace

AtRestMarkup::AtRestMarkup() = default;
AtRestMarkup::~AtRestMarkup() = default;

Element& AtRestMarkup::Added(std::vector<std::unique_ptr<Element>>& into, std::string tag) {
  into.push_back(std::make_unique<Element>());
  into.back()->tag = std::move(tag);
  return *into.back();
}

void AtRestMarkup::UseTwicePicturesAbove(double devicePixelsPerPixel) { twiceAbove_ = devicePixelsPerPixel; }

void AtRestMarkup::AddImage(int index, int picture, int width, int height) {
  Element& img = Added(scene_, "img");
  img.Set("id", "hito_" + std::to_string(index));
  img.Set("class", "rider");
  img.Set("alt", "");
  img.Set("draggable", "false");
  img.Set("data-picture", "hito" + std::to_string(picture));
  img.picture = "hito" + std::to_string(picture);
  img.SetStyle("width", Px(width));
  img.SetStyle("height", Px(height));
  images_[index] = &img;
}

void AtRestMarkup::SetImage(int index, int left, int top, bool visible) {
  Element& img = *images_.at(index);
  Place(img, left, top);
  img.Flag("hidden", !visible);
}

void AtRestMarkup::AddLine(int index, std::uint32_t colour, int width) {
  if (!lines_) {
    Element& canvas = Added(scene_, "canvas");
    canvas.Set("id", "lines");
    canvas.Set("class", "lines");
    lines_ = &canvas;
  } else if (scene_.back().get() != lines_) {
    throw std::runtime_error("the lines do not follow one another in the stacking");
  }
  lines_->lines.push_back({index, Rgb(colour), width});
}

void AtRestMarkup::SetLine(int index, double x1, double y1, double x2, double y2) {
  for (Element::Line& line : lines_->lines) {
    if (line.index == index) {
      line.x1 = x1, line.y1 = y1, line.x2 = x2, line.y2 = y2;
      return;
    }
  }
  throw std::runtime_error("no line " + std::to_string(index));
}

void AtRestMarkup::AddLabel(const std::string& id, int left, int top, int width, int height, const std::string& caption,
                            int back, std::uint32_t colour, double points, bool bold, bool autoSize, bool border,
                            bool right) {
  Element& label = Added(scene_, "div");
  label.Set("id", id);
  label.Set("class", std::string("label") + (back == 2 ? " face" : "") + (border ? " sunken" : ""));
  if (autoSize) Place(label, left, top);
  else PlaceAndSize(label, left, top, width, height);
  if (back == 1) label.SetStyle("background-color", Rgb(colour));
  if (right) label.SetStyle("text-align", "right");
  if (points > 0) SetFont(label, points, bold);
  label.text = caption;
  labels_[id] = &label;
}

void AtRestMarkup::SetLabel(const std::string& id, const std::string& caption) { labels_.at(id)->text = caption; }

// A timer: a live region that is off, so that a frame is never announced.
void AtRestMarkup::NameTimeDisplay(const std::string& id, const std::string& name) {
  labels_.at(id)->Set("role", "timer");
  labels_.at(id)->Set("aria-label", name);
}

void AtRestMarkup::AddButton(int index, const std::string& id, int left, int top, int width, int height,
                             const std::string& caption, std::uint32_t colour, double points, bool bold) {
  Element& button = Added(stage_, "button");
  button.Set("type", "button");
  button.Set("id", id);
  button.Set("class", "command");
  PlaceAndSize(button, left, top, width, height);
  SetFont(button, points, bold);
  button.SetStyle("background-color", Rgb(colour));
  button.text = caption;
  buttons_[index] = &button;
}

void AtRestMarkup::SetButton(int index, const std::string& caption, bool enabled, bool visible) {
  Element& button = *buttons_.at(index);
  button.text = caption;
  button.Flag("disabled", !enabled);
  button.Flag("hidden", !visible);
}

void AtRestMarkup::AddCheck(int index, const std::string& id, int left, int top, int width, int height,
                            const std::string& caption, std::uint32_t back, std::uint32_t fore, double points,
                            bool bold) {
  Element& label = Added(stage_, "label");
  label.Set("class", "check");
  PlaceAndSize(label, left, top, width, height);
  SetFont(label, points, bold);
  label.SetStyle("background-color", Rgb(back));
  label.SetStyle("color", Rgb(fore));
  // The caption in a span after the box, both inside the label, which makes the caption part of the box's target.
  label.children.resize(2);
  Element& box = label.children[0];
  box.tag = "input";
  box.Set("type", "checkbox");
  box.Set("id", id);
  label.children[1].tag = "span";
  label.children[1].text = caption;
  checks_[index] = &box;
}

void AtRestMarkup::SetCheck(int index, bool checked) { checks_.at(index)->Flag("checked", checked); }

void AtRestMarkup::AddText(int index, const std::string& id, int width, int maxLength, double points, bool bold,
                           const std::string& name) {
  Element& input = Added(stage_, "input");
  input.Set("type", "text");
  input.Set("id", id);
  input.Set("class", "number");
  input.Set("maxlength", std::to_string(maxLength));  // typed or pasted: nothing reads it, so it need not grow
  input.Set("autocomplete", "off");
  input.Set("spellcheck", "false");
  input.Set("aria-label", name);
  input.SetStyle("width", Px(width));
  SetFont(input, points, bold);
  texts_[index] = &input;
}

void AtRestMarkup::SetText(int index, int left, int top, int height, const std::string& text) {
  Element& input = *texts_.at(index);
  Place(input, left, top);
  input.SetStyle("height", Px(height));
  input.Set("value", text);
}

std::string AtRestMarkup::TextValue(int index) const {
  for (const auto& [name, value] : texts_.at(index)->attributes) {
    if (name == "value") return value;
  }
  return {};
}

void AtRestMarkup::Describe(const std::string& description) { description_ = description; }

void AtRestMarkup::Announce(const std::string& words) { announcement_ = words; }

std::string AtRestMarkup::Write(const std::map<std::string, PictureSources>& pictures, const std::string& sceneName,
                                int width, int height) const {
  Element background;
  background.tag = "img";
  background.Set("id", "background");
  background.Set("alt", "");
  background.Set("draggable", "false");
  // Decoded as it is first painted: WebKit otherwise decodes a picture this large apart and paints the stage
  // without it until that is done.
  background.Set("decoding", "sync");
  background.Set("data-picture", "background");
  background.picture = "background";

  // The teacher's strip's room, for the page's first fit, before the lesson's code runs: for its script, and for
  // its styles, which fit the stage before any script.
  const std::string row = Number(timebar::kRowDepth), column = Number(timebar::kColumnDepth);
  std::string out = "<main id=\"lesson\" tabindex=\"-1\" data-twice-above=\"" + Number(twiceAbove_) +
                    "\" data-strip-row=\"" + row + "\" data-strip-column=\"" + column + "\" style=\"--strip-row: " +
                    row + "px; --strip-column: " + column + "px\">\n";
  // The window's caption, for screen readers only.
  out += "<h1 id=\"lesson-title\" class=\"visually-hidden\">" + Escaped(title_, false) + "</h1>\n";
  const std::string twiceMedia = TwiceMedia(twiceAbove_, width, height);
  out += "<div id=\"scene\" role=\"img\" aria-label=\"" + Escaped(sceneName, true) +
         "\" aria-describedby=\"scene-description\">\n" + WriteElement(background, pictures, twiceMedia);
  for (const auto& e : scene_) {
    if (e.get() != lines_) {
      out += WriteElement(*e, pictures, twiceMedia);
      continue;
    }
    // The lines' surface at the window's size, which the page's script draws from what it says of them once it
    // takes the stage over; until then the same lines as bands of markup in its place in the stacking.
    Element canvas = *e;
    canvas.Set("width", std::to_string(width));
    canvas.Set("height", std::to_string(height));
    canvas.Set("data-lines", LinesJson(e->lines));
    out += WriteElement(canvas, pictures, twiceMedia);
    for (const Element::Line& line : e->lines) out += WriteRestLine(line);
  }
  out += "</div>\n";
  for (const auto& e : stage_) {
    const bool focused = focusedButton_ >= 0 && buttons_.count(focusedButton_) && buttons_.at(focusedButton_) == e.get();
    if (!focused) {
      out += WriteElement(*e, pictures, twiceMedia);
      continue;
    }
    Element button = *e;
    button.Flag("autofocus", true);
    out += WriteElement(button, pictures, twiceMedia);
  }
  out += "</main>\n<div id=\"scene-description\" hidden>" + Escaped(description_, false) + "</div>\n";
  out += "<div id=\"scene-announcement\" class=\"visually-hidden\" aria-live=\"polite\" aria-atomic=\"true\">" +
         Escaped(announcement_, false) + "</div>\n";
  return out;
}

}  // namespace binding
