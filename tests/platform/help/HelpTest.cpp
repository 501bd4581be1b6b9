// The help format (sources compiled at build time, read back), WinHelp's calls answered by the
// viewer's state, and the keyword index of a WinHelp-format file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/help/HelpBook.h"
#include "platform/help/HelpViewer.h"
#include "platform/help/HelpWindow.h"
#include "platform/help/WinHelp.h"
#include "platform/help/WinHelpKeywords.h"
#include "platform/win/Gui.h"
#include "platform/win/window/WindowObject.h"
#include "tests/support/ScratchDirectory.h"

using namespace win;

namespace {

// Joins the spans of paragraph n into one string and writes a linked span as "[target:text]", so a
// single comparison checks both the words and where each link leads. at() throws for a paragraph
// that does not exist, which fails the test.
std::string Paragraph(const help::Topic& topic, std::size_t n) {
  std::string text;
  for (const help::Span& span : topic.paragraphs.at(n))
    text += span.link.empty() ? span.text : "[" + span.link + ":" + span.text + "]";
  return text;
}

TEST(HelpFileTest, CompiledAtBuildTimeAndReadBack) {
  std::ifstream in(VEXA_SAMPLE_HELP, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  help::HelpBook book;
  ASSERT_TRUE(help::ReadHelpFile(bytes, book));
  EXPECT_EQ(book.title, "Vexa Sample Help");
  ASSERT_EQ(book.topics.size(), 3u);
  // FindContext turns a context number into an index into topics.
  const help::Topic& open = book.topics[book.FindContext(53249)];
  EXPECT_EQ(open.caption, "Opening Files");
  EXPECT_EQ(Paragraph(open, 0),
            "The Open File dialog opens one or more files. See [save_as:Saving a File] for the "
            "other way round.");
  EXPECT_EQ(Paragraph(open, 1),
            ".c and .h files open with the C colours; a brace { stays a brace.");
  // Keywords sorted without regard to case; a prefix finds the first of them.
  EXPECT_EQ(book.keywords.front().word, "files, opening");
  EXPECT_EQ(book.keywords[book.FindKeywordPrefix("PRINT")].word, "print");
  // "printe" has to pass over "print", which is shorter than the prefix, and land on the next
  // keyword that begins with it.
  EXPECT_EQ(book.keywords[book.FindKeywordPrefix("printe")].word, "printer setup");
  EXPECT_EQ(book.FindKeywordPrefix("zebra"), -1);
  // What is written reads back the same.
  help::HelpBook again;
  // The round trip is compared as written bytes, so whatever the writer stores is covered without
  // comparing the books field by field.
  ASSERT_TRUE(help::ReadHelpFile(help::WriteHelpFile(book), again));
  EXPECT_EQ(help::WriteHelpFile(again), help::WriteHelpFile(book));
  // Half a file must be refused, not read as a smaller book.
  EXPECT_FALSE(help::ReadHelpFile(bytes.substr(0, bytes.size() / 2), again));
}

TEST(HelpFileTest, SourceErrorsNameTheFileAndLine) {
  const struct {
    const char* source;
    const char* error;
  } cases[] = {
      {"text first\n", "a.vhs:1: text before the first .topic"},
      {".topic x name\n", "a.vhs:1: .topic needs a context number and a name"},
      {".topic 1 a\nsee {b no bar}\n", "a.vhs:2: a link is {topic|text}"},
      {".keywords a\n", "a.vhs:1: .keywords outside a topic"},
      {".topic 1 a\n.picture x.png\n", "a.vhs:2: unknown command .picture"},
  };
  for (const auto& c : cases) {
    help::HelpBook book;
    std::string error;
    EXPECT_FALSE(help::ParseHelpSource(c.source, "a.vhs", book, error)) << c.source;
    EXPECT_EQ(error, c.error);
  }
  // These parse without error and are refused only by CheckHelpBook, which sees all topics
  // together; its messages therefore carry no line. Names are compared without regard to case, so
  // "a" and "A" clash.
  const struct {
    const char* source;
    const char* error;
  } whole[] = {
      {".topic 1 a\n.topic 1 b\n", "context 1 is given twice"},
      {".topic 1 a\n.topic 2 A\n", "topic name A is given twice"},
      {".topic 1 a\nsee {missing|it}\n", "topic a links to missing, which does not exist"},
  };
  for (const auto& c : whole) {
    help::HelpBook book;
    std::string error;
    ASSERT_TRUE(help::ParseHelpSource(c.source, "a.vhs", book, error));
    EXPECT_FALSE(help::CheckHelpBook(book, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(WinHelpTest, CallsShowTopicsIndexAndHistory) {
  // The viewer is one shared object, so the current topic and the history carry over from call to
  // call and the steps below depend on their order.
  help::HelpViewer& viewer = help::HelpViewer::Get();
  EXPECT_FALSE(WinHelpA(nullptr, "/nonexistent/vexa.hlp", HELP_CONTEXT, 53249));
  ASSERT_TRUE(WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_CONTEXT, 53250));
  EXPECT_EQ(viewer.Book().topics[viewer.CurrentTopic()].name, "save_as");
  // An unknown context fails without entering the history: Back, after the link below, returns to
  // 53250.
  EXPECT_FALSE(WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_CONTEXT, 99));

  EXPECT_TRUE(viewer.FollowLink("open_file"));
  EXPECT_EQ(viewer.Book().topics[viewer.CurrentTopic()].context, 53249u);
  EXPECT_TRUE(viewer.Back());
  EXPECT_EQ(viewer.Book().topics[viewer.CurrentTopic()].context, 53250u);
  EXPECT_TRUE(viewer.Forward());
  // The first Forward reached the newest topic again, so there is nothing further to go to.
  EXPECT_FALSE(viewer.Forward());

  // The string travels as a pointer in the integer data argument. A partial key opens the index
  // with the first match selected, while HELP_KEY below goes straight to the keyword's topic,
  // again without regard to case.
  ASSERT_TRUE(
      WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_PARTIALKEY, reinterpret_cast<UINT_PTR>("prin")));
  EXPECT_TRUE(viewer.IndexShown());
  EXPECT_EQ(viewer.Book().keywords[viewer.SelectedKeyword()].word, "print");
  ASSERT_TRUE(WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_KEY, reinterpret_cast<UINT_PTR>("SAVE AS")));
  EXPECT_EQ(viewer.Book().topics[viewer.CurrentTopic()].name, "save_as");
  ASSERT_TRUE(WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_INDEX, 0));
  EXPECT_EQ(viewer.CurrentTopic(), 0);
  // Help on help needs no file name; the viewer then holds a book other than the sample.
  ASSERT_TRUE(WinHelpA(nullptr, nullptr, HELP_HELPONHELP, 0));
  EXPECT_EQ(viewer.Book().topics[viewer.CurrentTopic()].caption, "Using Help");
  EXPECT_TRUE(WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_QUIT, 0));
  EXPECT_FALSE(viewer.IsOpen());
}

