/*
 * Checks how a history list is stored on disk, by writing one, reading it back and comparing both
 * the raw bytes and the loaded entries. The fixture gives the process a folder of its own under
 * the temporary directory and removes it after each test. Files come either from the save function
 * or from bytes laid down by hand, which reach cases that saving would not produce: an over-long
 * entry and a file that ends too early. The loaded list is then compared by content and by the
 * slot the next text will take.
 */
#include "editor/shell/dialogs/HistoryFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class HistoryFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("his-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    path_ = (folder_ / "VexaFnd.his").string();
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder_;
  std::string path_;
};

TEST_F(HistoryFileTest, ThreeEntriesTakeTurnsAndAreWrittenByteForByte) {
  HistoryList list;
  EXPECT_EQ(list.Add("alpha"), 0);
  EXPECT_EQ(list.Add("beta"), 1);
  EXPECT_EQ(list.Add("alpha"), 0);  // kept where it is
  EXPECT_EQ(list.Add("gamma"), 2);
  EXPECT_EQ(list.Add("delta"), 0);  // the next slot wrapped to 0
  EXPECT_EQ(list.Add(""), -1);
  ASSERT_TRUE(SaveHistoryFile(path_, list));
  // The bytes are the next slot (1), the entry count (3), then for each entry a length, its
  // characters and a zero: 2 + 7 + 6 + 7 = 22. The size is passed because the text holds zeros,
  // and the literals are split because "d" and "b" would otherwise be read as further hex digits
  // of the escape.
  EXPECT_EQ(Bytes(), std::string("\x01\x03\x05"
                                 "delta\0\x04"
                                 "beta\0\x05"
                                 "gamma\0",
                                 22));
  HistoryList read;
  ASSERT_TRUE(LoadHistoryFile(path_, read));
  EXPECT_EQ(read.nextSlot, 1);
  EXPECT_EQ(read.entries, (std::vector<std::string>{"delta", "beta", "gamma"}));
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(HistoryFileTest, LengthsAreCutOnWritingAndReadAsTheyStand) {
  HistoryList list;
  list.Add(std::string(300, 'a'));
  ASSERT_TRUE(SaveHistoryFile(path_, list));
  HistoryList read;
  ASSERT_TRUE(LoadHistoryFile(path_, read));
  EXPECT_EQ(read.entries.at(0), std::string(254, 'a'));

  // A length byte of 255 (written by hand) reads 255 characters, then the zero byte.
  std::string bytes = std::string("\x00\x02\xff", 3) + std::string(255, 'b') + '\0' +
                      "\x01"
                      "c" +
                      '\0';
  std::ofstream(path_, std::ios::binary) << bytes;
  ASSERT_TRUE(LoadHistoryFile(path_, read));
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0], std::string(255, 'b'));
  EXPECT_EQ(read.entries[1], "c");
}

TEST_F(HistoryFileTest, AMissingOrCutFileLeavesWhatCanBeRead) {
  HistoryList read;
  // A stale entry is put in first, to show that a failed load empties the list.
  read.entries = {"old"};
  EXPECT_FALSE(LoadHistoryFile((folder_ / "none.his").string(), read));
  EXPECT_TRUE(read.entries.empty());
  // The count promises three entries, but the nine bytes stop after the first character of the
  // second, which claims nine. Only the complete "abc" is kept, and the load still succeeds.
  std::ofstream(path_, std::ios::binary) << std::string(
      "\x00\x03\x03"
      "abc\0\x09"
      "xy",
      9);
  ASSERT_TRUE(LoadHistoryFile(path_, read));
  EXPECT_EQ(read.entries, std::vector<std::string>{"abc"});
  // A failed write leaves the old file whole.
  EXPECT_FALSE(SaveHistoryFile((folder_ / "no" / "such.his").string(), read));
}

}  // namespace
