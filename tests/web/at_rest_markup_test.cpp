// The stage at rest as markup, natively: what the page's calls become, as the page's script adopts them, and the
// calls the markup cannot hold.
#include "frontends/web/tools/at_rest_markup.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "window/time_bar.h"

namespace {

std::string StripAttributes() {
  const std::string row = std::to_string(static_cast<int>(timebar::kRowDepth));
  const std::string column = std::to_string(static_cast<int>(timebar::kColumnDepth));
  return " data-strip-row=\"" + row + "\" data-strip-column=\"" + column + "\" style=\"--strip-row: " + row +
         "px; --strip-column: " + column + "px\"";
}

using binding::AtRestMarkup;
using binding::PictureSources;

const std::map<std::string, PictureSources> kPictures{{"background", {"data:b1", "data:b2"}},
                                                      {"hito0", {"data:h1", "data:h2"}}};

std::string Written(const AtRestMarkup& markup) { return markup.Write(kPictures, "the scene", 800, 479); }

void ExpectHas(const std::string& markup, const std::string& part) {
  EXPECT_NE(markup.find(part), std::string::npos) << "missing " << part << " in\n" << markup;
}

TEST(AtRestMarkup, PicturesCarryTheir2xSourceForDenseScreens) {
  AtRestMarkup markup;
  markup.AddImage(0, 0, 50, 64);
  markup.SetImage(0, 247, 300, true);
  const std::string written = Written(markup);
  ExpectHas(written, "<picture><source media=\"(min-resolution: 1.01dppx)\" srcset=\"data:b2 2x\"><img id=\"background\" "
                     "src=\"data:b1\"");
  ExpectHas(written, "srcset=\"data:h2 2x\"><img id=\"hito_0\" src=\"data:h1\" class=\"rider\"");
  ExpectHas(written, "data-picture=\"hito0\" style=\"width: 50px; height: 64px; left: 247px; top: 300px;\"></picture>");
}

TEST(AtRestMarkup, APictureWithoutSourcesStopsTheBuild) {
  AtRestMarkup markup;
  markup.AddImage(1, 3, 61, 64);
  EXPECT_THROW((void)Written(markup), std::runtime_error);
}

TEST(AtRestMarkup, TheLatestStateOfEachControlIsWritten) {
  AtRestMarkup markup;
  markup.AddButton(0, "Cmd", 8, 8, 121, 41, "start", 0x0080C0FF, 12, true);
  markup.SetButton(0, "again", false, true);
  markup.SetButton(0, "again & again", true, false);
  markup.AddCheck(6, "Check1", 280, 424, 113, 25, "numbers", 0x00808000, 0x00FFFFFF, 9, true);
  markup.SetCheck(6, true);
  markup.AddText(1, "Text1_1", 57, 32, 12, true, "height <cm>");
  markup.SetText(1, 336, 448, 25, "a \"b\"");
  markup.FocusButton(0);
  const std::string written = Written(markup);
  // Colours are &H00BBGGRR&; a later call replaces what an earlier one set, and a flag goes when it is off.
  ExpectHas(written, "<button type=\"button\" id=\"Cmd\" class=\"command\" hidden autofocus style=\"left: 8px; top: 8px; "
                     "width: 121px; height: 41px; font-size: 12pt; font-weight: 700; background-color: "
                     "rgb(255,192,128);\">again &amp; again</button>");
  ExpectHas(written, "<label class=\"check\" style=\"left: 280px; top: 424px; width: 113px; height: 25px; font-size: 9pt; "
                     "font-weight: 700; background-color: rgb(0,128,128); color: rgb(255,255,255);\"><input "
                     "type=\"checkbox\" id=\"Check1\" checked><span>numbers</span></label>");
  ExpectHas(written, "aria-label=\"height &lt;cm&gt;\" value=\"a &quot;b&quot;\" style=\"width: 57px; font-size: 12pt; "
                     "font-weight: 700; left: 336px; top: 448px; height: 25px;\">");
  EXPECT_EQ(markup.TextValue(1), "a \"b\"");
}

TEST(AtRestMarkup, LabelsTakeTheirBackAndSizeFromTheCall) {
  AtRestMarkup markup;
  markup.AddLabel("Label2", 328, 16, 57, 25, "time", 0, 0, 14.25, true, true, false, false);
  markup.AddLabel("Label3", 384, 8, 73, 33, "", 1, 0x00FFFF80, 20.25, true, false, true, true);
  markup.AddLabel("Label1", 464, 16, 20, 20, "s", 2, 0, 12, true, true, false, false);
  markup.AddLabel("Label4", 280, 448, 113, 25, "", 1, 0x00808000, 0, false, false, false, false);
  markup.SetLabel("Label2", "時 間");
  markup.NameTimeDisplay("Label3", "empty");
  const std::string written = Written(markup);
  ExpectHas(written, "<div id=\"Label2\" class=\"label\" style=\"left: 328px; top: 16px; font-size: 14.25pt; "
                     "font-weight: 700;\">時 間</div>");
  ExpectHas(written, "<div id=\"Label3\" class=\"label sunken\" role=\"timer\" aria-label=\"empty\" style=\"left: 384px; top: 8px; "
                     "width: 73px; height: 33px; background-color: rgb(128,255,255); text-align: right; font-size: "
                     "20.25pt; font-weight: 700;\"></div>");
  ExpectHas(written, "<div id=\"Label1\" class=\"label face\" style=\"left: 464px; top: 16px; font-size: 12pt;");
  ExpectHas(written, "<div id=\"Label4\" class=\"label\" style=\"left: 280px; top: 448px; width: 113px; height: 25px; "
                     "background-color: rgb(0,128,128);\"></div>");
}

TEST(AtRestMarkup, LinesShareOneSurfaceThatSaysWhereEachLies) {
  AtRestMarkup markup;
  markup.UseTwicePicturesAbove(1.5);
  markup.AddLine(3, 0x00FFFF00, 5);
  markup.AddLine(2, 0x0000FF00, 5);
  markup.SetLine(3, 648, 464, 704.5, 464);
  markup.SetLine(2, 0.25, 1, 2, 3);
  const std::string written = Written(markup);
  // The teacher's strip's room too, for the page's first fit: the core's, as it is.
  ExpectHas(written, "<main id=\"lesson\" tabindex=\"-1\" data-twice-above=\"1.5\"" + StripAttributes() + ">");
  ExpectHas(written, "<canvas id=\"lines\" class=\"lines\" width=\"800\" height=\"479\" data-lines=\"[{&quot;index&quot;:3,"
                     "&quot;colour&quot;:&quot;rgb(0,255,255)&quot;,&quot;width&quot;:5,&quot;x1&quot;:648,&quot;y1&quot;:"
                     "464,&quot;x2&quot;:704.5,&quot;y2&quot;:464},{&quot;index&quot;:2,&quot;colour&quot;:&quot;"
                     "rgb(0,255,0)&quot;,&quot;width&quot;:5,&quot;x1&quot;:0.25,");
}

TEST(AtRestMarkup, LinesApartInTheStackingAreRefused) {
  AtRestMarkup markup;
  markup.AddLine(1, 0, 5);
  markup.AddLabel("Label1", 0, 0, 1, 1, "", 0, 0, 0, false, false, false, false);
  EXPECT_THROW(markup.AddLine(2, 0, 5), std::runtime_error);
}

TEST(AtRestMarkup, TheStageIsHeadedByTheCaptionAndTheSceneDescribedAfterIt) {
  AtRestMarkup markup;
  markup.SetTitle("title & more");
  markup.Describe("the rider <at rest>");
  const std::string written = Written(markup);
  ExpectHas(written, "<main id=\"lesson\" tabindex=\"-1\" data-twice-above=\"0\"" + StripAttributes() +
                         ">\n<h1 id=\"lesson-title\" class=\"visually-hidden\">title &amp; more</h1>\n<div id=\"scene\"");
  ExpectHas(written, "<div id=\"scene\" role=\"img\" aria-label=\"the scene\" aria-describedby=\"scene-description\">");
  ExpectHas(written, "</main>\n<div id=\"scene-description\" hidden>the rider &lt;at rest&gt;</div>\n"
                     "<div id=\"scene-announcement\" class=\"visually-hidden\" aria-live=\"polite\" "
                     "aria-atomic=\"true\"></div>\n");
}

}  // namespace
