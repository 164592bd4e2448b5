// The windowed controls as laid out: places, texts, fonts, colours, tab order, stacking, start-up focus.
#include <QFontInfo>
#include <QFontMetrics>
#include <string>
#include <utility>
#include <vector>

#include "frontends/qt/look.h"
#include "tests/qt/window_fixture.h"

namespace {

using namespace testing_support;

// One expected row, paired with the live widget it describes. The tests compare `points` exactly,
// which works because 9, 12 and 20.25 all have exact binary values.
struct Windowed {
  const char* name;
  QWidget* widget;
  QRect pixels;
  QString text;
  qreal points;
  bool bold;
};

// Every font of the window: no italic, no underline, no strike-through.
void ExpectPlain(const QFont& font) {
  EXPECT_FALSE(font.italic());
  EXPECT_EQ(font.style(), QFont::StyleNormal);
  EXPECT_FALSE(font.underline());
  EXPECT_FALSE(font.strikeOut());
  EXPECT_FALSE(font.overline());
}

class Layout : public WindowFixture {
 protected:
  // The rectangles are in window pixels, and some neighbours share an edge on purpose: Check(0)
  // covers columns 8 to 64 and Check(1) starts at 64. The stacking test probes those shared
  // pixels, so a changed place here may need a changed point there.
  std::vector<Windowed> Rows() {
    return {
        {"Cmdスタート", W(form.Cmdスタート), {8, 8, 121, 41}, "スタート", 12, true},
        {"Cmd順次", W(form.Cmd順次), {8, 56, 121, 41}, "１秒毎スタート", 12, true},
        {"Cmd次", W(form.Cmd次), {8, 104, 57, 41}, "次", 12, true},
        {"Cmd終了", W(form.Cmd終了), {720, 432, 73, 41}, "終了", 12, true},
        {"Check(0)", W(form.Check[0]), {8, 424, 57, 49}, "W", 20.25, false},
        {"Check(1)", W(form.Check[1]), {64, 424, 73, 49}, "-W", 20.25, false},
        {"Check(2)", W(form.Check[2]), {152, 424, 57, 49}, "H", 20.25, false},
        {"Check(3)", W(form.Check[3]), {208, 424, 73, 49}, "-H", 20.25, false},
        {"Check(4)", W(form.Check[4]), {408, 424, 57, 49}, "L", 20.25, false},
        {"Check(5)", W(form.Check[5]), {464, 424, 73, 49}, "-L", 20.25, false},
        {"Check1", W(form.Check1), {280, 424, 113, 25}, "数値ＯＮ／ＯＦＦ", 9, true},
        {"Text1(0)", W(form.Text1[0]), {280, 448, 57, 25}, "数Ｈ", 12, true},
        {"Text1(1)", W(form.Text1[1]), {336, 448, 57, 25}, "数-Ｈ", 12, true},
    };
  }

  // Push buttons and check boxes both derive from QAbstractButton, so one cast serves both. Any
  // other kind of widget gives an empty string, which fails against every row, as none expects an
  // empty text.
  static QString TextOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
  }
};

TEST_F(Layout, WindowIsTheLessonAtItsFixedSize) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("２つの数量の関係の調べ方 (Rovanel)"));
  EXPECT_EQ(window.size(), QSize(800, 479));
  // With equal minimum and maximum sizes the window cannot be resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(Layout, EveryWindowedControlHasItsPlaceTextAndFont) {
  for (const Windowed& row : Rows()) {
    SCOPED_TRACE(row.name);
    QWidget* w = row.widget;
    EXPECT_EQ(w->geometry(), row.pixels);
    EXPECT_EQ(TextOf(w), row.text);
    EXPECT_EQ(w->font().pointSizeF(), row.points);
    EXPECT_EQ(w->font().weight(), row.bold ? QFont::Bold : QFont::Normal);
    // QWidget::font() reports the family asked for, not the face found, so this holds even where
    // that face is not installed. QFontInfo tells the face really used.
    EXPECT_EQ(w->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    ExpectPlain(w->font());
  }
}

