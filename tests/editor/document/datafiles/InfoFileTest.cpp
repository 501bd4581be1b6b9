#include "editor/document/datafiles/CustomDictionaryFile.h"
#include "editor/document/datafiles/ExtensionFile.h"
#include "editor/document/datafiles/KeyMacroFile.h"
#include "editor/document/datafiles/KeymapFile.h"
#include "editor/document/datafiles/MacroInfoFile.h"
#include "editor/document/datafiles/TemplateFile.h"
#include "editor/document/datafiles/ToolInfoFile.h"

#include "tests/editor/document/files/TempFolder.h"

#include <unistd.h>
#include <clocale>
#include <filesystem>
#include <memory>

namespace {

std::string Field(const std::string& text, std::size_t width) {
  std::string field = text;
  field.resize(width, '\0');
  return field;
}

// The header bytes every file of the kind must start with.
std::string ExpectedHeader(const std::string& kind, const std::string& version) {
  return Field("QXPRKMBWWEW", 15) + Field("Vexa for Windows", 25) +
         Field(InfoFileHeader::kCompany, 25) + Field(InfoFileHeader::kNotice, 50) +
         Field(version, 10) + Field(kind, 15);
}

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(InfoFileTest, HeaderLayoutOnDisk) {
  TempFolder temp;
  {
    KeymapFile file(temp.File("keys.bnd"));
    ASSERT_EQ(file.CreateAndWriteHeader(), 1);
    EXPECT_EQ(file.DataStart(), 140);
    EXPECT_EQ(file.Close(true), 1);
  }
  const std::string bytes = temp.Read("keys.bnd");
  ASSERT_EQ(bytes.size(), 140u);
  EXPECT_EQ(bytes, ExpectedHeader("FILE_KEYMAP", "01.01"));
  struct Slice {
    std::size_t offset;
    std::size_t size;
    std::string text;
  };
  const Slice slices[] = {
      {0, 15, "QXPRKMBWWEW"},
      {15, 25, "Vexa for Windows"},
      {40, 25, InfoFileHeader::kCompany},
      {65, 50, InfoFileHeader::kNotice},
      {115, 10, "01.01"},
      {125, 15, "FILE_KEYMAP"},
  };
  for (const Slice& s : slices) {
    SCOPED_TRACE(s.offset);
    EXPECT_EQ(bytes.substr(s.offset, s.size), Field(s.text, s.size));
  }
  EXPECT_EQ(std::string(InfoFileHeader::kCompany).size(), 16u);
  EXPECT_EQ(std::string(InfoFileHeader::kNotice).size(), 43u);
}

TEST(InfoFileTest, HeaderRoundTripsByteForByte) {
  TempFolder temp;
  // A header with every field full to its width, no NUL left.
  std::string full;
  for (const int width : {15, 25, 25, 50, 10, 15})
    full += std::string(width, static_cast<char>('A' + full.size() % 26));
  temp.Write("in", full + "records");
  KeymapFile in(temp.File("in"));
  ASSERT_EQ(in.OpenAndReadHeader(RawFile::kReadOnly, RawFile::kReadWritePermission), 1);
  EXPECT_EQ(in.DataStart(), 140);
  InfoFileHeader header = in.Header();
  KeymapFile out(temp.File("out"));
  ASSERT_EQ(out.Create(), 1);
  ASSERT_EQ(out.WriteHeader(header), 1);
  char records[8] = {};
  ASSERT_EQ(in.Read(records, 7), 7);
  ASSERT_EQ(out.Write(records, 7), 7);
  EXPECT_EQ(out.Close(true), 1);
  EXPECT_EQ(temp.Read("out"), full + "records");
  EXPECT_EQ(std::string(in.Header().kind), full.substr(125, 15));  // ends where the field ends
}

TEST(InfoFileTest, EveryKindWritesItsTemplateAndKnowsItself) {
  struct Kind {
    std::unique_ptr<InfoFile> file;
    std::string kind;
    std::string version;
  };
  TempFolder temp;
  Kind kinds[7];
  kinds[0] = {std::make_unique<ExtensionFile>(temp.File("a")), "FILE_EXTENSION", "01.01"};
  kinds[1] = {std::make_unique<KeymapFile>(temp.File("b")), "FILE_KEYMAP", "01.01"};
  kinds[2] = {std::make_unique<TemplateFile>(temp.File("c")), "FILE_ELECINFO", "01.01"};
  kinds[3] = {std::make_unique<ToolInfoFile>(temp.File("d")), "FILE_TOOLINFO", "01.02"};
  kinds[4] = {std::make_unique<MacroInfoFile>(temp.File("e")), "FILE_MACROINFO", "01.00"};
  kinds[5] = {std::make_unique<KeyMacroFile>(temp.File("f")), "FILE_KEYMACRO", "01.00"};
  kinds[6] = {std::make_unique<CustomDictionaryFile>(temp.File("g")), "FILE_SPELLING", "01.00"};
  for (Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    ASSERT_EQ(k.file->CreateAndWriteHeader(), 1);
    ASSERT_EQ(k.file->Close(true), 1);
    EXPECT_EQ(temp.Read(k.file->Path().substr(temp.Path().size() + 1)),
              ExpectedHeader(k.kind, k.version));
    ASSERT_EQ(k.file->OpenAndReadHeader(RawFile::kReadOnly, RawFile::kReadWritePermission), 1);
    EXPECT_EQ(k.file->CheckHeader(k.kind.c_str()), 1);
    EXPECT_EQ(k.file->IsVersionAtMost(k.version.c_str()), 1);
    EXPECT_DOUBLE_EQ(k.file->FileVersion(), std::stod(k.version));
  }
  EXPECT_STREQ(KeymapFile::kKind, "FILE_KEYMAP");
  EXPECT_STREQ(ToolInfoFile::kVersion, "01.02");
}

TEST(InfoFileTest, CheckHeaderRefusesForeignFiles) {
  const std::string keymap = ExpectedHeader("FILE_KEYMAP", "01.01");
  struct Case {
    const char* name;
    std::string bytes;
    const char* kind;
    int expected;
  };
  const Case cases[] = {
      {"right kind", keymap + "body", "FILE_KEYMAP", 1},
      {"other kind", keymap, "FILE_TOOLINFO", 0},
      {"signature differs", "QXPRKMBWWEX" + keymap.substr(11), "FILE_KEYMAP", 0},
      {"kind cut short", keymap.substr(0, 130), "FILE_KEYMAP", 0},
      {"kind complete", keymap.substr(0, 137), "FILE_KEYMAP", 1},
      {"signature only", keymap.substr(0, 20), "FILE_KEYMAP", 0},
      {"empty", "", "FILE_KEYMAP", 0},
      {"kind fills its field", keymap.substr(0, 125) + "FILE_KEYMAPXXXX", "FILE_KEYMAP", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    KeymapFile file(temp.Write("f", c.bytes));
    ASSERT_EQ(file.OpenAndReadHeader(RawFile::kReadOnly, RawFile::kReadWritePermission), 1);
    EXPECT_EQ(file.CheckHeader(c.kind), c.expected);
  }
  KeymapFile missing("/nonexistent/folder/f.bnd");
  EXPECT_EQ(missing.OpenAndReadHeader(RawFile::kReadOnly, RawFile::kReadWritePermission), 0);
  EXPECT_EQ(missing.CheckHeader("FILE_KEYMAP"), 0);
  char byte;
  EXPECT_EQ(missing.Read(&byte, 1), 0);
  EXPECT_EQ(missing.CreateAndWriteHeader(), 0);
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.Write("x", 1), 0);
}

TEST(InfoFileTest, VersionsCompareAsNumbersInAnyLocale) {
  // A locale whose decimal mark is a comma must not change how "01.01" reads.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* locale : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, locale)) break;
  struct Case {
    const char* fileVersion;
    const char* readerVersion;
    int expected;
  };
  const Case cases[] = {
      {"01.01", "01.00", 0}, {"01.01", "01.01", 1}, {"01.01", "01.02", 1},
      {"01.00", "01.01", 1}, {"01.02", "01.01", 0}, {"02.00", "01.99", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fileVersion) + " <= " + c.readerVersion);
    TempFolder temp;
    KeymapFile file(temp.Write("f", ExpectedHeader("FILE_KEYMAP", c.fileVersion)));
    ASSERT_EQ(file.OpenAndReadHeader(RawFile::kReadOnly, 0), 1);
    EXPECT_EQ(file.IsVersionAtMost(c.readerVersion), c.expected);
  }
  EXPECT_DOUBLE_EQ(InfoFile::ParseVersion("01.01"), 1.01);
  EXPECT_DOUBLE_EQ(InfoFile::ParseVersion("junk"), 0);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(InfoFileTest, RecordsNeedAHeaderFirst) {
  TempFolder temp;
  KeyMacroFile file(temp.File("m"));
  EXPECT_EQ(file.Write("x", 1), 0);  // not open
  ASSERT_EQ(file.Create(), 1);
  EXPECT_EQ(file.Write("x", 1), 0);  // open, no header yet
  ASSERT_EQ(file.WriteHeader(file.HeaderTemplate()), 1);
  EXPECT_EQ(file.Write("abcd", 4), 4);
  ASSERT_EQ(file.Close(true), 1);
  ASSERT_EQ(file.OpenAndReadHeader(RawFile::kReadOnly, 0), 1);
  char record[5] = {};
  EXPECT_EQ(file.Read(record, 4), 4);
  EXPECT_STREQ(record, "abcd");
  EXPECT_EQ(file.Read(record, 4), 0);  // the end of the file
  EXPECT_EQ(file.Close(true), 1);
  EXPECT_EQ(temp.Read("m").size(), 144u);  // reading never cuts
}

// A save replaces the old file whole or not at all, and leaves nothing beside it.
TEST(InfoFileTest, RewriteReplacesTheOldFileOnlyWhenComplete) {
  const std::string old = ExpectedHeader("FILE_TOOLINFO", "01.02") + "old records";
  const std::string fresh = ExpectedHeader("FILE_TOOLINFO", "01.02") + "new";
  enum class Ending { Close, Destructor, Discard, FailedWrite };
  struct Case {
    const char* name;
    Ending ending;
    int closeResult;
    std::string expected;
  };
  const Case cases[] = {
      {"closed", Ending::Close, 1, fresh},
      {"destroyed", Ending::Destructor, 1, fresh},
      {"discarded", Ending::Discard, 0, old},
      {"a write failed", Ending::FailedWrite, 0, old},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    temp.Write("VexaTool.INF", old);
    {
      ToolInfoFile file(temp.File("VexaTool.INF"));
      ASSERT_EQ(file.CreateAndWriteHeader(), 1);
      EXPECT_EQ(temp.Read("VexaTool.INF"), old);  // untouched while writing
      if (c.ending == Ending::FailedWrite) {
        // Pull the descriptor away so the next write fails as a full disk would.
        const int readOnly = open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(dup2(readOnly, file.Handle()), file.Handle());
        close(readOnly);
      }
      file.Write("new", 3);
      if (c.ending == Ending::Discard) file.Discard();
      if (c.ending != Ending::Destructor) {
        EXPECT_EQ(file.Close(true), c.closeResult);
      }
    }
    EXPECT_EQ(temp.Read("VexaTool.INF"), c.expected);
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"VexaTool.INF"});
  }
}

TEST(InfoFileTest, RelativeNameLandsWhereItWasCreated) {
  TempFolder temp;
  std::filesystem::create_directories(temp.File("config"));
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(temp.File("config"));
  MacroInfoFile file("VexaMac.INF");
  ASSERT_EQ(file.CreateAndWriteHeader(), 1);
  std::filesystem::current_path(before);  // the folder changes back before the close
  EXPECT_EQ(file.Close(true), 1);
  EXPECT_EQ(Entries(temp.File("config")), std::vector<std::string>{"VexaMac.INF"});
}

TEST(InfoFileTest, FailedRenameReportsFailureAndCleansUp) {
  TempFolder temp;
  std::filesystem::create_directories(
      temp.File("taken/inside"));  // a folder where the file should go
  KeymapFile file(temp.File("taken"));
  ASSERT_EQ(file.CreateAndWriteHeader(), 1);
  EXPECT_EQ(file.Close(true), 0);
  EXPECT_FALSE(file.ErrorText().empty());
  EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"taken"});
}

}  // namespace
