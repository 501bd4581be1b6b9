#include "editor/document/files/LineReader.h"

#include "tests/editor/document/files/TempFolder.h"

#include <unistd.h>

#include <vector>

namespace {

struct Reading {
  std::vector<std::string> lines;
  bool nulsReplaced = false;
};

// Every line of a file of the given bytes, read with the given terminators.
Reading ReadAll(const std::string& bytes, char first, char second, int size = 1024) {
  TempFolder temp;
  LineReader reader(temp.Write("f", bytes));
  Reading result;
  EXPECT_EQ(reader.Open("rb"), 1);
  std::vector<char> buffer(size);
  for (int n; (n = reader.ReadLine(buffer.data(), size, first, second)) >= 0;) {
    EXPECT_EQ(buffer[n], '\0');
    result.lines.emplace_back(buffer.data(), n);
  }
  EXPECT_EQ(reader.LastLength(), -1);
  EXPECT_EQ(reader.ReadLine(buffer.data(), size, first, second), -1);  // stays at the end
  result.nulsReplaced = reader.NulsReplaced();
  return result;
}

using Lines = std::vector<std::string>;

TEST(LineReaderTest, LineEnds) {
  struct Case {
    const char* name;
    std::string bytes;
    char first;
    char second;
    Lines expected;
  };
  const Case cases[] = {
      {"crlf", "ab\r\ncd\r\n", '\r', '\n', {"ab", "cd"}},
      {"crlf, last line open", "ab\r\ncd", '\r', '\n', {"ab", "cd"}},
      {"crlf keeps a lone LF", "a\nb\r\nc", '\r', '\n', {"a\nb", "c"}},
      // A lone CR must not swallow the lines after it.
      {"crlf keeps a lone CR", "a\rb\r\nc\r\nd", '\r', '\n', {"a\rb", "c", "d"}},
      {"crlf, CR at the end", "a\r\nb\r", '\r', '\n', {"a", "b\r"}},
      {"lf drops the CR", "ab\r\ncd\nef", '\n', 0, {"ab", "cd", "ef"}},
      {"lf, empty lines", "\n\nx\n", '\n', 0, {"", "", "x"}},
      {"empty file", "", '\n', 0, {}},
      // Ctrl-Z ends nothing in the middle, and stays as the last character.
      {"ctrl-z inside",
       "a\x1a"
       "b\nc\n",
       '\n',
       0,
       {"a\x1a"
        "b",
        "c"}},
      {"ctrl-z last", "a\nb\x1a", '\n', 0, {"a", "b\x1a"}},
      {"ctrl-z own line", "a\r\n\x1a", '\r', '\n', {"a", "\x1a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadAll(c.bytes, c.first, c.second).lines, c.expected);
  }
}

TEST(LineReaderTest, NulsBecomeBlanks) {
  const Reading nuls = ReadAll(std::string("a\0b\n\0", 5), '\n', 0);
  EXPECT_EQ(nuls.lines, (Lines{"a b", " "}));
  EXPECT_TRUE(nuls.nulsReplaced);
  EXPECT_FALSE(ReadAll("ab\n", '\n', 0).nulsReplaced);
}

TEST(LineReaderTest, LongLinesComeInPiecesWithNothingLost) {
  const Reading cut = ReadAll(std::string(3000, 'x') + "\nend\n", '\n', 0, 1024);
  ASSERT_EQ(cut.lines.size(), 4u);
  EXPECT_EQ(cut.lines[0].size(), 1023u);
  EXPECT_EQ(cut.lines[1].size(), 1023u);
  EXPECT_EQ(cut.lines[2].size(), 954u);
  EXPECT_EQ(cut.lines[3], "end");
}

// Lines that cross the 8192-byte blocks come out whole, whatever the
// terminators and wherever the block boundary falls inside them.
TEST(LineReaderTest, BlockBoundaries) {
  for (const std::string end : {"\r\n", "\n"}) {
    for (int shift = -6; shift <= 6; ++shift) {
      SCOPED_TRACE(testing::Message() << "shift " << shift << " lf " << (end == "\n"));
      const int firstLength = LineReader::kBlockSize - 50 + shift;
      std::string bytes;
      Lines expected;
      for (int i = 0; i < 40; ++i) {
        const std::string line(i == 0 ? firstLength : 1 + i % 7, static_cast<char>('a' + i % 26));
        bytes += line + end;
        expected.push_back(line);
      }
      const char first = end == "\n" ? '\n' : '\r';
      const char second = end == "\n" ? 0 : '\n';
      EXPECT_EQ(ReadAll(bytes, first, second, 20000).lines, expected);
    }
  }
}

// A line filling a whole block ends there; its terminator may sit just past it.
TEST(LineReaderTest, TerminatorSplitAfterAFullBlock) {
  const int full = LineReader::kBlockSize - 1;  // the CR is the block's last byte
  const std::string line(full, 'q');
  EXPECT_EQ(ReadAll(line + "\r\nnext", '\r', '\n', 20000).lines, (Lines{line, "next"}));
  EXPECT_EQ(ReadAll(line + "\r\nnext", '\n', 0, 20000).lines, (Lines{line, "next"}));
  EXPECT_EQ(ReadAll(line + "\rXnext", '\r', '\n', 20000).lines, (Lines{line + "\r", "Xnext"}));
  const std::string longer(LineReader::kBlockSize + 10, 'r');
  EXPECT_EQ(
      ReadAll(longer + "\n", '\n', 0, 20000).lines,
      (Lines{longer.substr(0, LineReader::kBlockSize), longer.substr(LineReader::kBlockSize)}));
}

// A pipe (a file named as /dev/fd/N) cannot seek: lines across the blocks must
// still come out whole.
TEST(LineReaderTest, ReadsAPipeLikeAFile) {
  std::string bytes;
  Lines expected;
  for (int i = 0; bytes.size() < 3 * LineReader::kBlockSize; ++i) {
    expected.push_back(std::string(1 + i * 37 % 300, static_cast<char>('a' + i % 26)));
    bytes += expected.back() + "\r\n";
  }
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(ends[1]);
  LineReader reader("/dev/fd/" + std::to_string(ends[0]));
  ASSERT_EQ(reader.Open("rb"), 1);
  Lines lines;
  char buffer[1024];
  for (int n; (n = reader.ReadLine(buffer, sizeof buffer, '\r', '\n')) >= 0;)
    lines.emplace_back(buffer, n);
  EXPECT_EQ(lines, expected);
  close(ends[0]);
}

TEST(LineReaderTest, OpenFailureAndNoBuffer) {
  TempFolder temp;
  LineReader missing(temp.File("missing"));
  EXPECT_EQ(missing.Open("rb"), 0);
  EXPECT_EQ(missing.ErrorText(), "Error opening file!");
  char buffer[8];
  EXPECT_EQ(missing.ReadLine(buffer, 8, '\n'), -1);
  LineReader folder(temp.Path());  // must not load as an empty text
  EXPECT_EQ(folder.Open("rb"), 0);
  EXPECT_EQ(folder.ErrorText(), "Error opening file!");
  for (const char* device : {"/dev/zero", "/dev/null"}) {  // /dev/zero never ends
    LineReader endless(device);
    EXPECT_EQ(endless.Open("rb"), 0) << device;
    EXPECT_EQ(endless.ErrorText(), "Error opening file!");
  }
  LineReader present(temp.Write("f", "abc\n"));
  ASSERT_EQ(present.Open("rb"), 1);
  EXPECT_EQ(present.ReadLine(nullptr, 8, '\n'), -1);
  EXPECT_EQ(present.ReadLine(buffer, 8, '\n'), 3);
}

TEST(LineReaderTest, WritesThroughItsStream) {
  TempFolder temp;
  {
    LineReader writer(temp.File("out"));
    ASSERT_EQ(writer.OpenForWrite(), 1);
    ASSERT_GE(std::fputs("one\r\ntwo\r\n", writer.Stream()), 0);
    EXPECT_EQ(writer.Close(), 1);
  }
  EXPECT_EQ(temp.Read("out"), "one\r\ntwo\r\n");
  // A full disk is no success, even when the text waited in the buffer.
  LineReader full("/dev/full");
  ASSERT_EQ(full.OpenForWrite(), 1);
  std::fputs("lost", full.Stream());
  EXPECT_EQ(full.Close(), 0);
}

}  // namespace