// The labels are painted on the window's surface with the fonts of their layout, plain as well.
TEST_F(Layout, LabelFontsArePlain) {
  const std::pair<const char*, const toolkit::Label*> labels[] = {
      {"Label1", &form.Label1}, {"Label2", &form.Label2}, {"Label3", &form.Label3}};
  for (const auto& [name, label] : labels) {
    SCOPED_TRACE(name);
    // An ASSERT, as the font is dereferenced on the next line: a label without one must end the
    // test here.
    ASSERT_TRUE(label->layout.font);
    ExpectPlain(binding::LayoutFont(*label->layout.font));
  }
  ExpectPlain(binding::LayoutFont(form.layout.font));
}

// The layout's face is missing here; the proportional IPA face stands in, not the monospaced one.
TEST_F(Layout, FontsResolveToTheProportionalJapaneseFace) {
  const QFontInfo info(W(form.Cmd順次)->font());
  EXPECT_EQ(info.family(), QStringLiteral("IPAPGothic"));
  EXPECT_FALSE(info.fixedPitch());
}

TEST_F(Layout, EveryTextFitsItsControl) {
  for (const Windowed& row : Rows()) {
    SCOPED_TRACE(row.name);
    QWidget* w = row.widget;
    const QFontMetrics metrics(w->font());
    // For example, 次 is 57 px wide and leaves 51 px for its text, while the equally wide W check
    // box leaves 38.
    int room = w->width() - 6;  // the edges of a button or text box
    if (qobject_cast<QCheckBox*>(w)) room = w->width() - 19;  // the box and its gap
    EXPECT_LE(metrics.horizontalAdvance(row.text), room);
    EXPECT_LE(metrics.height(), w->height());
  }
  // Rows() holds only the opening captions; these two appear after a ride. Both start buttons are
  // 121 px wide with the same 12 point bold font, so measuring with one of them covers both.
  for (const char* caption : {"もう１度", "１秒毎　もう１度"}) {
    EXPECT_LE(QFontMetrics(W(form.Cmd順次)->font()).horizontalAdvance(QString::fromUtf8(caption)), 121 - 6);
  }
}

TEST_F(Layout, CheckBoxesAreTealWithWhiteCaptions) {
  for (QCheckBox* box : {W(form.Check[0]), W(form.Check[5]), W(form.Check1)}) {
    EXPECT_EQ(box->palette().color(box->backgroundRole()), QColor(0, 128, 128));
    EXPECT_EQ(box->palette().color(box->foregroundRole()), QColor(255, 255, 255));
    // Qt fills a child's background from its palette only when this is set; the right palette
    // colour alone would not show.
    EXPECT_TRUE(box->autoFillBackground());
  }
}

TEST_F(Layout, TabOrderFollowsTheTabIndices) {
  const std::vector<QWidget*> expected{W(form.Cmdスタート), W(form.Cmd終了),  W(form.Check[2]), W(form.Check[3]),
                                       W(form.Cmd順次),     W(form.Cmd次),    W(form.Check[0]), W(form.Check[1]),
                                       W(form.Check[4]),    W(form.Check[5]), W(form.Check1),   W(form.Text1[0]),
                                       W(form.Text1[1])};
  // Compares neighbours, so 13 controls give 12 checks; the step from the last back to the first
  // is not checked. The hidden 次 keeps its place in the chain.
  for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
    EXPECT_EQ(expected[i]->nextInFocusChain(), expected[i + 1]) << "after position " << i;
  }
}

// childAt gives the topmost visible child at a point. Text1(0) spans columns 280 to 336 and
// Text1(1) starts at 336, so both hold x = 336 and only the stacking decides.
TEST_F(Layout, HigherTabIndexLiesInFrontWhereNeighboursOverlap) {
  EXPECT_EQ(window.childAt(336, 460), W(form.Text1[1]));  // the shared pixel column
  EXPECT_EQ(window.childAt(300, 448), W(form.Text1[0]));  // the row shared with Check1
  EXPECT_EQ(window.childAt(64, 440), W(form.Check[1]));
}

TEST_F(Layout, OpensAtRestWithTheFirstButtonFocused) {
  EXPECT_TRUE(W(form.Cmd次)->isHidden());
  // focusWidget() is the window's own record of its focused child, so it does not depend on the
  // window being active.
  EXPECT_EQ(window.focusWidget(), W(form.Cmdスタート));
  EXPECT_FALSE(W(form.Check[0])->isChecked());
  // The alignment is a set of flags; masking it leaves the vertical part free.
  EXPECT_TRUE(W(form.Text1[0])->alignment() & Qt::AlignHCenter);
  EXPECT_FALSE(W(form.Text1[0])->isReadOnly());
}

}  // namespace
