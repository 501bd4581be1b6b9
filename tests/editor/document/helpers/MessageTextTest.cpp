#include "editor/document/helpers/MessageText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win/resources/Resources.h"

namespace {

class MessageTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::ResourceScript script;
    std::string error;
    std::string longText(450, 'L');
    ASSERT_TRUE(script.Add("test",
                           "STRINGTABLE\n"
                           " 4131 \"Unexpected Vexa error at File: %s Line: %s\"\n"
                           " 2916 \"The document is read only\"\n"
                           " 10 \"" +
                               longText +
                               "\"\n"
                               " 11 \"%s and %d\"\n"
                               "END\n",
                           error))
        << error;
    win::InstallResources(std::move(script));
  }
  void TearDown() override { win::InstallResources({}); }
  MessageText text;
};

}  // namespace

TEST_F(MessageTextTest, LoadsAndFormatsIntoItsBuffer) {
  EXPECT_STREQ(text.Load(2916), "The document is read only");
  EXPECT_STREQ(text.Format(4131, "QXPKEY01", "129"),
               "Unexpected Vexa error at File: QXPKEY01 Line: 129");
  EXPECT_STREQ(text.FormatText("%d of %d", 3, 7), "3 of 7");
  EXPECT_STREQ(text.FormatText("%s at %u", DynString("QXPDYN01"), std::size_t(12)),
               "QXPDYN01 at 12");
  EXPECT_STREQ(text.Load(9999), "");
  // Each call reuses the one buffer: an earlier text is gone.
  const char* first = text.Load(2916);
  text.Load(4131);
  EXPECT_STREQ(first, "Unexpected Vexa error at File: %s Line: %s");
}

TEST_F(MessageTextTest, NeverGrowsPast400Characters) {
  EXPECT_EQ(std::string(text.Load(10)), std::string(400, 'L'));
  std::string argument(500, 'a');
  EXPECT_EQ(std::string(text.Format(11, argument, 5)), std::string(400, 'a'));
  EXPECT_EQ(std::string(text.FormatText("%s|%s|%s", argument, argument, argument)).size(), 400u);
}
