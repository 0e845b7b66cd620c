// Test main: Qt runs offscreen unless the environment says otherwise (test discovery runs the
// binary without the test's environment).
#include <QApplication>

#include <gtest/gtest.h>

#include "app/aplikacia.h"
#include "common/pomocky.h"

int main(int argc, char** argv) {
  orbtest::pripravProstredie();
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // A handler's failure that no test expects fails the running test instead of opening a
  // message box that would wait for a click.
  orb::zobrazovacZlyhania() = [](const QString& text) { ADD_FAILURE() << "unexpected failure: " << text.toStdString(); };
  return RUN_ALL_TESTS();
}
