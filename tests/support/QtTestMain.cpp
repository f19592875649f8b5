#include <gtest/gtest.h>

#include "platform/Application.h"

// Widgets need an application object before the first test builds one.
int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
