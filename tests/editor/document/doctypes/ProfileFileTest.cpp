#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/doctypes/ProfilePath.h"
#include "editor/document/doctypes/ProfileStatus.h"
#include "platform/win/resources/Resources.h"
#include "tests/platform/win/TempFolder.h"

namespace {

std::vector<std::string> reports;

void Collect(const char* text, int beepKind, int transient) {
  reports.push_back(std::string(text) + " / " + std::to_string(beepKind) + " / " +
                    std::to_string(transient));
}

class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::ResourceScript script;
    std::string error;
    ASSERT_TRUE(script.Add(
        "test",
        "STRINGTABLE\n"
        " 3115 \"Unexpected error creating the '%s' information file.\"\n"
        " 3116 \"The '%s' information file is of an unknown format or has been corrupted.\"\n"
        "END\n",
        error))
        << error;
    win::InstallResources(std::move(script));
    reports.clear();
    SetProfileReporter(Collect);
  }
  void TearDown() override {
    SetProfileReporter(nullptr);
    win::InstallResources({});
  }

  // A cpp type with rows in lists 1 and 3, given unsorted.
  static void FillCpp(DocumentType& type) {
    type.SetExtension("cpp");
    type.SetDescription("C++ source");
    type.escapeChar = '\\';
    type.keywordPrefix = '@';
    type.keywordPostfix = ':';
    type.SetKeywords({MakeKeyword("while"), MakeKeyword("Auto"), MakeKeyword("break")});
    type.KeywordListAt(2).Replace({MakeKeyword("zeta"), MakeKeyword("alpha")});
  }

  // The record of a 1.00 profile: no keyword prefix and postfix.
  static std::string Version100Record() {
    std::string record;
    auto text = [&record](const std::string& s, std::size_t width) {
      record += s;
      record.append(width - s.size(), '\0');
    };
    text("Pascal", 36);
    text("{", 3);
    text("pas", 4);
    text("}", 3);
    text(",;", 61);
    text("", 3);
    record += "'#\\";
    record += std::string("\x01\x00", 2);                    // case flag at offset 113
    record += std::string("\x01\x00\x05\x00", 4) + "begin";  // list 1: one row
    record.append(16, '\0');
    record.append(6, '\0');  // lists 2 to 4 empty
    return record;
  }

  static std::string Header(const char* version, const char* kind = "FILE_EXTENSION") {
    std::string header;
    auto field = [&header](const std::string& s, std::size_t width) {
      header += s;
      header.append(width - s.size(), '\0');
    };
    field("QXPRKMBWWEW", 15);
    field("Vexa for Windows", 25);
    field("Vexa Software Co", 25);
    field("(C) Copyright Vexa Software Co. 1995, 1996.", 50);
    field(version, 10);
    field(kind, 15);
    return header;
  }

  TempFolder temp_;
};

