/*
 * Checks the INF reader from text to answers: parsing, the numbered queries, the limits, and the
 * refusals with their messages. Some tests read the distribution's own SETUP.INF, while others
 * build short texts with Minimal and Replace, so that one changed line decides the result. A parse
 * returns a result code, and the accessors, SetupInfQuery or RefusalText are then asked about the
 * same object. Where later lines index a list, its size is asserted first, so a short list ends
 * the test instead of being read past its end.
 */
#include "setup/inf/SetupInf.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/platform/lz/ScratchFolder.h"

namespace {

using scratch::ReadAll;
using scratch::ScratchFolder;
using scratch::WriteAll;
using setup::SetupInf;

const std::string kInf = VEXA_TEST_DATA "/data/SETUP.INF";

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// The smallest INF the reader accepts, with extra lines for a section.
std::string Minimal(const std::string& files = "f, A.TXT, 1, 1, N, N\n") {
  // The text ends inside [Files], so whatever a caller appends without a section header counts as
  // further file rows. Rows passed in need their own line end if another section follows.
  return "[Application]\nAppName=App\n[Dirs]\n1=.\n[Files]\n" + files;
}

TEST(SetupInf, ReadsTheDistributionFile) {
  SetupInf inf;
  ASSERT_EQ(inf.Read(kInf), setup::kInfRead);
  EXPECT_EQ(inf.AppName(), "Vexa");
  EXPECT_EQ(inf.DefaultDirectory(), "C:/VEXA");
  EXPECT_EQ(inf.SpaceNeeded(), 1500);
  EXPECT_EQ(inf.GroupFile(), "VEXA.GRP");
  EXPECT_EQ(inf.GroupName(), "Vexa Editor");
  EXPECT_EQ(inf.AppCopyright(), "Copyright (c) The Vexa Team");
  ASSERT_EQ(inf.Files().size(), 5u);
  const setup::FileRow& meter = inf.Files()[2];
  EXPECT_EQ(meter.fileName, "PROGBAR.DLL");
  EXPECT_TRUE(meter.system);  // "y" in the fifth field
  EXPECT_FALSE(meter.compressed);
  EXPECT_EQ(inf.Files()[3].fileName, "EXAMPLES/sort.qm");
  EXPECT_EQ(inf.Dirs()[3].subDirectory, "MACROS/EXAMPLES");
  const setup::FileRow& readme = inf.Files()[4];  // missing fields are empty
  EXPECT_FALSE(readme.system);
  EXPECT_FALSE(readme.compressed);
  ASSERT_EQ(inf.ProgmanRows().size(), 2u);
  EXPECT_EQ(inf.ProgmanRows()[0].iconFile, "");
  EXPECT_EQ(inf.ProgmanRows()[1].iconIndex, 3);
}

TEST(SetupInf, AnswersTheNumberedQueries) {
  SetupInf inf;
  std::string text = kInf;
  // Query 0 takes the INF's path in the text and reads the file, so it has to come before the
  // queries below.
  ASSERT_EQ(inf.SetupInfQuery(0, 0, text), 0);
  const char* kNone = nullptr;  // a query that answers with a number only
  // An answer can use the number, the text or both. Query 23 packs two numbers into one: the icon
  // index goes in the upper 16 bits and a row in the lower, so index 3 with row 0 gives 196608,
  // and 0xFFFF in the lower half stands for no row.
  const struct {
    int query, argument;
    long result;
    const char* text;
  } cases[] = {
      {1, 0, 0, "Vexa"},
      {2, 0, 0, "C:/VEXA"},
      {3, 0, 1500, kNone},
      {4, 0, 2, kNone},
      {5, 1, 0, "Vexa Disk 2"},
      {6, 2, 1, kNone},
      {6, 9, -1, kNone},
      {7, 0, 4, kNone},
      {8, 1, 0, "HELP"},
      {9, 4, 3, kNone},
      {10, 0, 5, kNone},
      {11, 0, 0, "Editor"},
      {12, 1, 0, "VEXA.HLP"},
      {13, 1, 2, "HELP"},
      {14, 2, 2, "Vexa Disk 2"},
      {15, 0, 1, kNone},
      {15, 2, 0, kNone},
      {16, 2, 1, kNone},
      {18, 0, 0, "Vexa Editor"},
      {19, 0, 0, "VEXA.GRP"},
      {20, 0, 2, kNone},
      {21, 0, 0, "vexa32"},
      {21, 1, -1, "xdg-open README.TXT"},
      {22, 1, 0, "Read Me"},
      {23, 0, 0xFFFF, "vexa32"},  // no icon file: the program, and no row for it
      {23, 1, 3L << 16, "vexa32"},
      {24, 0, 0, "Vexa Programmer's Editor"},
      {25, 0, 0, "The Vexa Team"},
      {11, 99, 0, ""},  // rows out of range
      {13, -1, 0, ""},
      {99, 0, 0, kNone},
  };
  for (const auto& c : cases) {
    // A leftover value shows whether a query really clears the text: rows out of range must answer
    // "", not "stale".
    text = "stale";
    EXPECT_EQ(inf.SetupInfQuery(c.query, c.argument, text), c.result)
        << "query " << c.query << " " << c.argument;
    if (c.text) {
      EXPECT_EQ(text, c.text) << "query " << c.query << " " << c.argument;
    }
  }
  // Query 17 works the other way, from a name in the text to a row. Case is ignored and a
  // backslash matches a slash. The row is not the file's place in [Files]: PROGBAR.DLL is file row
  // 2 but gives 0.
  const struct {
    const char* name;
    long row;
  } names[] = {{"progbar.dll", 0}, {"VEXA.HLP", 1}, {"examples\\SORT.QM", 2}, {"missing", -1}};
  for (const auto& n : names) {
    text = n.name;
    EXPECT_EQ(inf.SetupInfQuery(17, 0, text), n.row) << n.name;
  }
}

TEST(SetupInf, AcceptsEveryLineEndAndAByteOrderMark) {
  std::string crlf = ReadAll(kInf);
  // The CR case starts from this LF text, because replacing the line feeds of the CR LF text would
  // leave two carriage returns at each line end.
  std::string lf = Replace(crlf, "\r\n", "\n");
  const struct {
    const char* name;
    std::string text;
  } cases[] = {{"CR LF", crlf},
               {"LF", lf},
               {"CR", Replace(lf, "\n", "\r")},
               {"BOM", "\xEF\xBB\xBF" + crlf},
               {"mixed", Replace(crlf, "[Files]\r\n", "[Files]\n\r")}};
  for (const auto& c : cases) {
    SetupInf inf;
    ASSERT_EQ(inf.ParseSetupInf(c.text), setup::kInfRead) << c.name;
    EXPECT_EQ(inf.AppName(), "Vexa") << c.name;
    EXPECT_EQ(inf.Disks().size(), 2u) << c.name;
    EXPECT_EQ(inf.Files().size(), 5u) << c.name;
    EXPECT_EQ(inf.ProgmanRows().size(), 2u) << c.name;
  }
}

TEST(SetupInf, FollowsSectionsHeadersAndTheEnd) {
  SetupInf inf;
  // Section names and keys match in any case, and a section may be opened again: A.TXT and C.TXT
  // land in the same list. Lines before the first section or in an unknown one are dropped, so
  // neither AppName=Before nor B.TXT counts.
  ASSERT_EQ(inf.ParseSetupInf("AppName=Before\n"
                              "[application]\n  appname =  Mixed Case  \n; AppName=Comment\n"
                              "[Unknown]\nAppName=Ignored\n1=x\n"
                              "[files]\nd, A.TXT, 1, 1, N, N\n"
                              "[Extra]\nd, B.TXT, 1, 1, N, N\n"
                              "[FILES]\nd, C.TXT, 1, 1, N, N\n"
                              "[Disks]\n3\n"),  // no "=": empty label, and no [End]
            setup::kInfRead);
  EXPECT_EQ(inf.AppName(), "Mixed Case");
  ASSERT_EQ(inf.Files().size(), 2u);
  EXPECT_EQ(inf.Files()[1].fileName, "C.TXT");
  ASSERT_EQ(inf.Disks().size(), 1u);
  EXPECT_EQ(inf.Disks()[0].number, 3);
  EXPECT_EQ(inf.Disks()[0].label, "");

  // The same object parses a second text and then holds one file, not three, so each parse starts
  // with empty lists. The row behind [End] is not read.
  ASSERT_EQ(inf.ParseSetupInf(Minimal() + "[End]\nd, B.TXT, 1, 1, N, N\n"), setup::kInfRead);
  EXPECT_EQ(inf.Files().size(), 1u);
}

TEST(SetupInf, CutsTextsToTheirFields) {
  std::string longName(80, 'n');
  SetupInf inf;
  ASSERT_EQ(inf.ParseSetupInf("[Application]\nAppName=" + longName +
                              "\nDefPMGroup=" + std::string(75, 'f') +
                              ",g\n[Dirs]\n1=.\n[Files]\nd," + std::string(120, 'x') + "\n"),
            setup::kInfRead);
  // Overlong texts are shortened, not refused: 80 characters become 59 here, the group file goes
  // from 75 to 70, the file name from 120 to 70 and the group name below from 40 to 29.
  EXPECT_EQ(inf.AppName().size(), 59u);
  EXPECT_EQ(inf.GroupFile().size(), 70u);
  EXPECT_EQ(inf.Files()[0].fileName, std::string(70, 'x'));
  EXPECT_EQ(inf.ParseSetupInf(Minimal() + "[Application]\nDefPMGroup=f," + std::string(40, 'g')),
            setup::kInfRead);
  EXPECT_EQ(inf.GroupName().size(), 29u);
  // The line is cut to 99 characters before it is split: the flag is lost.
  ASSERT_EQ(inf.ParseSetupInf(Minimal("d, A.TXT, 1, 1, N," + std::string(90, ' ') + "Y")),
            setup::kInfRead);
  // The row has 109 characters: 18 up to the last comma, 90 blanks and the Y. The Y lies beyond
  // the cut, so the last field is blank and reads as "not compressed".
  EXPECT_FALSE(inf.Files()[0].compressed);
}

TEST(SetupInf, GroupWithoutCommaIsTheGroupName) {
  SetupInf inf;
  // With a comma the group file comes first and the name second. A value on its own is the name,
  // with the blanks around it removed.
  ASSERT_EQ(inf.ParseSetupInf(Minimal() + "[Application]\nDefPMGroup= Vexa \n"), setup::kInfRead);
  EXPECT_EQ(inf.GroupName(), "Vexa");
  EXPECT_EQ(inf.GroupFile(), "");
}

TEST(SetupInf, LastRowWinsAndMissingRowsGiveEmptyTexts) {
  SetupInf inf;
  ASSERT_EQ(inf.ParseSetupInf(Minimal("d, A.TXT, 3, 7\n") + "[Dirs]\n3=FIRST\n3=.\n"),
            setup::kInfRead);
  // Rows with the same number are all kept: 1=. is row 0, 3=FIRST row 1 and the second 3=. row 2,
  // which the search returns.
  EXPECT_EQ(inf.FindDir(3), 2);
  EXPECT_EQ(inf.FileSubDirectory(0), ".");  // [Dirs] 3 = . : the install directory itself
  EXPECT_EQ(inf.FileDiskLabel(0), "");      // there is no disk 7
}

TEST(SetupInf, RefusesFilesThatWouldInstallNothingOrOnlyPart) {
  std::string rows;
  for (int i = 0; i < 201; ++i) rows += "d, F" + std::to_string(i) + ", 1, 1\n";
  auto repeat = [](const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
  };
  // Minimal already holds one [Dirs] row, so 25 more make 26. Repeated numbers still count as rows
  // of their own. The empty text lacks both the application and the files, and the missing
  // application is what gets reported.
  const struct {
    const char* name;
    std::string text;
    int result;
    const char* message;
  } cases[] = {
      {"no application", "[Dirs]\n1=.\n[Files]\nd, A.TXT, 1, 1\n", setup::kInfNoApplication,
       "does not name the application"},
      {"no files", "[Application]\nAppName=App\n", setup::kInfNoFiles, "lists no files"},
      {"empty", "", setup::kInfNoApplication, "does not name"},
      {"11 disks", Minimal() + "[Disks]\n" + repeat("1=d\n", 11), setup::kInfTooManyRows,
       "its [Disks] section"},
      {"26 dirs", Minimal() + "[Dirs]\n" + repeat("2=d\n", 25), setup::kInfTooManyRows,
       "its [Dirs] section"},
      {"201 files", Minimal(rows), setup::kInfTooManyRows, "its [Files] section"},
      {"21 items", Minimal() + "[PM Info]\n" + repeat("A.TXT, t\n", 21), setup::kInfTooManyRows,
       "its [PM Info] section"},
  };
  for (const auto& c : cases) {
    SetupInf inf;
    EXPECT_EQ(inf.ParseSetupInf(c.text), c.result) << c.name;
    std::string message = inf.RefusalText("/media/SETUP.INF");
    EXPECT_NE(message.find("The /media/SETUP.INF file"), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
  }
  SetupInf full;  // the capacities themselves are fine
  // Ten disks and 1 + 24 = 25 directories are accepted, one fewer of each than the refused cases
  // above.
  EXPECT_EQ(full.ParseSetupInf(Minimal() + "[Disks]\n" + repeat("1=d\n", 10) + "[Dirs]\n" +
                               repeat("2=d\n", 24)),
            setup::kInfRead);
}

TEST(SetupInf, RefusesNamesThatLeaveTheFolders) {
  // File names, directories and the document in an item's command line all go through the path
  // check. An empty file name is refused too, although ToRelativePath alone turns "" into ".".
  const struct {
    const char* name;
    std::string text;
    const char* path;
  } cases[] = {
      {"parent file", Minimal("d, ..\\..\\etc\\passwd, 1, 1\n"), "..\\..\\etc\\passwd"},
      {"absolute file", Minimal("d, /etc/passwd, 1, 1\n"), "/etc/passwd"},
      {"empty file name", Minimal("d, , 1, 1\n"), ""},
      {"drive directory", Minimal() + "[Dirs]\n2=C:\\WINDOWS\n", "C:\\WINDOWS"},
      {"parent directory", Minimal() + "[Dirs]\n2=SUB\\..\\..\n", "SUB\\..\\.."},
      {"item document", Minimal() + "[PM Info]\nxdg-open ../../x.txt, t\n", "../../x.txt"},
  };
  for (const auto& c : cases) {
    SetupInf inf;
    EXPECT_EQ(inf.ParseSetupInf(c.text), setup::kInfUnsafePath) << c.name;
    // A "%s" in the folder's name is shown as it is, not filled in.
    std::string message = inf.RefusalText("/media/100%s/SETUP.INF");
    // The message quotes the path as the INF spells it, backslashes included. The comma after it
    // pins down where the path ends, which matters for the empty name.
    EXPECT_EQ(
        message.find("The /media/100%s/SETUP.INF file names the path " + std::string(c.path) + ","),
        0u)
        << c.name << ": " << message;
  }
}

TEST(SetupInf, ReadsFilesFromDisk) {
  ScratchFolder dir;
  SetupInf inf;
  EXPECT_EQ(inf.Read(dir / "missing.inf"), setup::kInfCannotOpen);
  // A folder exists but cannot be read as a file, and it gives the same result as a missing one.
  EXPECT_EQ(inf.Read(dir.Path()), setup::kInfCannotOpen);

  // Only the first 10240 bytes are read: a longer file must end within them.
  std::string padding = "; " + std::string(200, '-') + "\n";
  // Comment lines of 203 bytes, which add no rows: 50 of them make 10150 bytes, so the loop stops
  // at 51 with 10353, past the limit of 10240.
  std::string lines;
  while (lines.size() < SetupInf::kMaxBytes) lines += padding;
  // Here [End] lies within the bytes that are read, so the length behind it does no harm. The next
  // file has no [End] there, and accepting it would silently lose the LATE.TXT row.
  WriteAll(dir / "long-ended.inf", Minimal() + "[End]\n" + lines);
  WriteAll(dir / "long-open.inf", Minimal() + lines + "d, LATE.TXT, 1, 1\n");
  // The NUL is added as a counted string, since a plain literal would end at it. Reading stops
  // there, so AFTER.TXT is not among the files.
  WriteAll(dir / "nul.inf", Minimal() + std::string(1, '\0') + "d, AFTER.TXT, 1, 1\n");
  EXPECT_EQ(inf.Read(dir / "long-ended.inf"), setup::kInfRead);
  EXPECT_EQ(inf.Read(dir / "long-open.inf"), setup::kInfTooLong);
  EXPECT_NE(inf.RefusalText("SETUP.INF").find("too long"), std::string::npos);
  EXPECT_EQ(inf.Read(dir / "nul.inf"), setup::kInfRead);
  EXPECT_EQ(inf.Files().size(), 1u);
}

}  // namespace
