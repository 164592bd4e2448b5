// Runs a test program of the binding inside one headless QApplication, set up as the lesson sets itself up.
#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>


int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  testing::InitGoogleTest(&argc, argv);
  // Death tests run in a fresh copy of this program, which builds its own QApplication.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  return RUN_ALL_TESTS();
}
