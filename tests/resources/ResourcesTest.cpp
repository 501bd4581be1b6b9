#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/win/resources/Resources.h"
#include "resources/EmbeddedScripts.h"
#include "resources/ProgramResources.h"

// Every script the build embeds must parse, program by program, so a slip in one is
// caught here rather than at a program's start.
TEST(ProgramResources, EveryEmbeddedScriptInstalls) {
  std::set<std::string> programs;
  for (const resources::EmbeddedScript& script : resources::EmbeddedScripts())
    programs.insert(script.program);
  EXPECT_TRUE(programs.count("vexa32"));
  for (const std::string& program : programs) {
    std::string error;
    EXPECT_TRUE(resources::InstallProgramResources(program, error)) << error;
  }
  std::string error;
  ASSERT_TRUE(resources::InstallProgramResources("vexa32", error));
  char text[128];
  win::LoadString(nullptr, 4131, text, sizeof text);
  EXPECT_STREQ(text, "Unexpected Vexa error at File: %s Line: %s");
}
