// The stage at rest as markup, natively: what the page's calls become, as the page's script adopts them, and the
// calls the markup cannot hold.
#include "frontends/web/tools/at_rest_markup.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "window/time_bar.h"

namespace {

// Builds the strip part of the main tag. Each depth, cut to a whole number, is written twice: bare
// in a data attribute and with px in a custom property. The leading space lets callers append it
// straight after another attribute.
std::string StripAttributes() {
  const std::string row = std::to_string(static_cast<int>(timebar::kRowDepth));
  const std::string column = std::to_string(static_cast<int>(timebar::kColumnDepth));
  return " data-strip-row=\"" + row + "\" data-strip-column=\"" + column + "\" style=\"--strip-row: " + row +
         "px; --strip-column: " + column + "px\"";
}

using binding::AtRestMarkup;
using binding::PictureSources;

// The first source of a pair is expected in src, the second in srcset marked 2x. Only these two
// keys exist, which the missing-source test relies on.
const std::map<std::string, PictureSources> kPictures{{"background", {"data:b1", "data:b2"}},
                                                      {"hito0", {"data:h1", "data:h2"}}};

// The label and the 800 by 479 stage size given here come back in the expectations: the scene's
// aria-label, the canvas size and the media query limits.
std::string Written(const AtRestMarkup& markup) { return markup.Write(kPictures, "the scene", 800, 479); }

// A plain substring search that doesn't stop the test, so one run reports each missing part, with
// the whole markup printed for comparison.
void ExpectHas(const std::string& markup, const std::string& part) {
  EXPECT_NE(markup.find(part), std::string::npos) << "missing " << part << " in\n" << markup;
}

// Where the 2x pictures show before any script: denser than the lesson's threshold, or so large a viewport that the
// stage is enlarged past it whichever side the teacher's strip takes.
std::string TwiceMedia(const std::string& dppx, int aboveWidth, int aboveHeight) {
  // min-width and min-height include their own value, hence the 1 added to get strictly past the
  // limit. With strip depths of 104 and 48, a stage of 800 by 479 gives 905px and 528px. The comma
  // means "or": a dense screen is enough by itself, but a large viewport needs both sides.
  return "(min-resolution: " + dppx + "dppx), (min-width: " +
         std::to_string(aboveWidth + static_cast<int>(timebar::kColumnDepth) + 1) + "px) and (min-height: " +
         std::to_string(aboveHeight + static_cast<int>(timebar::kRowDepth) + 1) + "px)";
}

// The background and one rider, shown or hidden at rest, the 2x pictures above one device pixel per pixel.
std::string WrittenWithRider(bool shown) {
  AtRestMarkup markup;
  // A threshold of 1 appears in the media query as 1.01dppx, because min-resolution would
  // otherwise also match a screen at exactly 1.
  markup.UseTwicePicturesAbove(1);
  markup.AddImage(0, 0, 50, 64);
  markup.SetImage(0, 247, 300, shown);
  return Written(markup);
}

// The background is expected although no call adds it: Write takes it from its own entry in the
// pictures. The rider's style joins two calls, its size from AddImage and its position from
// SetImage.
TEST(AtRestMarkup, PicturesCarryTheir2xSourceForDenseScreens) {
  const std::string written = WrittenWithRider(true);
  ExpectHas(written, "<picture><source media=\"" + TwiceMedia("1.01", 800, 479) +
                         "\" srcset=\"data:b2 2x\"><img id=\"background\" src=\"data:b1\"");
  ExpectHas(written, "srcset=\"data:h2 2x\"><img id=\"hito_0\" src=\"data:h1\" class=\"rider\"");
  ExpectHas(written, "data-picture=\"hito0\" style=\"width: 50px; height: 64px; left: 247px; top: 300px;\"></picture>");
}

// A browser fetches what src and srcset name, even for a hidden picture, so the real sources are
// held in data-src and data-srcset and an inline image fills src.
TEST(AtRestMarkup, APictureHiddenAtRestHoldsItsSourcesWithoutLoadingThem) {
  const std::string written = WrittenWithRider(false);
  ExpectHas(written, "\" data-srcset=\"data:h2 2x\"><img id=\"hito_0\" src=\"data:image/gif;base64,"
                     "R0lGODlhAQABAAAAACwAAAAAAQABAAACAkQBADs=\" data-src=\"data:h1\" class=\"rider\"");
  // The space before the attribute name matters: without it the search would also match the tail
  // of data-src, which is meant to be there. The srcset search below depends on it in the same
  // way.
  EXPECT_EQ(written.find(" src=\"data:h"), std::string::npos) << written;
  EXPECT_EQ(written.find(" srcset=\"data:h"), std::string::npos) << written;
  // The shown background loads its own.
  ExpectHas(written, "\" srcset=\"data:b2 2x\"><img id=\"background\" src=\"data:b1\"");
}

// Neither 1 nor 3 leads to an entry in kPictures. AddImage accepts the picture all the same; the
// exception comes when the markup is written.
TEST(AtRestMarkup, APictureWithoutSourcesStopsTheBuild) {
  AtRestMarkup markup;
  markup.AddImage(1, 3, 61, 64);
  EXPECT_THROW((void)Written(markup), std::runtime_error);
}

TEST(AtRestMarkup, TheLatestStateOfEachControlIsWritten) {
  AtRestMarkup markup;
  markup.AddButton(0, "Cmd", 8, 8, 121, 41, "start", 0x0080C0FF, 12, true);
  // Disabled but visible here, then enabled but hidden in the next call. The expected tag has
  // hidden and no disabled, so the first call's flag must not linger.
  markup.SetButton(0, "again", false, true);
  markup.SetButton(0, "again & again", true, false);
  markup.AddCheck(6, "Check1", 280, 424, 113, 25, "numbers", 0x00808000, 0x00FFFFFF, 9, true);
  markup.SetCheck(6, true);
  markup.AddText(1, "Text1_1", 57, 32, 12, true, "height <cm>");
  // The height expected is this call's 25, while the width of 57 stays from AddText. The quotes in
  // the value check escaping inside an attribute.
  markup.SetText(1, 336, 448, 25, "a \"b\"");
  // Focus is kept as autofocus even though the button is hidden at this point.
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
  // Escaping belongs to the written markup only; the stored value is read back as it was set.
  EXPECT_EQ(markup.TextValue(1), "a \"b\"");
}

// The number after the caption picks the back: 0 writes no background, 1 writes the colour that
// follows, 2 adds the face class and leaves the colour out. Label2 and Label1 size themselves to
// their text, so no width or height is written. Label4's font size of 0 leaves font-size out
// altogether.
TEST(AtRestMarkup, LabelsTakeTheirBackAndSizeFromTheCall) {
  AtRestMarkup markup;
  markup.AddLabel("Label2", 328, 16, 57, 25, "time", 0, 0, 14.25, true, true, false, false);
  markup.AddLabel("Label3", 384, 8, 73, 33, "", 1, 0x00FFFF80, 20.25, true, false, true, true);
  markup.AddLabel("Label1", 464, 16, 20, 20, "s", 2, 0, 12, true, true, false, false);
  markup.AddLabel("Label4", 280, 448, 113, 25, "", 1, 0x00808000, 0, false, false, false, false);
  markup.SetLabel("Label2", "時 間");
  // The accessible name is separate from the caption: Label3 still has no text inside its element,
  // yet is announced as a timer called "empty".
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

// The lines travel as a JSON array in one attribute of the canvas, so its quotes are escaped. They
// keep the order in which they were added, 3 before 2, not the order of their indexes, and
// fractional coordinates are not rounded.
TEST(AtRestMarkup, LinesShareOneSurfaceThatSaysWhereEachLies) {
  AtRestMarkup markup;
  // The stage enlarged 1.5 times is 1200 by 718.5. The half pixel is taken up to 719, so with the
  // strip the query asks for at least 1305px by 768px.
  markup.UseTwicePicturesAbove(1.5);
  markup.AddLine(3, 0x00FFFF00, 5);
  markup.AddLine(2, 0x0000FF00, 5);
  markup.SetLine(3, 648, 464, 704.5, 464);
  markup.SetLine(2, 0.25, 1, 0.25, 3);
  const std::string written = Written(markup);
  // The threshold's own media: above 1.5 device pixels per window pixel, 1200 + 104 and 718.5 + 48 CSS pixels.
  ExpectHas(written, "<source media=\"" + TwiceMedia("1.51", 1200, 719) + "\"");
  // The teacher's strip's room too, for the page's first fit: the core's, as it is.
  ExpectHas(written, "<main id=\"lesson\" tabindex=\"-1\" data-twice-above=\"1.5\"" + StripAttributes() + ">");
  ExpectHas(written, "<canvas id=\"lines\" class=\"lines\" width=\"800\" height=\"479\" data-lines=\"[{&quot;index&quot;:3,"
                     "&quot;colour&quot;:&quot;rgb(0,255,255)&quot;,&quot;width&quot;:5,&quot;x1&quot;:648,&quot;y1&quot;:"
                     "464,&quot;x2&quot;:704.5,&quot;y2&quot;:464},{&quot;index&quot;:2,&quot;colour&quot;:&quot;"
                     "rgb(0,255,0)&quot;,&quot;width&quot;:5,&quot;x1&quot;:0.25,");
}

// Until the canvas is drawn, each line at rest is a band of its colour after it in the stacking, its edges in window
// pixels: a horizontal line's ends are its own and its width is split about it, a vertical line's likewise.
struct RestLineCase {
  const char* name;
  // In the order SetLine takes them. The start may lie right of or below the end, as the leftward
  // and upward rows try.
  double x1, y1, x2, y2;
  const char* band;  // nullptr: no band
};

class RestLines : public ::testing::TestWithParam<RestLineCase> {};

// Looks only at what follows the canvas. The line must have left its band directly after it, and
// the second closing div shows that nothing else comes after the band in the enclosing element.
TEST_P(RestLines, EachLineAtRestIsABandOfItsColour) {
  const RestLineCase& c = GetParam();
  AtRestMarkup markup;
  markup.AddLine(1, 0x00FF00FF, 5);
  markup.SetLine(1, c.x1, c.y1, c.x2, c.y2);
  const std::string written = Written(markup);
  const std::string canvasEnd = "]\"></canvas>";
  // Has to stop the test on failure: adding the length to npos would wrap round to a small offset,
  // and the checks below would search the wrong text.
  ASSERT_NE(written.find(canvasEnd), std::string::npos) << written;
  const std::string after = written.substr(written.find(canvasEnd) + canvasEnd.size());
  if (c.band == nullptr) {
    EXPECT_EQ(after.find("rest-line"), std::string::npos) << after;
  } else {
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(after.rfind(std::string("<div class=\"rest-line\" style=\"") + c.band +
                              " background-color: rgb(255,0,255);\"></div></div>",
                          0),
              0u)
        << after;
  }
}

// With a width of 5, half goes to each side: the horizontal line at 464 spans 461.5 to 466.5, and
// the vertical one at 100 spans 97.5 to 102.5. Along its length the smaller coordinate comes first
// whichever way it was drawn, so 704 to 648.5 gives left 648.5. A line of no length leaves no
// band.
INSTANTIATE_TEST_SUITE_P(
    Bands, RestLines,
    ::testing::Values(
        RestLineCase{"horizontal", 648, 464, 704, 464, "--left: 648; --top: 461.5; --right: 704; --bottom: 466.5;"},
        RestLineCase{"horizontal_drawn_leftwards", 704, 432, 648.5, 432,
                     "--left: 648.5; --top: 429.5; --right: 704; --bottom: 434.5;"},
        RestLineCase{"vertical_drawn_upwards", 100, 300, 100, 20.25,
                     "--left: 97.5; --top: 20.25; --right: 102.5; --bottom: 300;"},
        RestLineCase{"of_no_length", 10, 10, 10, 10, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A band has upright and level edges only, so it can't stand in for a line from 0,0 to 10,1. The
// refusal comes at writing, not at SetLine.
TEST(AtRestMarkup, ASlantedLineAtRestStopsTheBuild) {
  AtRestMarkup markup;
  markup.AddLine(1, 0, 5);
  markup.SetLine(1, 0, 0, 10, 1);
  EXPECT_THROW((void)Written(markup), std::runtime_error);
}

// One canvas holds all the lines and has a single place in the stacking, so a line added after the
// label could not lie above it. AddLine itself throws, before anything is written.
TEST(AtRestMarkup, LinesApartInTheStackingAreRefused) {
  AtRestMarkup markup;
  markup.AddLine(1, 0, 5);
  markup.AddLabel("Label1", 0, 0, 1, 1, "", 0, 0, 0, false, false, false, false);
  EXPECT_THROW(markup.AddLine(2, 0, 5), std::runtime_error);
}

// Without a call to UseTwicePicturesAbove the threshold is written as 0. The description sits
// outside main and hidden, since aria-describedby can still refer to a hidden element. The live
// region starts empty, because screen readers report changes to it rather than what it held at
// first.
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
