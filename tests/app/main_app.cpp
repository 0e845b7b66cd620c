// Test main of the window tests: the program's application object instead of a plain one.
#include <gtest/gtest.h>

#include "app/aplikacia.h"
#include "common/pomocky.h"

int main(int argc, char** argv) {
  orbtest::pripravProstredie();
  ::testing::InitGoogleTest(&argc, argv);
  orb::OrbApplication app(argc, argv);
  // Closing every window in a test must not end anything.
  app.setQuitOnLastWindowClosed(false);
  // A failure report that no test expects fails the running test instead of opening a message box.
  orb::zobrazovacZlyhania() = [](const QString& text) { ADD_FAILURE() << "unexpected failure: " << text.toStdString(); };
  return RUN_ALL_TESTS();
}