TEST(WinHelpTest, ViewerWindowFollowsALinkClicked) {
  ASSERT_TRUE(WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_CONTEXT, 53249));
  help::HelpWindow& window = help::HelpWindow::Get();
  HWND pane = window.TopicPane();
  ASSERT_TRUE(IsWindowVisible(pane));
  // Painting must happen now, because the scan below reads the pane's image.
  UpdateWindow(pane);
  // Without a display every glyph is a box in its text colour: find the link's.
  const win::MemoryCanvas& image = win::detail::Find(pane)->image;
  // An x of -1 means not found yet and keeps both loops going; the scan by rows stops at the
  // topmost pixel in the link colour.
  POINT link{-1, -1};
  for (int y = 0; y < image.Height() && link.x < 0; ++y)
    for (int x = 0; x < image.Width() && link.x < 0; ++x)
      if (image.GetPixel(x, y) == RGB(0, 112, 0)) link = {x, y};
  ASSERT_GE(link.x, 0);
  // SendMessageA returns only after the pane has handled the click, so the new topic can be
  // checked at once.
  SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(link.x, link.y));
  help::HelpViewer& viewer = help::HelpViewer::Get();
  EXPECT_EQ(viewer.Book().topics[viewer.CurrentTopic()].name, "save_as");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window.Window(), help::HelpWindow::kBack)));
  SendMessageA(window.Window(), WM_COMMAND, MAKEWPARAM(help::HelpWindow::kBack, BN_CLICKED), 0);
  EXPECT_EQ(viewer.Book().topics[viewer.CurrentTopic()].name, "open_file");
  SendMessageA(window.Window(), WM_CLOSE, 0, 0);  // closing the window quits
  EXPECT_FALSE(viewer.IsOpen());
  EXPECT_FALSE(IsWindow(window.Window()));
}

