// How the layout's colours and fonts become Qt's.
#pragma once

#include <QColor>
#include <QFont>

#include "toolkit/controls.h"

namespace binding {

// &H00BBGGRR& as a Qt colour.
[[nodiscard]] QColor ToQColor(toolkit::Colour colour);

// The layout's family at the given size and weight, with the faces that stand in where it is missing.
[[nodiscard]] QFont LayoutFont(const toolkit::Font& font);

}  // namespace binding
