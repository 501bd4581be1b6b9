#include "platform/win/clipboard/Clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win/clipboard/ClipboardBackend.h"
#include "platform/win/clipboard/ClipboardText.h"

namespace {

using namespace win;

HGLOBAL BlockWith(const std::string& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  return memory;
}

std::string Read(UINT format) {
  HANDLE memory = GetClipboardData(format);
  const char* data = static_cast<const char*>(GlobalLock(memory));
  return data ? std::string(data, GlobalSize(memory)) : "(none)";
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
  }
  void TearDown() override { SetClipboardBackend(nullptr); }
};

TEST_F(ClipboardTest, DataBelongsToTheClipboardWhileItIsOpened) {
  HGLOBAL text = BlockWith(std::string("hi\0", 3));
  EXPECT_EQ(SetClipboardData(CF_TEXT, text), nullptr);  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));  // open already
  EXPECT_EQ(SetClipboardData(CF_TEXT, text), text);
  EXPECT_EQ(Read(CF_TEXT), std::string("hi\0", 3));
  EXPECT_EQ(GetClipboardData(CF_OEMTEXT), nullptr);
  // A second block of the same format frees the first.
  HGLOBAL again = BlockWith("x");
  SetClipboardData(CF_TEXT, again);
  EXPECT_EQ(GlobalLock(text), nullptr);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);  // closed
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_OEMTEXT));

  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GlobalLock(again), nullptr);  // freed with the rest
}

TEST_F(ClipboardTest, RegisteredFormatsByNameWithoutCase) {
  const UINT format = RegisterClipboardFormat("VexaPrivate");
  EXPECT_GE(format, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormatA("vexaprivate"), format);
  EXPECT_NE(RegisterClipboardFormat("Other"), format);
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
  EXPECT_EQ(RegisterClipboardFormat(nullptr), 0u);
}

TEST_F(ClipboardTest, MemoryBlocksAndStaleHandles) {
  HGLOBAL memory = GlobalAlloc(GHND, 10);
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(GlobalSize(memory), 10u);
  EXPECT_EQ(static_cast<BYTE*>(GlobalLock(memory))[9], 0);
  EXPECT_EQ(GlobalFree(memory), nullptr);
  EXPECT_EQ(GlobalLock(memory), nullptr);
  EXPECT_EQ(GlobalSize(memory), 0u);
  EXPECT_EQ(GlobalFree(memory), memory);
}

class RecordingBackend : public ClipboardBackend {
 public:
  void Publish(const std::vector<ClipboardItem>& items) override {
    published = items;
    ++publishes;
  }
  bool FetchForeignChange(std::vector<ClipboardItem>& items) override {
    if (foreign.empty()) return false;
    items = foreign;
    foreign.clear();
    return true;
  }
  std::vector<ClipboardItem> published;
  std::vector<ClipboardItem> foreign;
  int publishes = 0;
};

TEST_F(ClipboardTest, ABackendCarriesTheContentsBothWays) {
  RecordingBackend backend;
  SetClipboardBackend(&backend);
  const UINT mine = RegisterClipboardFormat("VexaPrivate");
  OpenClipboard(nullptr);
  EmptyClipboard();
  SetClipboardData(mine, BlockWith("\x01\x00\x00\x00"));
  SetClipboardData(CF_TEXT, BlockWith(std::string("a\r\nb\0", 5)));
  EXPECT_EQ(backend.publishes, 0);  // only when closed
  CloseClipboard();
  ASSERT_EQ(backend.publishes, 1);
  ASSERT_EQ(backend.published.size(), 2u);
  EXPECT_EQ(backend.published[0].format, CF_TEXT);
  EXPECT_EQ(backend.published[0].bytes.size(), 5u);
  EXPECT_EQ(backend.published[1].name, "VexaPrivate");
  // Reading changes nothing to publish.
  OpenClipboard(nullptr);
  CloseClipboard();
  EXPECT_EQ(backend.publishes, 1);

  // A number in the registered range that was never registered has no name
  // to carry it by; it stays on this side.
  OpenClipboard(nullptr);
  SetClipboardData(0xFFFF, BlockWith("x"));
  CloseClipboard();
  ASSERT_EQ(backend.publishes, 2);
  EXPECT_EQ(backend.published.size(), 2u);

  // Another program's text replaces everything, the private format too.
  ClipboardItem text;
  text.format = CF_TEXT;
  text.bytes = {'z', 0};
  backend.foreign = {text};
  EXPECT_FALSE(IsClipboardFormatAvailable(mine));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(Read(CF_TEXT), std::string("z\0", 2));
  CloseClipboard();
}

}  // namespace

namespace {

TEST(ClipboardTextTest, AnsiWithCrLfAgainstUtf8WithLf) {
  const std::vector<win::BYTE> ansi = {'a', 0xE9, '\r', '\n', 0x80, 0x81, '\t', 'b', 0, 'x'};
  const std::string utf8 = win::AnsiTextToUtf8(ansi);
  EXPECT_EQ(utf8, "a\xC3\xA9\n\xE2\x82\xAC\xC2\x81\tb");
  EXPECT_EQ(win::Utf8ToAnsiText(utf8),
            std::vector<win::BYTE>({'a', 0xE9, '\r', '\n', 0x80, 0x81, '\t', 'b', 0}));
  // A CR LF stays one; what has no ANSI byte or is no UTF-8 becomes '?'.
  EXPECT_EQ(win::Utf8ToAnsiText("x\r\n\xE2\x94\x80\xFF"),
            std::vector<win::BYTE>({'x', '\r', '\n', '?', '?', 0}));
  EXPECT_EQ(win::Utf8ToAnsiText("\xC3"), std::vector<win::BYTE>({'?', 0}));
}

}  // namespace
