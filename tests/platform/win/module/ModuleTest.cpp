#include "platform/win/module/Module.h"

#include <gtest/gtest.h>

#include <string>

using namespace win;

TEST(GetModuleFileName, GivesTheProgramsFullPathOrCutsIt) {
  char buffer[4096];
  DWORD n = GetModuleFileName(nullptr, buffer, sizeof buffer);
  std::string path(buffer, n);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "platform_win_test");
  char small[5];
  EXPECT_EQ(GetModuleFileName(nullptr, small, sizeof small), 5u);
  EXPECT_EQ(std::string(small), path.substr(0, 4));
}
