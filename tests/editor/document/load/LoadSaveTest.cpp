#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/text/DocumentFile.h"
#include "tests/editor/document/load/LoadFixture.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

TEST_F(LoadTest, LineEndsRoundTripByteForByte) {
  struct Case {
    const char* content;
    int read, write;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 1, 1, {}},
      {"one\r\ntwo\r\n\r\nlast\r\n", 0, 0, {"one", "two", "", "last"}},
      {"one\ntwo\n\nlast\n", 1, 1, {"one", "two", "", "last"}},
      // A CR LF file read by LF rules loses only its CRs.
      {"a\r\nb\r\n", 1, 0, {"a", "b"}},
      // A last line without its end gets one.
      {"a\nb", 1, 1, {"a", "b"}},
  };
  for (const Case& c : cases) {
    TextDocument d(&clipboard);
    files.fileRead = c.read;
    files.fileWrite = c.write;
    const std::string path = temp.File("round.txt");
    TempFolder::Write(path, c.content);
    d.SetFileName(path.c_str());
    ASSERT_EQ(d.Load(), 1);
    EXPECT_EQ(Texts(d), c.lines) << c.content;
    EXPECT_EQ(d.IsModified(), 0);
    ASSERT_EQ(d.Save(), 1);
    std::string expected;
    for (const std::string& line : c.lines) expected += line + (c.write == 0 ? "\r\n" : "\n");
    EXPECT_EQ(TempFolder::Read(path), expected) << c.content;
  }
}

TEST_F(LoadTest, OemFilesConvertToAnsiAndBack) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != '\n' && b != '\r') all += static_cast<char>(b);
  files.oemRead = files.oemWrite = true;
  const std::string path = LoadText(all + "\n\x81\n");
  EXPECT_EQ(doc.LineAt(1).CharAt(0), '\xFC');  // u with diaeresis in both sets
  ASSERT_EQ(doc.Save(), 1);
  EXPECT_EQ(TempFolder::Read(path), all + "\n\x81\n");
  // Saving without OEMWrite keeps the ANSI character.
  files.oemWrite = false;
  ASSERT_EQ(doc.Save(), 1);
  EXPECT_EQ(TempFolder::Read(path).substr(all.size() + 1), "\xFC\n");
}

TEST_F(LoadTest, FileTrimDropsTheEndOfAnEmptyLastLine) {
  Fill({"a", ""});
  const std::string path = temp.File("trim.txt");
  doc.SetFileName(path.c_str());
  files.fileWrite = 0;
  files.fileTrim = true;
  ASSERT_EQ(doc.Save(), 1);
  EXPECT_EQ(TempFolder::Read(path), "a\r\n");
  files.fileTrim = false;
  ASSERT_EQ(doc.Save(), 1);
  EXPECT_EQ(TempFolder::Read(path), "a\r\n\r\n");
}

TEST_F(LoadTest, LongLinesAreWrappedWithoutLosingACharacter) {
  const std::string noBlanks(1500, 'x');
  LoadText(noBlanks + "\nnext\n");
  EXPECT_EQ(doc.LineAt(0).Length(), 1018);
  EXPECT_EQ(doc.LineAt(1).Length(), 482);
  EXPECT_STREQ(doc.LineAt(2).Text(), "next");
  EXPECT_TRUE(doc.LongLinesCut());
  EXPECT_EQ(doc.LongestLine(), 1023);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"long lines"});

  // A cut at the last blank; a line of exactly the limit keeps its own end,
  // so its tail never runs into the next line of the file.
  TextDocument d(&clipboard);
  const std::string blanks = std::string(1000, 'a') + " " + std::string(22, 'b');
  const std::string path = temp.File("blank.txt");
  TempFolder::Write(path, blanks + "\nnext\n");
  d.SetFileName(path.c_str());
  ASSERT_EQ(d.Load(), 1);
  EXPECT_EQ(Texts(d),
            (std::vector<std::string>{std::string(1000, 'a') + " ", std::string(22, 'b'), "next"}));

  // An LF file read by CR LF rules: everything is kept, in lines of at most 1023.
  TextDocument lf(&clipboard);
  std::string many;
  for (int i = 0; i < 3000; ++i) many += "line " + std::to_string(i) + "\n";
  TempFolder::Write(path, many);
  files.fileRead = 0;
  lf.SetFileName(path.c_str());
  ASSERT_EQ(lf.Load(), 1);
  std::string joined;
  for (int i = 0; i < lf.StoredLineCount(); ++i) {
    EXPECT_LT(lf.LineAt(i).Length(), 1023);
    joined += lf.LineAt(i).Text();
  }
  EXPECT_EQ(joined, many);
}

