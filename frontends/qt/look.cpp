// Colours and fonts of the layout, in Qt's terms.
#include "frontends/qt/look.h"

#include <QStringList>

#include "window/layout.h"

namespace binding {

QColor ToQColor(toolkit::Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// The layout asks for a Windows face. Where it is missing, the metric-compatible IPA P Gothic stands
// in, then other proportional Japanese faces, then whatever Japanese face Qt's own fallback finds.
// Named explicitly: fontconfig's default Japanese sans on Debian is the monospaced IPA Gothic. Naming
// them in the font itself, rather than as substitutes of the missing face, spares fontconfig a search
// for look-alikes at start-up.
QFont LayoutFont(const toolkit::Font& font) {
  QFont f;
  f.setFamilies({QString::fromUtf8(layout::kFontFamily), QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                 QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"), QStringLiteral("VL PGothic"),
                 QStringLiteral("TakaoPGothic")});
  f.setPointSizeF(font.points);
  f.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  return f;
}

}  // namespace binding
