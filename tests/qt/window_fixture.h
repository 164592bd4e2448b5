// The lesson window opened headless over a scripted toolkit, as the program opens it.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"
#include "tests/support/scripted_toolkit.h"
#include "frontends/qt/lesson_window.h"

namespace testing_support {

// Builds the form on the toolkit and the window on both, then opens and activates it and drains
// the event queue once, so a test body starts with pending events handled. W turns a form's
// control into the Qt widget bound to it, and Grab takes the window's pixels, which Near can
// compare.
class WindowFixture : public testing::Test {
 protected:
  WindowFixture() {
    window.Open();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
  }

  // One fixed pixel format, whatever format the grab comes in.
  QImage Grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QPushButton* W(const toolkit::CommandButton& b) const { return window.WidgetOf(b); }
  QCheckBox* W(const toolkit::CheckBox& b) const { return window.WidgetOf(b); }
  QLineEdit* W(const toolkit::TextBox& b) const { return window.WidgetOf(b); }

  // Declared first because the form and window are built from it; members are destroyed in
  // reverse, so it outlives both.
  ScriptedToolkit toolkit;
  Form1 form{toolkit};
  binding::LessonWindow window{form, toolkit};
};

// Within the tolerance of a decoded JPEG.
inline bool Near(QRgb a, QRgb b, int tolerance = 24) {
  // Each channel is judged alone and the bound is inclusive: at 24, a red of 100 matches 124 but
  // not 125. Alpha is not compared.
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace testing_support
