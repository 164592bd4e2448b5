// Colours and fonts of the layout, in Qt's terms.
#include "window/binding/look.h"

#include <QFontDatabase>
#include <QStringList>

#include "window/layout.h"

namespace binding {

// The lowest byte is red and the top byte is ignored: kLightOrange, 0x0080C0FF, becomes red 255,
// green 192, blue 128.
QColor ToQColor(toolkit::Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QFont LayoutFont(const toolkit::Font& font) {
  QFont f(QString::fromUtf8(layout::kFontFamily));
  f.setPointSizeF(font.points);
  f.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  return f;
}

void InstallFontSubstitutes() {
  QStringList substitutes{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
  // The database's families follow the two named faces because Qt tries substitutes in list order;
  // the contains test keeps a face that is already listed from being added twice.
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
    if (!substitutes.contains(family)) substitutes << family;
  }
  QFont::insertSubstitutions(QString::fromUtf8(layout::kFontFamily), substitutes);
}

}  // namespace binding