TEST_F(LoadTest, NulsBecomeBlanksAndTheDocumentReadOnly) {
  LoadText(std::string("a\0b\n", 4));
  EXPECT_STREQ(doc.LineAt(0).Text(), "a b");
  EXPECT_TRUE(doc.IsReadOnly());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"nulls"});
  EXPECT_EQ(doc.Save(), 1);
  EXPECT_FALSE(doc.IsReadOnly());
}

TEST_F(LoadTest, AMissingFileGivesANewEmptyText) {
  doc.SetFileName(temp.File("none.txt").c_str());
  EXPECT_EQ(doc.Load(), 0);
  EXPECT_EQ(doc.StoredLineCount(), 1);
  EXPECT_TRUE(doc.TextPresent());
  TextDocument unnamed(&clipboard);
  EXPECT_EQ(unnamed.Load(), 0);
  EXPECT_EQ(unnamed.Save(), 0);
}

TEST_F(LoadTest, OnlyAnEmptyPathIsNotLoadedAndThePlaceholderNameIsRead) {
  TextDocument empty(&clipboard);
  empty.SetFileName("");
  EXPECT_EQ(empty.Load(), 0);
  EXPECT_FALSE(empty.TextPresent());  // nothing happened
  DirectoryGuard here(temp.Path().c_str());
  TempFolder::Write(temp.File("bad.txt"), "placeholder\n");
  TextDocument unnamed(&clipboard);
  unnamed.SetFileName(nullptr);
  ASSERT_EQ(unnamed.Load(), 1);
  EXPECT_STREQ(unnamed.LineAt(0).Text(), "placeholder");
  EXPECT_FALSE(unnamed.HasFileName());
  EXPECT_EQ(unnamed.Save(), 0);  // never written back there
}

TEST_F(LoadTest, ProgressAndTheClearedStatus) {
  std::string text;
  for (int i = 0; i < 1200; ++i) text += "x\n";
  LoadText(text);
  ASSERT_EQ(statuses().size(), 4u);
  EXPECT_EQ(statuses()[0].text, "Loading.");
  EXPECT_EQ(statuses()[1].text, "Loading..");
  EXPECT_EQ(statuses()[2].text, "Loading...");
  EXPECT_EQ(statuses()[3].text, "");
}

TEST_F(LoadTest, SavingAfterEditsEmptiesTheHistory) {
  const std::string path = LoadText("abc\n");
  Command([&] { Cur().TypeText("x"); });
  EXPECT_GT(doc.IsModified(), 0);
  ASSERT_EQ(doc.Save(), 1);
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_TRUE(doc.GetUndoManager().IsUndoEmpty());
  EXPECT_EQ(TempFolder::Read(path), "xabc\n");
  EXPECT_EQ(doc.ChangedOnDisk(), 0);
}

// A failed save leaves the old file, the modified state and the history.
void ExpectFailedSave(TextDocument& d, const std::string& path, const std::string& old) {
  EXPECT_EQ(d.Save(), 0);
  EXPECT_EQ(TempFolder::Read(path), old);
  EXPECT_GT(d.IsModified(), 0);
  EXPECT_FALSE(d.GetUndoManager().IsUndoEmpty());
}

TEST_F(LoadTest, ASaveOntoAReadOnlyFileFailsAndKeepsEverything) {
  const std::string path = LoadText("old\n");
  Command([&] { Cur().TypeText("new "); });
  chmod(path.c_str(), 0444);
  ExpectFailedSave(doc, path, "old\n");
  ASSERT_FALSE(statuses().empty());
  EXPECT_EQ(statuses().back().text, "Unexpected error opening the '" + path + "' file.");
  EXPECT_EQ(statuses().back().beep, -1);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
}

