// The common dialogs with no display: scripted answers, the result in the caller's buffer,
// the checks the flags ask for, the hook's WM_INITDIALOG and F1 through the message filter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/backend/NullBackend.h"
#include "platform/win/commdlg/CommonDialogs.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/print/PrinterBackend.h"
#include "platform/win/print/Printing.h"
#include "tests/platform/win/TempFolder.h"
#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace {

struct Seen {
  HWND dialog = nullptr;
  LPARAM lParam = 0;
  int helpKeys = 0;
  HWND helpParent = nullptr;
};
Seen g_seen;

UINT_PTR Hook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    g_seen.dialog = dialog;
    g_seen.lParam = lParam;
  }
  return 0;
}

LRESULT Filter(int code, WPARAM, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) {
    ++g_seen.helpKeys;
    g_seen.helpParent = GetParent(msg->hwnd);
    return 1;
  }
  return 0;
}

class CommonDialogsTest : public wintest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    TheNullBackend().Clear();
    g_seen = Seen{};
    TempFolder::Write(folder.File("a.c"), "a");
    TempFolder::Write(folder.File("b.h"), "b");
  }
  void TearDown() override {
    TheNullBackend().Clear();
    WindowFixture::TearDown();
  }
  OPENFILENAMEA Record(char* buffer, DWORD size, DWORD flags) {
    OPENFILENAMEA ofn;
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = size;
    ofn.lpstrFilter = "C Files (*.c)\0*.c;*.cpp\0All Files (*.*)\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrInitialDir = folder.Path().c_str();
    ofn.Flags = flags;
    return ofn;
  }
  TempFolder folder;
};

TEST_F(CommonDialogsTest, MultipleSelectionFillsTheBufferExactlyOrFailsWhenTooSmall) {
  const std::string dir = folder.Path();
  std::string expected = dir + '\0' + "a.c" + '\0' + "b.h" + '\0' + '\0';
  std::vector<char> buffer(expected.size(), 'x');
  OPENFILENAMEA ofn = Record(buffer.data(), static_cast<DWORD>(buffer.size()),
                             OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST);
  TheNullBackend().QueueFileAnswer({dir, {"a.c", "b.h"}, 2, false, false});
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(std::string(buffer.data(), buffer.size()), expected);
  EXPECT_EQ(ofn.nFileOffset, dir.size() + 1);
  EXPECT_EQ(ofn.nFilterIndex, 2u);
  ASSERT_EQ(TheNullBackend().FileDialogs().size(), 1u);
  const FileDialogRequest& asked = TheNullBackend().FileDialogs()[0];
  EXPECT_TRUE(asked.multiSelect);
  ASSERT_EQ(asked.filters.size(), 2u);
  EXPECT_EQ(asked.filters[0].second, "*.c;*.cpp");
  EXPECT_EQ(asked.folder, dir);

  // One byte less: nothing of the result, the size it needs in the first two bytes.
  std::vector<char> small(expected.size() - 1, 'x');
  ofn = Record(small.data(), static_cast<DWORD>(small.size()), OFN_ALLOWMULTISELECT | OFN_EXPLORER);
  TheNullBackend().QueueFileAnswer({dir, {"a.c", "b.h"}, 1, false, false});
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
  EXPECT_EQ(static_cast<unsigned char>(small[0]) | (static_cast<unsigned char>(small[1]) << 8),
            static_cast<int>(expected.size()));
  EXPECT_EQ(small[2], 'x');

  // The old style separates by blanks.
  char old[512];
  ofn = Record(old, sizeof old, OFN_ALLOWMULTISELECT);
  TheNullBackend().QueueFileAnswer({dir, {"a.c", "b.h"}, 1, false, false});
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(old, (dir + " a.c b.h").c_str());
}

TEST_F(CommonDialogsTest, SingleFileWithTitleReadOnlyHookAndHelpKey) {
  HHOOK filter = SetWindowsHookExA(WH_MSGFILTER, &Filter, nullptr, 0);
  HWND owner = Top();
  char buffer[256] = "*.c";
  char title[4];
  OPENFILENAMEA ofn = Record(buffer, sizeof buffer, OFN_ENABLEHOOK | OFN_PATHMUSTEXIST);
  ofn.hwndOwner = owner;
  ofn.lpfnHook = &Hook;
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = sizeof title;
  TheNullBackend().QueueFileAnswer({folder.Path(), {"a.c"}, 1, true, true});
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  std::string path = folder.File("a.c");
  EXPECT_STREQ(buffer, path.c_str());
  EXPECT_EQ(ofn.nFileOffset, path.size() - 3);
  EXPECT_EQ(ofn.nFileExtension, path.size() - 1);
  EXPECT_STREQ(title, "a.c");
  EXPECT_TRUE(ofn.Flags & OFN_READONLY);  // the check box was ticked
  EXPECT_EQ(g_seen.lParam, reinterpret_cast<LPARAM>(&ofn));
  EXPECT_EQ(g_seen.helpKeys, 1);
  EXPECT_EQ(g_seen.helpParent, g_seen.dialog);                // the control's parent is the dialog
  EXPECT_FALSE(IsWindow(g_seen.dialog));                      // gone with the dialog
  EXPECT_EQ(TheNullBackend().FileDialogs()[0].fileName, "");  // a pattern is no name
  UnhookWindowsHookEx(filter);

  // Cancelled: FALSE with no error; a hook flag without a hook: an error.
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  ofn.lpfnHook = nullptr;
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_NOHOOK);
}

