/*
 * Builds an MDI frame from kit classes, with a bar at the top, a bar at the bottom and two tiled
 * children, then runs a modal dialog over it and saves a picture of each. The fixture installs the
 * dialog script before it makes the platform and the application, so that the dialog can later be
 * built from it by number. The bars and panes paint themselves with Windows drawing calls. The
 * dialog is checked from inside its own modal loop, by a message the test posts before that loop
 * starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/kit/Application.h"
#include "platform/kit/ComboBox.h"
#include "platform/kit/Control.h"
#include "platform/kit/Dialog.h"
#include "platform/kit/DisplayContext.h"
#include "platform/kit/Edit.h"
#include "platform/kit/Font.h"
#include "platform/kit/Layout.h"
#include "platform/kit/ListBox.h"
#include "platform/kit/Mdi.h"
#include "platform/kit/Pane.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "platform/win/resources/Resources.h"
#include "tests/platform/qt/ProgramLoop.h"

using namespace win;

namespace {

// The QApplication is the one PresenterTest.cpp's environment makes for the whole binary.

using qttest::RunLoop;

// A bar painted as the toolbar and the status line look: button-face strip, framed cells.
class Bar : public kit::MarginBar {
 public:
  Bar(kit::Window* parent, int gravity, int thickness, int cells, const char* text)
      : kit::MarginBar(parent, std::make_unique<kit::MarginSizer>(gravity, thickness), WS_VISIBLE),
        cells_(cells),
        text_(text),
        font_("Helv", 90, FW_NORMAL) {
    Invalidate();
  }

 protected:
  int OnPaint(kit::DisplayContext& display) override {
    HDC dc = display.Lock();
    RECT r = ClientRect();
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &r, face);
    DeleteObject(face);
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(dc, shadow);
    // Rectangle fills with the selected brush, so the null brush keeps the button face visible
    // inside each frame.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    // Cells are 23 wide and 3 apart. With eight of them the last runs from x 186 to 209, and the
    // text starts at 8 + 8 * 26 = 216, clear of it.
    for (int i = 0; i < cells_; ++i) Rectangle(dc, 4 + i * 26, 3, 4 + i * 26 + 23, r.bottom - 3);
    // The old pen goes back first, because a pen still selected into a device context must not be
    // deleted.
    SelectObject(dc, oldPen);
    DeleteObject(shadow);
    SelectObject(dc, font_.Handle());
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 8 + cells_ * 26, 4, text_.c_str(), static_cast<int>(text_.size()));
    display.Unlock();
    return 1;
  }

 private:
  int cells_;
  std::string text_;
  kit::Font font_;
};

// A pane showing a few lines of text.
class TextPane : public kit::Pane {
 public:
  TextPane(kit::Window* parent, const char* first) : kit::Pane(parent, WS_VISIBLE), first_(first) {}

 protected:
  int OnPaint(kit::DisplayContext& display) override {
    HDC dc = display.Lock();
    RECT r = ClientRect();
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const char* lines[] = {first_.c_str(), "", "int main(void)", "{", "  return 0;", "}"};
    int y = 2;
    for (const char* line : lines) {
      TextOutA(dc, 4, y, line, static_cast<int>(std::char_traits<char>::length(line)));
      y += 16;
    }
    display.Unlock();
    return 1;
  }

 private:
  std::string first_;
};

class Document : public kit::MdiChild {
 public:
  Document(kit::MdiFrame* frame, const char* title) : kit::MdiChild(frame, title) {
    pane_ = std::make_unique<TextPane>(this, title);
    // The layout gets a bare pointer; pane_ keeps the ownership.
    SetLayout(std::make_unique<kit::FillLayout>(pane_.get()));
  }
  TextPane& Pane() { return *pane_; }

 private:
  std::unique_ptr<TextPane> pane_;
};

// The numbers tie this script to the code: 1300 is the dialog OptionsDialog asks for, and 1302 to
// 1306 and 1308 are the controls its members attach to. A number changed here has to change there
// too.
constexpr char kDialogs[] = R"(
DIALOG 1300 "Editor Options" 0 0 200 118
  STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
  FONT 8 "Helv"
  LTEXT         -1   "&Tab size:"     8   10 50 10
  EDITTEXT      1302 "4"              60  8  30 12 WS_TABSTOP
  AUTOCHECKBOX  1303 "&Word wrap"     8   26 80 10 WS_TABSTOP
  AUTORADIOBUTTON 1306 "&Insert"      100 10 60 10 WS_TABSTOP WS_GROUP
  AUTORADIOBUTTON 1307 "&Overwrite"   100 22 60 10
  LISTBOX       1304 ""               8   40 90 50 LBS_NOTIFY WS_TABSTOP WS_VSCROLL
  COMBOBOX      1305 ""               104 40 88 50 CBS_DROPDOWN WS_TABSTOP
  LTEXT         1308 ""               104 60 88 12
  DEFPUSHBUTTON 1    "OK"             8   98 50 14 WS_TABSTOP
  PUSHBUTTON    2    "&Cancel"        64  98 50 14 WS_TABSTOP
END
)";

// A status pane on the button face (the parent's colour request answers it).
class FacePane : public kit::StaticText {
 public:
  using kit::StaticText::StaticText;

 protected:
  win::COLORREF BackgroundColor() override { return GetSysColor(COLOR_BTNFACE); }
};

// The options dialog with its controls as kit objects.
class OptionsDialog : public kit::Dialog {
 public:
  // The body runs after the base and the control members are built, so the controls can be filled
  // here. List positions count from zero: Select(1) picks "C++ source", which the test reads back
  // at its end.
  explicit OptionsDialog(kit::Window* owner) : kit::Dialog(owner, 1300) {
    tabs.SetLimit(2);
    wrap.SetChecked(true);
    insert.SetChecked(true);
    for (const char* name : {"C source", "C++ source", "Makefile", "Batch file"}) files.Add(name);
    files.Select(1);
    for (const char* face : {"Courier", "Fixedsys"}) font.Add(face);
    font.Select(0);
    note.SetText("Applies to new documents");
    tabs.SetFocus();
  }
  // Each member attaches to the control with its number in the dialog its first argument names.
  // The initialisers need the kit::Dialog base, which C++ constructs before them.
  kit::Edit tabs{this, 1302, true};
  kit::CheckBox wrap{this, 1303};
  kit::RadioButton insert{this, 1306};
  kit::ListBox files{this, 1304};
  kit::ComboBox font{this, 1305};
  FacePane note{this, 1308};
};

class KitPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    ResourceScript script;
    std::string error;
    ASSERT_TRUE(script.Add("dialogs", kDialogs, error)) << error;
    InstallResources(std::move(script));
    platform = std::make_unique<qt::QtPlatform>();
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", SW_SHOWNORMAL);
  }
  // Takes down in the reverse order of SetUp. One loop round runs between the two resets, so what
  // the application leaves queued is handled while the platform still exists.
  void TearDown() override {
    app.reset();
    RunLoop(1);
    platform.reset();
  }
  std::unique_ptr<qt::QtPlatform> platform;
  std::unique_ptr<kit::Application> app;
};

TEST_F(KitPictureTest, AnMdiFrameWithBarsAndTwoChildren) {
  HMENU windowMenu = CreatePopupMenu();
  AppendMenuA(windowMenu, MF_STRING, 1083, "&Cascade");
  // The same menu is given to the frame here and hung on the bar below as "&Window".
  kit::MdiFrame frame("Vexa", windowMenu);
  HMENU bar = CreateMenu(), file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 1001, "&New");
  AppendMenuA(bar, MF_POPUP, HandleValue(file), "&File");
  AppendMenuA(bar, MF_POPUP, HandleValue(windowMenu), "&Window");
  frame.SetMenu(bar);
  frame.Move(40, 40, 640, 420);
  Bar toolbar(&frame, kit::ZGRAV_TOP, 30, 8, "");
  Bar status(&frame, kit::ZGRAV_BOTTOM, 22, 0, "Ready");
  app->SetMainWindow(&frame);
  frame.Show();
  Document one(&frame, "one.c"), two(&frame, "two.c");
  SendMessageA(frame.Client(), WM_MDITILE, MDITILE_VERTICAL, 0);
  RunLoop();

  // The MDI client fills what the two bars leave.
  RECT client;
  GetWindowRect(frame.Client(), &client);
  RECT c = frame.ClientRect();
  // 30 and 22 are the thicknesses given to the toolbar and the status bar. Both span the full
  // width, so only the height shrinks.
  EXPECT_EQ(client.bottom - client.top, c.bottom - 30 - 22);
  EXPECT_EQ(client.right - client.left, c.right);
  QImage picture = qt::GrabWindow(frame.Handle());
  ASSERT_FALSE(picture.isNull());
  const char* dir = std::getenv("VEXA_BIN_DIR");
  std::string path = std::string(dir ? dir : ".") + "/platform_kit_frame.png";
  EXPECT_TRUE(qt::SaveWindowPicture(frame.Handle(), path.c_str()));

  // A modal dialog with controls over it; its picture is taken while it runs.
  OptionsDialog dialog(&frame);
  ASSERT_NE(dialog.Handle(), nullptr);
  // Works in two steps told apart by wParam: 0 gets the dialog painted and posts the message again
  // with 1, and 1 checks, takes the picture and ends the dialog. The results are kept in fields
  // and tested after RunModal returns.
  struct Inside : kit::EventHandler {
    OptionsDialog* dialog;
    bool shown = false, disabled = false;
    std::string path;
    LRESULT Step(const kit::Event& e) {
      if (e.wParam == 0) {
        // Posted messages come before paints: paint the dialog and its controls now.
        UpdateWindow(dialog->Handle());
        QApplication::processEvents();
        PostMessageA(dialog->Handle(), WM_USER + 0x100, 1, 0);
        return 1;
      }
      shown = IsWindowVisible(dialog->Handle()) && GetFocus() == dialog->tabs.Handle();
      // For a pop-up window GetParent gives the owner, here the frame, which has to be disabled
      // while the dialog is modal.
      disabled = !IsWindowEnabled(GetParent(dialog->Handle()));
      EXPECT_TRUE(qt::SaveWindowPicture(dialog->Handle(), path.c_str()));
      // Ends the modal loop; without it RunModal would not return. IDOK is the value the test
      // expects from RunModal.
      dialog->EndDialog(IDOK);
      return 1;
    }
  } inside;
  inside.dialog = &dialog;
  inside.path = std::string(dir ? dir : ".") + "/platform_kit_dialog.png";
  dialog.Bind(WM_USER + 0x100, &inside, &Inside::Step);
  // Posted, not sent: the message waits in the queue until the modal loop takes it. Sent, it would
  // run the first step before the dialog is modal.
  PostMessageA(dialog.Handle(), WM_USER + 0x100, 0, 0);
  EXPECT_EQ(dialog.RunModal(), IDOK);
  EXPECT_TRUE(inside.shown);
  EXPECT_TRUE(inside.disabled);
  EXPECT_EQ(dialog.files.ItemText(dialog.files.Selection()), "C++ source");
}

}  // namespace
