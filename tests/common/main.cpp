// Test main: Qt runs offscreen unless the environment says otherwise (test discovery runs the
// binary without the test's environment).
#include <QApplication>

#include <gtest/gtest.h>

#include "common/pomocky.h"

int main(int argc, char** argv) {
  orbtest::pripravProstredie();
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
