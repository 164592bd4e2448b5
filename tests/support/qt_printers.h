// How test failures print Qt values.
#pragma once

#include <QColor>
#include <QPoint>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup in QColor's namespace; colours differing only
// in alpha print alike.
inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
