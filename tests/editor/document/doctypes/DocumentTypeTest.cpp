#include "editor/document/doctypes/DocumentType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DocumentTypeTest, DefaultsWithoutBuiltInKeywords) {
  DocumentType type(false);
  EXPECT_STREQ(type.Description(), "");
  EXPECT_STREQ(type.Extension(), "*.T");
  EXPECT_STREQ(type.Delimiters(), "[](){},;:.$&*+-=~!%<>^|?/");
  EXPECT_STREQ(type.CommentStart(), "/*");
  EXPECT_STREQ(type.CommentEnd(), "*/");
  EXPECT_STREQ(type.LineComment(), "//");
  EXPECT_EQ(type.preprocessorChar, '#');
  EXPECT_EQ(type.quoteChar, '"');
  EXPECT_EQ(type.escapeChar, 0);
  EXPECT_EQ(type.keywordPrefix, 0);
  EXPECT_EQ(type.keywordPostfix, 0);
  EXPECT_EQ(type.caseFlag, 0);
  EXPECT_EQ(type.KeywordCount(), 0);
  EXPECT_EQ(type.Keywords(), nullptr);
  // The default prefix is none, so only the preprocessor character joins.
  EXPECT_STREQ(type.SpecialChars(), "[](){},;:.$&*+-=~!%<>^|?/#");
}

TEST(DocumentTypeTest, BuiltInListIsSortedAndShared) {
  DocumentType a(true);
  DocumentType b(true);
  ASSERT_EQ(a.KeywordCount(), 55);
  EXPECT_EQ(a.Keywords(), b.Keywords());
  EXPECT_STREQ(a.KeywordAt(0)->word, "asm");
  EXPECT_STREQ(a.KeywordAt(54)->word, "while");
  EXPECT_EQ(a.KeywordAt(54)->length, 5);
  EXPECT_EQ(a.KeywordAt(55), nullptr);
  EXPECT_EQ(a.KeywordAt(-1), nullptr);
  for (int i = 1; i < 55; ++i)
    EXPECT_LT(CompareKeyword(*a.KeywordAt(i - 1), *a.KeywordAt(i)), 0) << i;
  // Replacing one type's list leaves the shared rows to the other.
  a.SetKeywords({MakeKeyword("begin")});
  EXPECT_EQ(a.KeywordCount(), 1);
  EXPECT_STREQ(b.KeywordAt(3)->word, "case");
}

TEST(DocumentTypeTest, SettersCutAndTerminate) {
  DocumentType type(false);
  type.SetExtension("html");
  EXPECT_STREQ(type.Extension(), "htm");
  type.SetExtension(nullptr);
  EXPECT_STREQ(type.Extension(), "");
  type.SetDescription(std::string(50, 'd').c_str());
  EXPECT_EQ(std::string(type.Description()), std::string(35, 'd'));
  type.SetDelimiters(std::string(70, ',').c_str());
  EXPECT_EQ(std::string(type.Delimiters()).size(), 60u);
  type.SetCommentStart("(*x");
  EXPECT_STREQ(type.CommentStart(), "(*");
}

TEST(DocumentTypeTest, SpecialCharsStopAtTheFirstNone) {
  DocumentType type(false);
  type.SetDelimiters(",;");
  const struct {
    char pre, prefix, postfix, quote;
    const char* expected;
  } cases[] = {
      {'#', '@', ':', '\'', ",;#@:'"}, {'#', '@', 0, '\'', ",;#@"}, {0, '@', ':', '\'', ",;"}};
  for (const auto& c : cases) {
    type.preprocessorChar = c.pre;
    type.keywordPrefix = c.prefix;
    type.keywordPostfix = c.postfix;
    type.quoteChar = c.quote;
    type.JoinSpecialChars();
    EXPECT_STREQ(type.SpecialChars(), c.expected);
  }
}

TEST(DocumentTypeTest, WordBreaks) {
  DocumentType type(false);
  type.keywordPostfix = ':';
  for (char c : {':', '\t', ' ', '\0', '(', '/'}) EXPECT_EQ(type.IsWordBreak(c), 1) << int(c);
  for (char c : {'a', '_', '0', '#', '"'}) EXPECT_EQ(type.IsWordBreak(c), 0) << c;
}

TEST(DocumentTypeTest, KeywordComparisons) {
  const KeywordEntry prefix = [] {
    KeywordEntry key = MakeKeyword("double x");
    key.length = 0;
    return key;
  }();
  EXPECT_EQ(CompareKeyword(prefix, MakeKeyword("do")), 0);  // a row that begins the text
  EXPECT_NE(CompareKeyword(MakeKeyword("do"), MakeKeyword("double")), 0);
  EXPECT_LT(CompareKeyword(MakeKeyword("Do"), MakeKeyword("do")), 0);
  EXPECT_EQ(CompareKeywordNoCase(MakeKeyword("WHILE"), MakeKeyword("while")), 0);
  EXPECT_EQ(MakeKeyword(std::string(30, 'k').c_str()).length, 20);
}

}  // namespace
