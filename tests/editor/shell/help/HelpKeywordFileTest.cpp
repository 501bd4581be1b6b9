/*
 * Runs BuildHelpKeywordFile on help files made up in memory and checks the status it returns and
 * the index it writes. A test fills a HelpFileSpec, has WriteHelpFile turn it into bytes, stores
 * them in a scratch folder, builds out.qix there and reads it back as lines: a five-digit count,
 * the help file's path, the title if one was read, then the keywords. The damage tests use the
 * offsets WriteHelpFile reports in a HelpFileLayout to overwrite fields of a good image, so these
 * offsets must come from the same image that is patched.
 */
#include "editor/shell/help/HelpKeywordFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/editor/shell/help/HelpFileWriter.h"
#include "tests/support/ScratchDirectory.h"

namespace {

using helptest::HelpFileLayout;
using helptest::HelpFileSpec;
using helptest::Put16;
using helptest::Put32;

class HelpKeywordFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before the path is returned and a reader opens it.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  // A file that cannot be opened reads as an empty string, so Lines gives no lines for it and a
  // size check fails.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The index's lines without their CR LF (which every line must have).
  static std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    const std::string text = Read(path);
    // The position moves past each CR LF, so the last terminator adds no empty line: "a\r\nb\r\n"
    // gives two lines.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) {
        ADD_FAILURE() << "a line without CR LF";
        break;
      }
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // BuildHelpKeywordFile may rewrite the name it is given, as the first test shows with CLIB, so
  // it gets a local copy.
  int Build(const std::string& help) {
    std::string name = help;
    return BuildHelpKeywordFile(name, Path("out.qix"));
  }

  ScratchDirectory folder_;
};

TEST_F(HelpKeywordFileTest, WritesCountPathTitleAndKeywordsAcrossLeafPages) {
  HelpFileSpec spec;
  spec.title = "C Library";
  spec.indexPageFirst = true;
  for (int n = 0; n < 300; ++n) spec.keywords.push_back("keyword" + std::to_string(1000 + n));
  HelpFileLayout layout;
  Write("clib.hlp", helptest::WriteHelpFile(spec, &layout));
  // Guards the test itself: were the keywords to fit one leaf, the walk along the leaf chain would
  // go untested.
  ASSERT_GT(layout.keywordPageCount, 2);  // an index page and several leaves

  std::string name = Path("CLIB");  // no extension: .HLP, found whatever its case
  ASSERT_EQ(BuildHelpKeywordFile(name, Path("out.qix")), kHelpIndexBuilt);
  EXPECT_EQ(name, Path("CLIB.HLP"));
  const std::vector<std::string> lines = Lines(Path("out.qix"));
  // Three heading lines and 300 keywords, so keyword n stands at lines[3 + n] and the last one at
  // 302.
  ASSERT_EQ(lines.size(), 303u);
  EXPECT_EQ(lines[0], "00300");
  EXPECT_EQ(lines[1], Path("clib.hlp"));  // the path as it is, case kept
  EXPECT_EQ(lines[2], "C Library");
  EXPECT_EQ(lines[3], "keyword1000");
  EXPECT_EQ(lines[302], "keyword1299");
}

TEST_F(HelpKeywordFileTest, CountsPastOneThousandAndCutsLongKeywords) {
  HelpFileSpec spec;
  spec.keywordPageSize = 4096;
  spec.keywords.push_back(std::string(200, 'k'));
  for (int n = 1; n < 1300; ++n) spec.keywords.push_back("w" + std::to_string(n));
  Write("big.hlp", helptest::WriteHelpFile(spec));
  ASSERT_EQ(Build(Path("big.hlp")), kHelpIndexBuilt);
  const std::vector<std::string> lines = Lines(Path("out.qix"));
  ASSERT_EQ(lines.size(), 1303u);
  EXPECT_EQ(lines[0], "01300");
  // The 200-character keyword comes out as 179 characters, and the next line shows that reading
  // goes on at the right place after the cut.
  EXPECT_EQ(lines[3], std::string(179, 'k'));
  EXPECT_EQ(lines[4], "w1");
}