TEST_F(LoadTest, ASaveOntoAFullDiskFailsAndKeepsEverything) {
  const std::string old = "old\n";
  const std::string path = LoadText(old);
  Command([&] {
    for (int i = 0; i < 200; ++i) {
      Cur().TypeText(std::string(80, 'z').c_str());
      doc.NewLine(true);
    }
  });
  // A file-size limit makes writes fail as on a full disk.
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const int result = doc.Save();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(TempFolder::Read(path), old);
  EXPECT_GT(doc.IsModified(), 0);
  EXPECT_FALSE(doc.GetUndoManager().IsUndoEmpty());
  EXPECT_EQ(statuses().back().text, "write failed '" + path + "'");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
}

TEST_F(LoadTest, SavingKeepsPermissionBitsAndWritesThroughLinks) {
  const std::string real = temp.File("real.txt");
  TempFolder::Write(real, "old\n");
  chmod(real.c_str(), 0640);
  const std::string link = temp.File("link.txt");
  ASSERT_EQ(symlink("real.txt", link.c_str()), 0);
  doc.SetFileName(link.c_str());
  ASSERT_EQ(doc.Load(), 1);
  Command([&] { Cur().TypeText("new "); });
  ASSERT_EQ(doc.Save(), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TempFolder::Read(real), "new old\n");
  struct stat st {};
  stat(real.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A link to a file not there yet creates it.
  const std::string dangling = temp.File("later.txt");
  ASSERT_EQ(symlink("made.txt", dangling.c_str()), 0);
  doc.SetFileName(dangling.c_str());
  ASSERT_EQ(doc.Save(), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_EQ(TempFolder::Read(temp.File("made.txt")), "new old\n");
}

TEST_F(LoadTest, ReloadKeepsTheCursorAndASourceThatIsGoneKeepsTheText) {
  const std::string path = LoadText("a\nbb\nccc\n");
  doc.GotoPosition(2, 2);
  Command([&] { Cur().TypeText("x"); });
  TempFolder::Write(path, "1\n22\n333333\n");
  ASSERT_EQ(doc.Reload(), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "22", "333333"}));
  EXPECT_EQ(doc.CursorLine(), 2);
  EXPECT_EQ(Cur().CursorOffset(), 3);
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_TRUE(doc.GetUndoManager().IsUndoEmpty());

  // Shorter now: the cursor stops after the last line, and no line is made.
  doc.GotoPosition(2, 4);
  TempFolder::Write(path, "1\n");
  ASSERT_EQ(doc.Reload(), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(doc.CursorLine(), 1);
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_TRUE(doc.GetUndoManager().IsUndoEmpty());
  TempFolder::Write(path, "1\n22\n333333\n");
  ASSERT_EQ(doc.Reload(), 1);
  doc.GotoPosition(2, 3);

  Command([&] { Cur().TypeText("y"); });
  std::filesystem::remove(path);
  EXPECT_EQ(doc.Reload(), 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "22", "333y333"}));
  EXPECT_FALSE(doc.GetUndoManager().IsUndoEmpty());
}

