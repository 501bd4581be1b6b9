/*
 * Checks the two lookups from ids to help contexts with fixed pairs: commands with a topic of
 * their own, commands that share one, and ids without a topic, which give 0.
 */
#include "editor/shell/frame/HelpContexts.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpContextsTest, CommandsAndDialogsFindTheirTopics) {
  const struct {
    int id;
    std::uint32_t context;
  } commands[] = {{1001, 61481}, {1006, 61486}, {1014, 61489}, {1015, 61489}, {1022, 61489},
                  {1013, 57348}, {1355, 57348}, {1093, 50177}, {1500, 61449}, {1509, 61449},
                  {1510, 0},     {1095, 0},     {1251, 64527}, {1073, 56323}};
  // The id is streamed so that a failure names its table row.
  for (const auto& c : commands) EXPECT_EQ(HelpContextForCommand(c.id), c.context) << c.id;
  EXPECT_EQ(HelpContextForDialog(50), 53249u);
  EXPECT_EQ(HelpContextForDialog(86), 53296u);
  EXPECT_EQ(HelpContextForDialog(80), 0u);  // Quick Help: the index
}

}  // namespace