TEST_F(ProfileFileTest, SaveWritesTheLayoutSortedAndRoundTrips) {
  DocumentType type(false);
  FillCpp(type);
  const std::string path = ProfilePathIn(temp_.Path() + "/", type.Extension());
  EXPECT_EQ(path, temp_.Path() + "/VEXACPP.PRF");
  ASSERT_EQ(type.Save(path.c_str()), 1);

  const std::string bytes = TempFolder::Read(path);
  ASSERT_EQ(bytes.size(), 140u + 117u + (2 + 3 * 23) + 2 + (2 + 2 * 23) + 2);
  EXPECT_EQ(bytes.substr(115, 5), "01.01");
  const std::string record = bytes.substr(140);
  EXPECT_EQ(record.substr(0, 11), std::string("C++ source\0", 11));
  EXPECT_EQ(record.substr(36, 3), std::string("/*\0", 3));
  EXPECT_EQ(record.substr(39, 4), std::string("cpp\0", 4));
  EXPECT_EQ(record.substr(43, 3), std::string("*/\0", 3));
  EXPECT_EQ(record.substr(107, 3), std::string("//\0", 3));
  EXPECT_EQ(record.substr(110, 7), std::string("\"#\\@:\0\0", 7));
  // List 1, sorted case-sensitively: Auto, break, while; each row length then word.
  EXPECT_EQ(record.substr(117, 2), std::string("\x03\x00", 2));
  EXPECT_EQ(record.substr(119, 6), std::string("\x04\x00"
                                               "Auto",
                                               6));
  EXPECT_EQ(record.substr(119 + 23 + 2, 5), "break");
  EXPECT_EQ(record.substr(119 + 2 * 23 + 2, 5), "while");

  DocumentType loaded(false);
  ASSERT_EQ(loaded.Load(path.c_str()), 1);
  EXPECT_STREQ(loaded.Description(), "C++ source");
  EXPECT_EQ(loaded.keywordPostfix, ':');
  EXPECT_STREQ(loaded.KeywordListAt(2).At(0)->word, "alpha");
  EXPECT_STREQ(loaded.SpecialChars(), "[](){},;:.$&*+-=~!%<>^|?/#@:\"");
  const std::string again = temp_.File("again.prf");
  ASSERT_EQ(loaded.Save(again.c_str()), 1);
  EXPECT_EQ(TempFolder::Read(again), bytes);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ProfileFileTest, CaseBlindTypesSortWithoutRegardToCase) {
  DocumentType type(false);
  FillCpp(type);
  type.caseFlag = 1;
  type.SetKeywords({MakeKeyword("while"), MakeKeyword("Break"), MakeKeyword("auto")});
  ASSERT_EQ(type.Save(temp_.File("x.prf").c_str()), 1);
  EXPECT_STREQ(type.KeywordAt(0)->word, "auto");
  EXPECT_STREQ(type.KeywordAt(1)->word, "Break");
}

TEST_F(ProfileFileTest, Version100KeepsPrefixAndPostfix) {
  const std::string path = temp_.File("VEXAPAS.PRF");
  TempFolder::Write(path, Header("01.00") + Version100Record());
  DocumentType type(false);
  type.keywordPrefix = '@';
  type.keywordPostfix = ':';
  ASSERT_EQ(type.Load(path.c_str()), 1);
  EXPECT_STREQ(type.Description(), "Pascal");
  EXPECT_STREQ(type.CommentStart(), "{");
  EXPECT_EQ(type.escapeChar, '\\');
  EXPECT_EQ(type.caseFlag, 1);
  EXPECT_EQ(type.keywordPrefix, '@');
  EXPECT_EQ(type.keywordPostfix, ':');
  ASSERT_EQ(type.KeywordCount(), 1);
  EXPECT_STREQ(type.KeywordAt(0)->word, "begin");
}

TEST_F(ProfileFileTest, NewerVersionEmptiesOnlyTheKeywordLists) {
  const std::string path = temp_.File("VEXANEW.PRF");
  TempFolder::Write(path, Header("01.02") + std::string(200, 'x'));
  DocumentType type(true);
  type.SetDescription("kept");
  ASSERT_EQ(type.Load(path.c_str()), 1);
  EXPECT_STREQ(type.Description(), "kept");
  EXPECT_EQ(type.KeywordCount(), 0);
}

TEST_F(ProfileFileTest, RefusedFilesLeaveTheRecordAndReport) {
  const std::string record = Version100Record();
  const struct {
    const char* name;
    std::string bytes;
    const char* report;
  } cases[] = {
      {"missing.prf", "",
       "Unexpected error creating the '@/missing.prf' information file. / -1 / 0"},
      {"kind.prf", Header("01.00", "FILE_KEYMAP") + record,
       "The 'kind.prf' information file is of an unknown format or has been corrupted. / -1 / 0"},
      {"short.prf", Header("01.00") + record.substr(0, 120),
       "The 'short.prf' information file is of an unknown format or has been corrupted. / -1 / 0"},
      // A count far beyond the rows the file holds.
      {"count.prf",
       Header("01.00") + record.substr(0, 115) + std::string("\xFF\xFF", 2) + record.substr(117),
       "The 'count.prf' information file is of an unknown format or has been corrupted. / -1 / 0"},
  };
  for (const auto& c : cases) {
    reports.clear();
    const std::string path = temp_.File(c.name);
    if (!c.bytes.empty()) TempFolder::Write(path, c.bytes);
    DocumentType type(false);
    EXPECT_EQ(type.Load(path.c_str()), 0) << c.name;
    EXPECT_STREQ(type.Description(), "") << c.name;
    EXPECT_STREQ(type.CommentStart(), "/*") << c.name;
    std::string expected = c.report;
    if (const auto at = expected.find('@'); at != std::string::npos)
      expected.replace(at, 1, temp_.Path());
    EXPECT_EQ(reports, std::vector<std::string>{expected}) << c.name;
  }
}