TEST_F(CommonDialogsTest, FlagsCheckExistenceAskBeforeOverwritingAndAddTheExtension) {
  char buffer[256] = "";
  OPENFILENAMEA ofn = Record(buffer, sizeof buffer, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
  TheNullBackend().QueueFileAnswer({folder.Path(), {"missing.c"}, 1, false, false});
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  ASSERT_EQ(TheNullBackend().Boxes().size(), 1u);
  EXPECT_NE(TheNullBackend().Boxes()[0].text.find("File not found."), std::string::npos);
  TheNullBackend().QueueFileAnswer({folder.Path() + "/nowhere", {"x.c"}, 1, false, false});
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_NE(TheNullBackend().Boxes()[1].text.find("Path does not exist."), std::string::npos);

  ofn = Record(buffer, sizeof buffer, OFN_OVERWRITEPROMPT | OFN_READONLY);
  ofn.lpstrDefExt = "c";
  TheNullBackend().QueueFileAnswer({folder.Path(), {"a"}, 1, false, false});
  TheNullBackend().QueueAnswer(IDNO);
  EXPECT_FALSE(GetSaveFileNameA(&ofn));  // a.c exists and the user said no
  EXPECT_NE(TheNullBackend().Boxes()[2].text.find("already exists"), std::string::npos);
  TheNullBackend().QueueFileAnswer({folder.Path(), {"new"}, 1, false, false});
  ASSERT_TRUE(GetSaveFileNameA(&ofn));
  EXPECT_STREQ(buffer, folder.File("new.c").c_str());
  EXPECT_EQ(TheNullBackend().Boxes().size(), 3u);
  EXPECT_FALSE(ofn.Flags & OFN_READONLY);
}

TEST_F(CommonDialogsTest, PrintDialogGivesThePrinterItsRangeAndDeviceContext) {
  PRINTDLGA pd;
  pd.Flags = PD_RETURNDC | PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
  pd.nFromPage = pd.nToPage = 0xFFFF;
  pd.nMinPage = 1;
  pd.nMaxPage = 65534;
  pd.lpfnPrintHook = &Hook;
  pd.lpfnSetupHook = &Hook;
  std::string pdf = folder.File("out.pdf");
  TheNullBackend().QueuePrintAnswer({kPdfPrinterName, pdf, false, true, 2, 3, 2});
  ASSERT_TRUE(PrintDlgA(&pd));
  EXPECT_EQ(g_seen.lParam, reinterpret_cast<LPARAM>(&pd));
  EXPECT_EQ(TheNullBackend().PrintDialogs()[0].fromPage, 1);
  EXPECT_EQ(pd.Flags & (PD_PAGENUMS | PD_SELECTION), PD_PAGENUMS);
  EXPECT_EQ(pd.nFromPage, 2);
  EXPECT_EQ(pd.nToPage, 3);
  EXPECT_EQ(pd.nCopies, 2);
  auto* names = static_cast<const char*>(GlobalLock(pd.hDevNames));
  DEVNAMES header;
  std::memcpy(&header, names, sizeof header);
  EXPECT_STREQ(names + header.wDeviceOffset, kPdfPrinterName);
  EXPECT_STREQ(names + header.wOutputOffset, pdf.c_str());
  GlobalUnlock(pd.hDevNames);
  EXPECT_EQ(static_cast<DEVMODEA*>(GlobalLock(pd.hDevMode))->dmCopies, 2);
  ASSERT_NE(pd.hDC, nullptr);
  EXPECT_GT(GetDeviceCaps(pd.hDC, HORZRES), 0);
  DeleteDC(pd.hDC);

  // Print setup starts from the printer chosen; its answer leaves the print flags alone.
  pd.Flags |= PD_PRINTSETUP;
  pd.Flags &= ~PD_RETURNDC;
  TheNullBackend().QueuePrintAnswer({"", "", false, false, 1, 1, 1});
  ASSERT_TRUE(PrintDlgA(&pd));
  EXPECT_TRUE(TheNullBackend().PrintDialogs()[1].setup);
  EXPECT_EQ(TheNullBackend().PrintDialogs()[1].printer, kPdfPrinterName);
  EXPECT_TRUE(pd.Flags & PD_PAGENUMS);

  pd.Flags = PD_RETURNDEFAULT;
  EXPECT_FALSE(PrintDlgA(&pd));  // its handles are not empty
  EXPECT_EQ(CommDlgExtendedError(), PDERR_RETDEFFAILURE);
  GlobalFree(pd.hDevNames);
  GlobalFree(pd.hDevMode);
  pd.hDevNames = pd.hDevMode = nullptr;
  pd.Flags = 0;
  TheNullBackend().QueuePrintAnswer({"No Such Printer", "", false, false, 1, 1, 1});
  EXPECT_FALSE(PrintDlgA(&pd));
  EXPECT_EQ(CommDlgExtendedError(), PDERR_PRINTERNOTFOUND);
  EXPECT_FALSE(PrintDlgA(&pd));  // cancelled
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

}  // namespace
