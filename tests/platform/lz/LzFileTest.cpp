#include "platform/lz/LzFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/lz/LzErrors.h"
#include "tests/platform/lz/ScratchFolder.h"

namespace {

using scratch::ReadAll;
using scratch::ScratchFolder;
using scratch::WriteAll;

const std::string kData = VEXA_TEST_DATA "/data/";

std::string Header(std::uint32_t size, char mode = 'A') {
  std::string h = "SZDD\x88\xF0\x27\x33";
  h += mode;
  h += '\0';
  for (int i = 0; i < 4; ++i) h += static_cast<char>(size >> (8 * i) & 0xFF);
  return h;
}

// Expands source into target; the LZCopy result.
long Expand(const std::string& source, const std::string& target) {
  lz::LzFile in;
  if (long opened = in.Open(source); opened != 0) return opened;
  int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  long result = lz::LZCopy(in, out);
  ::close(out);
  return result;
}

bool HaveTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(LzFile, ExpandsCommittedFixtureMadeByTheCompressor) {
  ScratchFolder dir;
  std::string original = ReadAll(kData + "readme.txt");
  EXPECT_EQ(Expand(kData + "readme.tx_", dir / "out"), static_cast<long>(original.size()));
  EXPECT_EQ(ReadAll(dir / "out"), original);
}

// Hand-made streams: literals, matches into the blank-filled window, a match
// that overlaps its own output, and the compressor's stray byte past the size.
TEST(LzFile, DecodesHandMadeStreams) {
  struct Case {
    const char* name;
    std::string stream;
    std::uint32_t size;
    std::string expected;
  };
  const Case cases[] = {
      {"literals", std::string("\xFF", 1) + "abcdefgh", 8, "abcdefgh"},
      {"window starts blank", std::string("\x00\x00\x02", 3), 5, "     "},
      {"overlapping match",
       std::string("\x01"
                   "x"
                   "\xF0\xF5",
                   4),
       9, "xxxxxxxxx"},
      {"stray byte ignored",
       std::string("\x03"
                   "ab"
                   "z",
                   4),
       2, "ab"},
      {"empty", "", 0, ""},
  };
  ScratchFolder dir;
  for (const Case& c : cases) {
    WriteAll(dir / "in", Header(c.size) + c.stream);
    EXPECT_EQ(Expand(dir / "in", dir / "out"), static_cast<long>(c.expected.size())) << c.name;
    EXPECT_EQ(ReadAll(dir / "out"), c.expected) << c.name;
  }
}

TEST(LzFile, PassesPlainFilesThroughUnchanged) {
  ScratchFolder dir;
  for (const std::string& bytes :
       {std::string(), std::string("SZDD short"), std::string(70000, '\x88')}) {
    WriteAll(dir / "plain", bytes);
    lz::LzFile in;
    ASSERT_EQ(in.Open(dir / "plain"), 0);
    EXPECT_FALSE(in.IsCompressed());
    EXPECT_EQ(Expand(dir / "plain", dir / "out"), static_cast<long>(bytes.size()));
    EXPECT_EQ(ReadAll(dir / "out"), bytes);
  }
}

TEST(LzFile, ReportsErrors) {
  ScratchFolder dir;
  WriteAll(dir / "cut", Header(10) +
                            "\xFF"
                            "abc");
  WriteAll(dir / "halfpair", Header(10) + std::string("\x00\x10", 2));
  WriteAll(dir / "mode", Header(3, 'B') +
                             "\xFF"
                             "abc");
  EXPECT_EQ(Expand(dir / "cut", dir / "out"), lz::LZERROR_READ);
  EXPECT_EQ(Expand(dir / "halfpair", dir / "out"), lz::LZERROR_READ);
  EXPECT_EQ(Expand(dir / "mode", dir / "out"), lz::LZERROR_UNKNOWNALG);
  EXPECT_EQ(Expand(dir / "missing", dir / "out"), lz::LZERROR_BADINHANDLE);

  lz::LzFile in;
  ASSERT_EQ(in.Open(kData + "readme.tx_"), 0);
  EXPECT_EQ(lz::LZCopy(in, -1), lz::LZERROR_BADOUTHANDLE);
  lz::LzFile closed;
  EXPECT_EQ(lz::LZCopy(closed, 1), lz::LZERROR_BADINHANDLE);
}

TEST(LzFile, ReportsAFullDisk) {
  int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  for (const char* name : {"readme.tx_", "readme.txt"}) {
    lz::LzFile in;
    ASSERT_EQ(in.Open(kData + name), 0);
    EXPECT_EQ(lz::LZCopy(in, full), lz::LZERROR_WRITE) << name;
  }
  ::close(full);
}

// Random data, both incompressible and made of repeats, compressed by
// mscompress: ours must give exactly what msexpand gives, and the original.
TEST(LzFile, AgreesWithMsexpandOnRandomData) {
  if (!HaveTool("mscompress") || !HaveTool("msexpand"))
    GTEST_SKIP() << "mscompress is not installed";
  ScratchFolder dir;
  std::mt19937 random(11);
  // mscompress garbles files of a few bytes (and msexpand adds the stray
  // byte to an empty one), so tiny sizes are left to the hand-made streams.
  const std::size_t sizes[] = {18, 4095, 4096, 4113, 100000, 300001};
  for (std::size_t size : sizes) {
    for (bool repetitive : {false, true}) {
      std::string bytes;
      while (bytes.size() < size) {
        if (repetitive && bytes.size() > 20 && random() % 2) {
          std::size_t from = random() % bytes.size(), length = 1 + random() % 40;
          bytes += bytes.substr(from, length);
        } else {
          bytes += static_cast<char>(repetitive ? 'a' + random() % 4 : random());
        }
      }
      bytes.resize(size);
      WriteAll(dir / "data", bytes);
      std::string cmd =
          "cd '" + (dir / "") +
          "' && rm -f data_ && mscompress data >/dev/null && msexpand < data_ > reference";
      ASSERT_EQ(std::system(cmd.c_str()), 0);
      std::string label = std::to_string(size) + (repetitive ? " repetitive" : " random");
      EXPECT_EQ(Expand(dir / "data_", dir / "ours"), static_cast<long>(size)) << label;
      EXPECT_EQ(ReadAll(dir / "ours"), ReadAll(dir / "reference")) << label;
      EXPECT_EQ(ReadAll(dir / "ours"), bytes) << label;
    }
  }
}

}  // namespace
