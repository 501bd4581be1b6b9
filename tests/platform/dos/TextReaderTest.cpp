// The text-mode line reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/TextReader.h"
#include "tests/platform/dos/TempFolder.h"

namespace {

std::vector<std::string> ReadAll(const std::string& path) {
  dos::TextReader reader;
  std::vector<std::string> lines;
  if (!reader.Open(path)) return {"(not opened)"};
  for (std::string line; reader.ReadLine(line);) lines.push_back(line);
  return lines;
}

TEST(TextReader, DropsTheCrOfCrLfOnly) {
  TempFolder folder;
  const std::string path = folder.Write("t.txt", "one\r\ntwo\n\r\nlone\rcr\r\r\nlast");
  EXPECT_EQ(ReadAll(path),
            (std::vector<std::string>{"one\n", "two\n", "\n", "lone\rcr\r\n", "last"}));
  EXPECT_TRUE(ReadAll(folder.Write("empty.txt", "")).empty());
}

TEST(TextReader, ReadsLinesLongerThanItsBlockWhole) {
  TempFolder folder;
  // The second line's CR is the last byte of the first read, its LF the first of the next.
  const std::size_t firstRead = 1 << 17;
  const std::string first(1000, 'a');
  const std::string second(firstRead - 1001 - 1, 'b');
  const std::string third(200000, 'c');
  const std::string path =
      folder.Write("long.txt", first + "\n" + second + "\r\n" + third + "\r\nend\n");
  EXPECT_EQ(ReadAll(path),
            (std::vector<std::string>{first + "\n", second + "\n", third + "\n", "end\n"}));
}

TEST(TextReader, HandsOutViewsAndKeepsNulBytes) {
  TempFolder folder;
  const std::string path = folder.Write("nul.txt", std::string("a\0b\r\nc", 6));
  dos::TextReader reader;
  ASSERT_TRUE(reader.Open(path));
  std::string_view line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, std::string_view("a\0b\n", 4));
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "c");
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_FALSE(reader.Failed());
}

TEST(TextReader, HandsOutManyWholeLinesAtOnce) {
  TempFolder folder;
  std::string text, expected;
  for (int i = 0; i < 50000; ++i) {
    text += "line " + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
    expected += "line " + std::to_string(i) + "\n";
  }
  text += "tail";
  expected += "tail";
  dos::TextReader reader;
  ASSERT_TRUE(reader.Open(folder.Write("many.txt", text)));
  std::string joined;
  std::string_view lines;
  int reads = 0;
  while (reader.ReadLines(lines)) {
    ++reads;
    if (lines.back() != '\n') {
      EXPECT_EQ(lines, "tail") << "only the last read may end without LF";
    }
    joined += lines;
  }
  EXPECT_EQ(joined, expected);
  EXPECT_GT(reads, 2);
}

TEST(TextReader, RefusesMissingFilesAndFolders) {
  TempFolder folder;
  dos::TextReader reader;
  EXPECT_FALSE(reader.Open(folder.Slash() + "missing.txt"));
  EXPECT_FALSE(reader.Open(folder.Path().string()));
  EXPECT_FALSE(reader.IsOpen());
}

}  // namespace
