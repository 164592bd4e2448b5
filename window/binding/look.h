// How the layout's colours and fonts become Qt's.
#pragma once

#include <QColor>
#include <QFont>

#include "window/controls.h"

namespace binding {

// &H00BBGGRR& as a Qt colour.
[[nodiscard]] QColor ToQColor(toolkit::Colour colour);

// The layout's family at the given size and weight; its substitutes are installed by InstallFontSubstitutes.
[[nodiscard]] QFont LayoutFont(const toolkit::Font& font);

// The layout asks for a Windows face; substitute the metric-compatible IPA P Gothic, then any Japanese font.
// Named explicitly: fontconfig's default Japanese sans on Debian is the monospaced IPA Gothic.
void InstallFontSubstitutes();

}  // namespace binding