TEST_F(LoadTest, InsertFileAboveOrBelowTheLineAsOneUndoGroup) {
  for (bool after : {false, true}) {
    TextDocument d(&clipboard);
    Fill(d, {"0", "1", "2", "3", "4", "5", "6"});
    const std::string path = temp.File("three.txt");
    TempFolder::Write(path, "a\nb\nc\n");
    files.insertAfterCursor = after;
    d.GetUndoManager().NextGroup();
    ASSERT_EQ(d.InsertFile(path.c_str(), 5, true), 1);
    const std::vector<std::string> above = {"0", "1", "2", "3", "4", "a", "b", "c", "5", "6"};
    const std::vector<std::string> below = {"0", "1", "2", "3", "4", "5", "a", "b", "c", "6"};
    EXPECT_EQ(Texts(d), after ? below : above);
    EXPECT_EQ(d.CursorLine(), 5);
    d.GetUndoManager().Undo();
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
  }
  // Below an empty last line, which cannot be left downwards.
  files.insertAfterCursor = true;
  TextDocument e(&clipboard);
  Fill(e, {"0", ""});
  ASSERT_EQ(e.InsertFile(temp.File("three.txt").c_str(), 1, true), 1);
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"0", "", "a", "b", "c"}));

  // A file that cannot be read adds no line, not even the one to insert at.
  Fill({"0"});
  EXPECT_EQ(doc.InsertFile(temp.File("none").c_str(), 3, true), 0);
  EXPECT_EQ(doc.InsertFile(nullptr, 0, true), 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"0"});
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(LoadTest, InsertFileWarnsOnlyAboutItsOwnLongLines) {
  LoadText(std::string(1100, 'x') + "\n");
  ASSERT_EQ(BoxTexts().size(), 1u);
  const std::string small = temp.File("small.txt");
  TempFolder::Write(small, "short\n");
  ASSERT_EQ(doc.InsertFile(small.c_str(), 0, false), 1);
  EXPECT_EQ(BoxTexts().size(), 1u);
  const std::string wide = temp.File("wide.txt");
  TempFolder::Write(wide, std::string(1100, 'y') + "\n");
  ASSERT_EQ(doc.InsertFile(wide.c_str(), 0, false), 1);
  EXPECT_EQ(BoxTexts().size(), 2u);
}

TEST_F(LoadTest, BackupsGoToTheBackupFolderOnlyWhenModified) {
  std::filesystem::create_directory(temp.File("qbackup"));
  files.backupFolder = temp.File("qbackup/");
  LoadText("text\n", "doc.c");
  EXPECT_EQ(doc.WriteBackup(), 0);
  Command([&] { Cur().TypeText("more "); });
  EXPECT_EQ(doc.WriteBackup(), 1);
  EXPECT_EQ(TempFolder::Read(temp.File("qbackup/doc.c")), "more text\n");
  EXPECT_GT(doc.IsModified(), 0);
  files.backupFolder = temp.File("missing/");
  statuses().clear();
  EXPECT_EQ(doc.WriteBackup(), 0);
  EXPECT_TRUE(statuses().empty());  // no message, no beep
  files.backupFolder.clear();
  EXPECT_EQ(doc.WriteBackup(), 0);
}

TEST_F(LoadTest, TouchAndTheWritabilityTest) {
  const std::string path = LoadText("keep me\n");
  EXPECT_EQ(doc.Touch(), 0);
  EXPECT_EQ(TempFolder::Read(path), "keep me\n");
  const std::string empty = temp.File("empty");
  TempFolder::Write(empty, "");
  EXPECT_EQ(CheckFileWritable(empty.c_str()), 1);
  EXPECT_EQ(CheckFileWritable(temp.File("missing").c_str()), 1);
  EXPECT_EQ(CheckFileWritable(nullptr), 1);
  chmod(path.c_str(), 0444);
  EXPECT_EQ(CheckFileWritable(path.c_str()), 2);
  // A modified document is saved: 1 when that fails.
  Command([&] { Cur().TypeText("x"); });
  EXPECT_EQ(doc.Touch(), 1);
  chmod(path.c_str(), 0644);
  EXPECT_EQ(doc.Touch(), 0);
  EXPECT_EQ(TempFolder::Read(path), "xkeep me\n");
}

}  // namespace

// /proc/self/mem opens but fails on the first read: the reader must not take
// the error for the end of the file.
TEST_F(LoadTest, AReadErrorIsAFailureAndTheFileIsNeverSavedOver) {
  if (access("/proc/self/mem", R_OK) != 0) GTEST_SKIP() << "no /proc here";
  doc.SetFileName("/proc/self/mem");
  EXPECT_EQ(doc.Load(), 0);
  EXPECT_TRUE(doc.IsReadOnly());
  EXPECT_EQ(doc.Save(), 0);
  EXPECT_EQ(doc.Reload(), 0);

  TextDocument target(&clipboard);
  EXPECT_EQ(target.InsertFile("/proc/self/mem", 0, false), 0);
}