TEST_F(ProfileFileTest, UnterminatedFieldsAndLongRowsAreCut) {
  std::string record = Version100Record();
  record.replace(0, 36, std::string(36, 'D'));         // description without its NUL
  record.replace(117, 2, std::string("\xF4\x01", 2));  // row length 500
  record.replace(119, 21, std::string(21, 'k'));       // word without its NUL
  const std::string path = temp_.File("bad.prf");
  TempFolder::Write(path, Header("01.00") + record);
  DocumentType type(false);
  ASSERT_EQ(type.Load(path.c_str()), 1);
  EXPECT_EQ(std::string(type.Description()), std::string(35, 'D'));
  ASSERT_EQ(type.KeywordCount(), 1);
  EXPECT_EQ(type.KeywordAt(0)->length, 20);
  EXPECT_EQ(std::string(type.KeywordAt(0)->word), std::string(20, 'k'));
}

// A row whose stored length is 0 while its word is not empty takes its
// length from the word, so the sorted list keeps finding every keyword,
// also after a save and a reload.
TEST_F(ProfileFileTest, RowLengthsComeFromTheirWords) {
  const char* const words[] = {"begin", "do", "end", "if", "then"};
  std::string record = Version100Record();
  std::string rows = std::string("\x05\x00", 2);
  for (const char* word : words) {
    const std::string text(word);
    rows +=
        text == "end" || text == "then" ? std::string("\x00\x00", 2) : std::string("\x01\x00", 2);
    rows += text + std::string(21 - text.size(), '\0');
  }
  record.replace(115, 2 + 23, rows);
  const std::string path = temp_.File("zero.prf");
  TempFolder::Write(path, Header("01.00") + record);
  for (int round = 0; round < 2; ++round) {
    DocumentType type(false);
    ASSERT_EQ(type.Load(path.c_str()), 1);
    ASSERT_EQ(type.KeywordCount(), 5);
    for (const char* word : words) {
      const KeywordEntry* found = type.KeywordListAt(0).Search(MakeKeyword(word), false);
      ASSERT_NE(found, nullptr) << word << " round " << round;
      EXPECT_EQ(std::string(found->word), word);
      EXPECT_EQ(found->length, std::strlen(word));
    }
    ASSERT_EQ(type.Save(path.c_str()), 1);
  }
}

TEST_F(ProfileFileTest, FailedSaveReportsAndKeepsNothingHalfWritten) {
  DocumentType type(false);
  const std::string path = temp_.File("no/such/folder/VEXAX.PRF");
  EXPECT_EQ(type.Save(path.c_str()), 0);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProfileFileTest, ProfilePathKeepsTheFolderAndFindsAnyCase) {
  const std::string folder = temp_.Path() + "/MixedCase/";
  std::filesystem::create_directories(folder);
  EXPECT_EQ(ProfilePathIn(folder, "html"), folder + "VEXAHTM.PRF");
  EXPECT_EQ(ProfilePathIn(folder, nullptr), folder + "VEXA.PRF");
  TempFolder::Write(folder + "vexacpp.prf", "");
  EXPECT_EQ(ProfilePathIn(folder, "Cpp"), folder + "vexacpp.prf");
}

}  // namespace
