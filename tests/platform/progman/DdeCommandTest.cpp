#include "platform/progman/DdeCommand.h"

#include <gtest/gtest.h>

namespace {

using progman::DdeCommand;
using Parameters = std::vector<std::string>;

TEST(DdeCommand, QuotesOnlyWhatNeedsIt) {
  const struct {
    const char* parameter;
    const char* written;
  } cases[] = {
      {"Vexa", "Vexa"},
      {"", ""},
      {"Vexa Editor", "\"Vexa Editor\""},
      {"a,b", "\"a,b\""},
      {"Vexa (32-bit)", "\"Vexa (32-bit)\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"[x]", "\"[x]\""},
      {" lead", "\" lead\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(progman::QuoteDdeParameter(c.parameter), c.written) << c.parameter;
  EXPECT_EQ(progman::FormatDdeCommand("CreateGroup", {"X"}), "[CreateGroup(X)]");
}

TEST(DdeCommand, ParametersSurviveTheRoundTrip) {
  const Parameters parameters = {
      "'/opt/my apps/vexa32' -x", "Vexa (32-bit), \"new\"", "", "a)b]c[d(e", " padded ", "0"};
  std::vector<DdeCommand> commands;
  ASSERT_TRUE(
      progman::ParseDdeCommands(progman::FormatDdeCommand("AddItem", parameters), commands));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].name, "AddItem");
  EXPECT_EQ(commands[0].parameters, parameters);
}

TEST(DdeCommand, ParsesSeveralCommandsAndTrimsPlainParameters) {
  std::vector<DdeCommand> commands;
  ASSERT_TRUE(progman::ParseDdeCommands(
      " [CreateGroup( Vexa ,VEXA.GRP)]\r\n[ShowGroup]  [AddItem(a,,\"b\" )]", commands));
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].parameters, (Parameters{"Vexa", "VEXA.GRP"}));
  EXPECT_EQ(commands[1].name, "ShowGroup");
  EXPECT_TRUE(commands[1].parameters.empty());
  EXPECT_EQ(commands[2].parameters, (Parameters{"a", "", "b"}));
}

TEST(DdeCommand, RefusesMalformedStrings) {
  for (const char* text :
       {"", "   ", "CreateGroup(x)", "[CreateGroup(x)", "[CreateGroup(x]", "[(x)]",
        "[AddItem(\"open)]", "[AddItem(\"a\"b)]", "[AddItem(a\"b\")]", "[A(x)] junk"}) {
    std::vector<DdeCommand> commands;
    EXPECT_FALSE(progman::ParseDdeCommands(text, commands)) << text;
  }
}

}  // namespace