TEST_F(HelpKeywordFileTest, ReadsOldFilesAndEntriesOnLaterDirectoryPages) {
  HelpFileSpec spec;
  spec.systemMinor = 15;
  spec.oldNames = true;
  spec.title = "Old Help";
  spec.keywords = {"alpha", "beta"};
  spec.directoryFillers = 5;
  spec.directoryPerPage = 3;  // both files are on the second and third directory pages
  Write("old.hlp", helptest::WriteHelpFile(spec));
  ASSERT_EQ(Build(Path("old.hlp")), kHelpIndexBuilt);
  const std::vector<std::string> lines = Lines(Path("out.qix"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "Old Help");
  EXPECT_EQ(lines[4], "beta");
}

// Each damaged file is refused with its status and leaves no index behind (an older one of
// the same name goes too); none is read past its end or walked for ever.
TEST_F(HelpKeywordFileTest, RefusesMissingAndDamagedFiles) {
  HelpFileSpec spec;
  spec.keywords = {"one", "two", "three"};
  for (int n = 0; n < 400; ++n) spec.keywords.push_back("more" + std::to_string(n));
  HelpFileLayout at;
  const std::string good = helptest::WriteHelpFile(spec, &at);
  // The tree's own 38-byte header follows a 9-byte file header, and the pages follow that. In a
  // page, the entry count is at byte 2, the next page at byte 6 and the entries start at byte 8.
  const std::uint32_t kwHeader = at.keywordTree + 9;
  // The second leaf, the pages being 2048 bytes here. The cases below that make a cycle or cut the
  // file rely on this size.
  const std::uint32_t page1 = at.keywordPages + 2048;
  // One kind of damage: the function edits a copy of the good image in place, and the status is
  // what the build must then return.
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    int status;
  };
  const std::vector<Case> cases = {
      {"not a help file", [](std::string& b) { Put32(b, 0, 0x12345678); }, kHelpFormatUnknown},
      {"cut inside the header", [](std::string& b) { b.resize(10); }, kHelpFormatUnknown},
      {"no keyword B-tree",
       [](std::string& b) {
         HelpFileSpec none;
         none.withKeywords = false;
         b = helptest::WriteHelpFile(none);
       },
       kHelpKeywordsMissing},
      {"zero keyword pages", [&](std::string& b) { Put16(b, kwHeader + 30, 0); },
       kHelpFormatUnknown},
      {"used space below the header", [&](std::string& b) { Put32(b, at.keywordTree + 4, 10); },
       kHelpFormatUnknown},
      {"odd page size", [&](std::string& b) { Put32(b, at.keywordTree + 4, 38 + 3000 * 2); },
       kHelpFormatUnknown},
      {"leaf chain cycle", [&](std::string& b) { Put16(b, page1 + 6, 0); }, kHelpFormatUnknown},
      {"leaf chain to itself", [&](std::string& b) { Put16(b, page1 + 6, 1); }, kHelpFormatUnknown},
      {"next page beyond the tree", [&](std::string& b) { Put16(b, at.keywordPages + 6, 9); },
       kHelpFormatUnknown},
      {"wrapped entry count", [&](std::string& b) { Put16(b, at.keywordPages + 2, 0xFFFF); },
       kHelpFormatUnknown},
      {"keyword running past its page",
       [&](std::string& b) {
         // Fills the page from its first entry to its last byte, so no terminating zero is left
         // inside it.
         for (std::size_t i = at.keywordPages + 8; i < at.keywordPages + 2048; ++i) b[i] = 'x';
       },
       kHelpFormatUnknown},
      {"file cut inside the keyword pages", [&](std::string& b) { b.resize(page1 + 100); },
       kHelpFormatUnknown},
      {"directory beyond the file", [](std::string& b) { Put32(b, 4, 0x7FFFFFF0); },
       kHelpDirectoryDamaged},
      // With the keyword tree's entry renamed, the search runs on to the end of the chain.
      {"directory counts more entries than its pages hold",
       [&](std::string& b) {
         b[b.find("|KWBTREE") + 7] = 'X';
         // The entry count lies 34 bytes into the directory's tree header. A count this high
         // cannot be what stops the search; the pages have to.
         Put32(b, at.directory + 9 + 34, 70000);
       },
       kHelpDirectoryDamaged},
      {"directory chain cycle",
       [&](std::string& b) {
         b[b.find("|KWBTREE") + 7] = 'X';
         Put32(b, at.directory + 9 + 34, 70000);
         // Makes the first directory page name page 0, itself, as its successor.
         Put16(b, at.directory + 9 + 38 + 6, 0);
       },
       kHelpDirectoryDamaged},
      {"directory name without its end",
       [&](std::string& b) {
         for (std::size_t i = at.directory + 9 + 38 + 8; i < at.directory + 9 + 38 + 70; ++i)
           b[i] = 'N';
       },
       kHelpDirectoryDamaged},
      {"system file of another kind", [&](std::string& b) { Put16(b, at.system + 9, 0x0300); },
       kHelpFormatUnknown},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.damage(bytes);
    Write("bad.hlp", bytes);
    // Put back for each case, so that the missing file afterwards proves a removal and not just
    // that nothing was written.
    Write("out.qix", "an older index\r\n");
    EXPECT_EQ(Build(Path("bad.hlp")), c.status) << c.what;
    EXPECT_FALSE(std::filesystem::exists(Path("out.qix"))) << c.what;
  }
  EXPECT_EQ(Build(Path("absent.hlp")), kHelpFileUnopened);
  Write("good.hlp", good);
  std::string name = Path("good.hlp");
  // The help file is good and the output folder does not exist, so the status can come from the
  // output side alone.
  EXPECT_EQ(BuildHelpKeywordFile(name, Path("no-folder/out.qix")), kHelpIndexUnwritable);
}

TEST_F(HelpKeywordFileTest, SystemRecordsOfWrappingSizesEndTheTitleWalk) {
  HelpFileSpec spec;
  spec.keywords = {"kept"};
  HelpFileLayout at;
  std::string bytes = helptest::WriteHelpFile(spec, &at);
  // A walk that adds the 4 header bytes in 16 bits would step by 0 and stay on this record.
  Put16(bytes, at.titleRecord + 2, 0xFFFC);  // size + 4 is 0 in 16 bits
  Put32(bytes, at.system + 4, 0xFFFFFFF0);   // and the used space claims far more
  Write("wrap.hlp", bytes);
  ASSERT_EQ(Build(Path("wrap.hlp")), kHelpIndexBuilt);
  const std::vector<std::string> lines = Lines(Path("out.qix"));
  ASSERT_EQ(lines.size(), 3u);  // no title record read; the keyword still is
  EXPECT_EQ(lines[2], "kept");
}

}  // namespace
