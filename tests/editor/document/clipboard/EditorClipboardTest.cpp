#include "editor/document/clipboard/EditorClipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win/clipboard/Clipboard.h"

namespace {

class EditorClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::OpenClipboard(nullptr);
    win::EmptyClipboard();
    win::CloseClipboard();
  }
  static std::string Data(unsigned format) {
    win::OpenClipboard(nullptr);
    win::HANDLE memory = win::GetClipboardData(format);
    const char* data = static_cast<const char*>(win::GlobalLock(memory));
    std::string bytes = data ? std::string(data, win::GlobalSize(memory)) : "(none)";
    win::CloseClipboard();
    return bytes;
  }
  EditorClipboard board{nullptr};
};

TEST_F(EditorClipboardTest, TextWithItsBlockTypeUnderThreeFormats) {
  EXPECT_EQ(board.HasText(), 0);
  EXPECT_EQ(board.GetText(), nullptr);
  const char* lines = "one\xE9\r\ntwo\r\nthree\r\n";
  EXPECT_EQ(board.Put(lines, 1), 1);
  EXPECT_EQ(board.HasText(), 1);
  EXPECT_STREQ(board.GetText().get(), lines);
  EXPECT_EQ(board.BlockType(), 1);
  const std::string withNul(lines, std::strlen(lines) + 1);
  EXPECT_EQ(Data(win::CF_TEXT), withNul);
  EXPECT_EQ(Data(win::CF_OEMTEXT), withNul);  // the same bytes, unconverted
  EXPECT_EQ(Data(board.PrivateFormat()), std::string("\x01\0\0\0", 4));
  EXPECT_EQ(board.PrivateFormat(), win::RegisterClipboardFormat("VexaPrivate"));
}

TEST_F(EditorClipboardTest, AnotherProgramsTextIsType5) {
  board.Put("mine", 3);
  win::OpenClipboard(nullptr);
  win::EmptyClipboard();
  // Text of another program need not end in a NUL.
  win::HGLOBAL memory = win::GlobalAlloc(win::GMEM_MOVEABLE, 3);
  std::memcpy(win::GlobalLock(memory), "abc", 3);
  win::SetClipboardData(win::CF_TEXT, memory);
  win::CloseClipboard();
  EXPECT_EQ(board.BlockType(), 5);
  EXPECT_STREQ(board.GetText().get(), "abc");
}

TEST_F(EditorClipboardTest, StepsAreSkippedWhileTheClipboardIsHeldOpen) {
  board.Put("old", 2);
  ASSERT_TRUE(win::OpenClipboard(nullptr));
  EXPECT_EQ(board.Put("new", 3), 1);
  EXPECT_EQ(board.GetText(), nullptr);
  EXPECT_EQ(board.BlockType(), 5);
  win::CloseClipboard();
  EXPECT_STREQ(board.GetText().get(), "old");
  EXPECT_EQ(board.BlockType(), 2);
}

}  // namespace