// A WinHelp file with the parts the keyword reader walks: the directory B-tree (|SYSTEM,
// |KWBTREE), the system file with a title record, the keyword B-tree.
std::string WinHelpFile(const std::vector<std::string>& words) {
  // Starts with the 16 bytes of the file header; the directory follows at offset 16.
  std::string out(16, '\0');
  // Writes the low n bytes of v at the given offset, lowest byte first, and grows the string with
  // zeros when it is too short. For example, the value 16 in 4 bytes becomes 10 00 00 00.
  auto put = [](std::string& s, std::size_t at, std::uint32_t v, int n) {
    if (s.size() < at + n) s.resize(at + n, '\0');
    for (int i = 0; i < n; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
  };
  // Writes a B-tree of a single page: 9 bytes of file header, 38 of tree header, then the page
  // with its entries from byte 8. For the directory at 16 the page starts at 63 and the entries at
  // 71.
  auto btree = [&](std::size_t at, std::size_t pageSize, const std::string& entries, int count) {
    put(out, at + 4, static_cast<std::uint32_t>(38 + pageSize), 4);  // used space
    put(out, at + 9 + 30, 1, 2);                                     // total pages
    std::size_t page = at + 9 + 38;
    put(out, page + 0, 0, 2);
    put(out, page + 2, static_cast<std::uint32_t>(count), 2);
    put(out, page + 4, 0xFFFF, 2);
    put(out, page + 6, 0xFFFF, 2);
    // The resize also cuts off whatever lies beyond the page, so the parts must be written in
    // rising order of offset. The entries must fit in pageSize - 8 bytes.
    out.resize(page + pageSize, '\0');
    out.replace(page + 8, entries.size(), entries);
  };
  put(out, 0, 0x00035F3F, 4);
  // The directory takes 9 + 38 = 47 bytes of headers and a 1024-byte page, so the system file
  // starts at 1087 and the keyword tree at 1087 + 41 = 1128.
  const std::size_t directory = 16, system = 16 + 47 + 1024, keywords = system + 9 + 12 + 20;
  put(out, 4, directory, 4);
  std::string entries;
  // A directory entry is the name with its closing zero, then the 4-byte offset of that internal
  // file, lowest byte first.
  auto entry = [&](const std::string& name, std::uint32_t offset) {
    entries += name + '\0';
    for (int i = 0; i < 4; ++i) entries += static_cast<char>(offset >> (8 * i));
  };
  entry("|KWBTREE", keywords);
  entry("|SYSTEM", system);
  btree(directory, 1024, entries, 2);
  // Used space is the 12-byte system header, 4 bytes of record type and length, and 11 of title:
  // 27.
  put(out, system + 4, 12 + 4 + 11, 4);
  put(out, system + 9, 0x036C, 2);  // magic
  put(out, system + 9 + 2, 21, 2);  // minor version: records follow
  put(out, system + 9 + 12, 1, 2);
  put(out, system + 9 + 14, 11, 2);
  // The length is given because the closing zero belongs to the record: ten letters and the zero
  // make 11.
  out.replace(system + 9 + 16, 11, std::string("Other Help\0", 11));
  std::string kw;
  // Six bytes follow each word's closing zero; the explicit length keeps the zeros in them. Words
  // go in as given, unsorted.
  for (const std::string& w : words) kw += w + '\0' + std::string("\1\0\0\0\0\0", 6);
  btree(keywords, 2048, kw, static_cast<int>(words.size()));
  return out;
}

TEST(WinHelpTest, KeywordIndexOfAWinHelpFileIsRead) {
  help::HelpBook book;
  ASSERT_TRUE(help::ReadWinHelpKeywords(WinHelpFile({"printf", "Print", "abs"}), book));
  EXPECT_EQ(book.title, "Other Help");
  ASSERT_EQ(book.keywords.size(), 3u);
  // The file holds printf, Print, abs in that order, so the reader has to sort them itself,
  // without regard to case: abs, Print, printf.
  EXPECT_EQ(book.keywords[0].word, "abs");
  EXPECT_EQ(book.keywords[book.FindKeywordPrefix("print")].word, "Print");
  std::string damaged = WinHelpFile({"abs"});
  damaged[0] = 'X';
  EXPECT_FALSE(help::ReadWinHelpKeywords(damaged, book));
  // 600 bytes end inside the directory page, which runs from 63 to 1087.
  EXPECT_FALSE(help::ReadWinHelpKeywords(WinHelpFile({"abs"}).substr(0, 600), book));

  ScratchDirectory folder;
  std::string path = folder.Path() + "/other.hlp";
  // The temporary stream is destroyed at the end of this statement, so the file is flushed and
  // closed before WinHelpA opens it.
  std::ofstream(path, std::ios::binary) << WinHelpFile({"fopen", "printf"});
  ASSERT_TRUE(WinHelpA(nullptr, path.c_str(), HELP_PARTIALKEY, reinterpret_cast<UINT_PTR>("pr")));
  help::HelpViewer& viewer = help::HelpViewer::Get();
  EXPECT_EQ(viewer.Book().keywords[viewer.SelectedKeyword()].word, "printf");
  // Closes the shared viewer, so it does not stay open on a file of the scratch folder.
  WinHelpA(nullptr, path.c_str(), HELP_QUIT, 0);
}

}  // namespace
