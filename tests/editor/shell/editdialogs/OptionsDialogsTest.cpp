// The Editor Options, Filter Options and Colour Options dialogs with no display: the values
// they show at start, what Update writes, what Cancel leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/editdialogs/options/ColorOptionsDialog.h"
#include "editor/shell/editdialogs/options/EditorOptionsDialog.h"
#include "editor/shell/editdialogs/options/FilterOptionsDialog.h"
#include "tests/editor/shell/editdialogs/DialogsFixture.h"

namespace {

using OptionsTest = DialogsTest;

TEST_F(OptionsTest, EditorOptionsShowTheOptionsAndUpdateWritesThem) {
  // The starting values are chosen so that the dialog has to translate them: display mode 9 ticks
  // 1213 and not 1211, brace mode 0 ticks the normal style, and backup 0 disables the interval
  // field.
  EditorOptions& o = *options_;
  o.displayMode = 9;
  o.useTabs = 0;
  o.tabSize = 3;
  o.lineWrap = 1;
  o.wrapColumn = 72;
  o.autoBackup = 0;
  o.backupInterval = 4;
  o.braceMode = 0;
  o.unixRead = 1;
  o.oemWrite = 0;
  o.defaultSearchPath = "/usr/include";
  // Holds what the controls showed, because the dialog is already closed when its constructor
  // returns and the expectations run.
  struct Shown {
    bool createDefault, createMaximized, tabsAsSpaces, wrap, wrapEnabled, intervalEnabled,
        normalBraces, unixRead;
    std::string tab, column, path;
  } shown{};
  bool intervalEnabledAfterClick = false;
  Script({[&](win::HWND d) {
            // The values are assigned by position, so this list must keep the order of the fields
            // in Shown. Control 1518 is read twice, once for its enabled state and once for its
            // text.
            shown = {Checked(d, 1213), Checked(d, 1211), Checked(d, 1503), Checked(d, 1517),
                     Enabled(d, 1518), Enabled(d, 1504), Checked(d, 1528), Checked(d, 1515),
                     TextOf(d, 1501),  TextOf(d, 1518),  TextOf(d, 1525)};
            Click(d, 1507);  // Automatic backup on: the interval can be edited
            intervalEnabledAfterClick = Enabled(d, 1504);
            Click(d, 1503);  // Tabs as spaces off: real tabs
            Click(d, 1527);  // Indent braces
            Click(d, 1506);  // Write file as OEM text
            // The two fields are retyped in separate steps, so the keys for the tab size are
            // handled before the focus moves to the wrap column.
            Retype(d, 1501, "5");
          },
          [&](win::HWND d) { Retype(d, 1518, "0"); }, [&](win::HWND d) { Click(d, 91); }});
  EditorOptionsDialog dialog(dialogs_, o);
  EXPECT_TRUE(shown.createDefault);
  EXPECT_FALSE(shown.createMaximized);
  EXPECT_TRUE(shown.tabsAsSpaces);  // UseTabs 0
  EXPECT_TRUE(shown.wrap);
  EXPECT_TRUE(shown.wrapEnabled);
  EXPECT_FALSE(shown.intervalEnabled);
  EXPECT_TRUE(shown.normalBraces);
  EXPECT_TRUE(shown.unixRead);
  EXPECT_EQ(shown.tab, "3");
  EXPECT_EQ(shown.column, "72");
  EXPECT_EQ(shown.path, "/usr/include");
  EXPECT_TRUE(intervalEnabledAfterClick);

  EXPECT_EQ(dialog.Result(), 1);
  EXPECT_EQ(o.displayMode, 9);  // Create default writes 9
  // The check box means the reverse of the option: useTabs 0 showed it ticked, and clearing it
  // writes 1.
  EXPECT_EQ(o.useTabs, 1);
  EXPECT_EQ(o.tabSize, 5);
  EXPECT_EQ(o.braceMode, 1);
  EXPECT_EQ(o.oemWrite, 1);
  EXPECT_EQ(o.autoBackup, 1);
  // A wrap column of 0 switches wrapping off.
  EXPECT_EQ(o.wrapColumn, 0);
  EXPECT_EQ(o.lineWrap, 0);
}

TEST_F(OptionsTest, ABadTabSizeIsReportedAndTheDialogStaysOpen) {
  options_->tabSize = 4;
  // One value just below the range, one just above, no text, and a number too large for an int;
  // each must be refused in the same way.
  for (const char* typed : {"0", "10", "", "99999999999"}) {
    std::string status, shownAgain;
    bool open = false;
    Script({[&](win::HWND d) { Retype(d, 1501, typed); },
            [&](win::HWND d) {
              // The status bar outlives the dialog, so the message from the previous round is
              // cleared first; otherwise it would satisfy the check even if this round reported
              // nothing.
              frame_.statusBar.SetMessage("", 0, 0);
              Click(d, 91);
              status = Status();
              // The refused text is replaced by the option's current value, so the field shows 4
              // again whatever was typed.
              shownAgain = TextOf(d, 1501);
              open = win::IsWindowVisible(d);
              Click(d, 2);
            }});
    EditorOptionsDialog dialog(dialogs_, *options_);
    EXPECT_EQ(status, "The tab size must be a number 1 to 9.") << typed;
    EXPECT_EQ(shownAgain, "4") << typed;
    EXPECT_TRUE(open) << typed;
    EXPECT_EQ(dialog.Result(), 0);
    EXPECT_EQ(options_->tabSize, 4);
  }
}

TEST_F(OptionsTest, CancelLeavesEveryEditorOption) {
  options_->displayMode = 3;
  options_->smartIndent = 1;
  options_->tabSize = 3;
  // Changes a choice, a check box and a text field, and leaves Cancel to the next step so that the
  // typed "8" is really in the field when the dialog closes.
  Script({[&](win::HWND d) {
            Click(d, 1214);
            Click(d, 1510);
            Retype(d, 1501, "8");
          },
          [&](win::HWND d) { Click(d, 2); }});
  EditorOptionsDialog dialog(dialogs_, *options_);
  EXPECT_EQ(dialog.Result(), 0);
  EXPECT_EQ(options_->displayMode, 3);
  EXPECT_EQ(options_->smartIndent, 1);
  EXPECT_EQ(options_->tabSize, 3);
}

TEST_F(OptionsTest, FilterOptionsEditTheNineFiltersAndOfferAnExample) {
  EditorClipboard clipboard(owner_->Handle());
  // The fixture supplies no clipboard, so the test has to provide one before the dialog is asked
  // to copy its example.
  dialogs_.clipboard = &clipboard;
  // The first and the last of the nine filters are filled, which ties index 0 to control 2701 and
  // index 8 to control 2709.
  options_->filters[0] = "Make Files |makefile|";
  options_->filters[8] = "Old";
  options_->useDefaults = 1;
  std::string first, status;
  bool defaults = false, openAfterExample = false;
  Script({[&](win::HWND d) {
            first = TextOf(d, 2701);
            defaults = Checked(d, 2710);
            // A click is sent, not posted, so the message and the dialog's state can be read right
            // after it in the same step. Offering the example must leave the dialog open.
            Click(d, 2711);
            status = Status();
            openAfterExample = win::IsWindowVisible(d);
            Retype(d, 2709, "Python (*.py) |*.py|");
            Click(d, 2710);
          },
          [&](win::HWND d) { Click(d, 91); }});
  FilterOptionsDialog dialog(dialogs_, *options_);
  EXPECT_EQ(first, "Make Files |makefile|");
  EXPECT_TRUE(defaults);
  EXPECT_EQ(status,
            "An example is now in the clipboard. Use Ctrl+V to paste into the edit field "
            "required");
  EXPECT_TRUE(openAfterExample);
  EXPECT_EQ(std::string(clipboard.GetText().get()), FilterOptionsDialog::kExample);
  EXPECT_EQ(clipboard.BlockType(), 1);
  EXPECT_EQ(dialog.Result(), 1);
  EXPECT_EQ(options_->filters[0], "Make Files |makefile|");
  EXPECT_EQ(options_->filters[8], "Python (*.py) |*.py|");
  EXPECT_EQ(options_->useDefaults, 0);

  // A second run edits the first filter and cancels; the value kept by the earlier Update must
  // still be there.
  Script({[&](win::HWND d) { Retype(d, 2701, "changed"); }, [&](win::HWND d) { Click(d, 2); }});
  FilterOptionsDialog cancelled(dialogs_, *options_);
  EXPECT_EQ(options_->filters[0], "Make Files |makefile|");
}

// Adds the colour table that the colour dialog reads and writes. The fixture owns it and the
// dialog frame only borrows a pointer, so the table must outlive the dialogs built in a test.
class ColorOptionsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    table_ = std::make_unique<DocumentTypeTable>(nullptr);
    dialogs_.table = table_.get();
  }
  // Setting a selection by message does not notify the parent as a user's choice does. The change
  // is therefore reported by hand with WM_COMMAND, which carries the control id in the low word
  // and the notification code in the high word; without it the dialog would not react.
  static void Choose(win::HWND dialog, int id, int position, bool combo) {
    const win::HWND control = Item(dialog, id);
    win::SendMessageA(control, combo ? win::CB_SETCURSEL : win::LB_SETCURSEL,
                      static_cast<win::WPARAM>(position), 0);
    win::SendMessageA(dialog, win::WM_COMMAND,
                      win::MAKEWPARAM(id, combo ? win::CBN_SELCHANGE : win::LBN_SELCHANGE),
                      reinterpret_cast<win::LPARAM>(control));
  }
  static int Selected(win::HWND dialog, int id, bool combo) {
    return static_cast<int>(
        win::SendMessageA(Item(dialog, id), combo ? win::CB_GETCURSEL : win::LB_GETCURSEL, 0, 0));
  }
  std::unique_ptr<DocumentTypeTable> table_;
};

TEST_F(ColorOptionsTest, OpensOnUserDefinedWithTheBackgroundColour) {
  // Slot 0 is given colour 13 before the dialog opens, so the colour list has to start on position
  // 13 because the first element is the one selected.
  table_->SetColor(0, 13);
  int scheme = -1, element = -1, colour = -1;
  std::string schemeName, colourName;
  Script({[&](win::HWND d) {
    scheme = Selected(d, 1404, true);
    element = Selected(d, 1402, false);
    colour = Selected(d, 1403, false);
    char text[64] = "";
    win::SendMessageA(Item(d, 1404), win::CB_GETLBTEXT, 5, reinterpret_cast<win::LPARAM>(text));
    schemeName = text;
    win::SendMessageA(Item(d, 1403), win::LB_GETTEXT, 13, reinterpret_cast<win::LPARAM>(text));
    colourName = text;
    Click(d, 2);
  }});
  ColorOptionsDialog dialog(dialogs_);
  EXPECT_EQ(scheme, 5);
  EXPECT_EQ(schemeName, "User Defined");
  EXPECT_EQ(element, 0);
  EXPECT_EQ(colour, 13);
  EXPECT_EQ(colourName, " Dark Cyan");
}

TEST_F(ColorOptionsTest, ASchemeIsWrittenOnlyByUpdate) {
  // A copy of the table's slots, against which the cancelled run is compared. It must be taken
  // before the first dialog opens.
  int before[ColorSchemes::kElements];
  for (int slot = 0; slot < ColorSchemes::kElements; ++slot)
    before[slot] = table_->ColorOfSlot(slot);
  Script({[&](win::HWND d) {
            Choose(d, 1404, 0, true);  // Black Vexa
          },
          [&](win::HWND d) { Click(d, 2); }});
  ColorOptionsDialog cancelled(dialogs_);
  for (int slot = 0; slot < ColorSchemes::kElements; ++slot)
    EXPECT_EQ(table_->ColorOfSlot(slot), before[slot]) << slot;

  int shownForBackground = -1;
  Script({[&](win::HWND d) {
            // The order matters. The scheme sets the colours of the whole list of elements first,
            // then element 3 is selected, and only then does choosing colour 2 apply to it.
            // Choosing the scheme last would replace that single change.
            Choose(d, 1404, 0, true);
            // Read before another element is selected: the colour list must follow the new scheme
            // at once for the background, which is still the selected element.
            shownForBackground = Selected(d, 1403, false);
            Choose(d, 1402, 3, false);  // Keywords
            Choose(d, 1403, 2, false);  // Red
          },
          [&](win::HWND d) { Click(d, 91); }});
  ColorOptionsDialog updated(dialogs_);
  EXPECT_EQ(updated.Result(), 1);
  EXPECT_EQ(shownForBackground, ColorSchemes::kPresets[0][0]);
  // Slot 3 has the colour chosen by hand, 2, and the other slots have the preset's values, so slot
  // 0 equals the first entry of preset 0.
  for (int slot = 0; slot < ColorSchemes::kElements; ++slot)
    EXPECT_EQ(table_->ColorOfSlot(slot), slot == 3 ? 2 : ColorSchemes::kPresets[0][slot]) << slot;
}

}  // namespace

namespace {

// The colour list's item: a swatch as high as the item in the palette colour, outlined, then
// the name on the item's background.
TEST_F(ColorOptionsTest, EachColourItemDrawsASwatchAsHighAsTheItem) {
  // For a child window the menu argument carries the control id, here 5, which the ColorListBox
  // below uses to find this list. The has-strings style makes an owner-drawn list keep the item
  // texts.
  win::CreateWindowExA(0, "LISTBOX", "",
                       win::WS_CHILD | win::LBS_OWNERDRAWFIXED | win::LBS_HASSTRINGS, 0, 0, 120,
                       100, owner_->Handle(), reinterpret_cast<win::HMENU>(5), nullptr, nullptr);
  ColorListBox list(owner_.get(), 5);
  list.SetTable(table_.get());
  // Each item carries its palette index as item data, here the same as its position, so item 2
  // stands for palette colour 2.
  for (int index = 0; index < 3; ++index) list.SetItemData(list.Add(" Name"), index);
  const win::HDC dc = win::CreateCompatibleDC(nullptr);
  // Drawing goes into a memory bitmap of exactly the item's size, 120 by 16, so the pixels can be
  // read back without a screen.
  const win::HBITMAP bitmap = win::CreateBitmap(120, 16, 1, 32, nullptr);
  const win::HGDIOBJ old = win::SelectObject(dc, bitmap);
  // Zeroed first, so the item state has no selected or focus flag and the plain window colour is
  // expected behind the name.
  win::DRAWITEMSTRUCT item{};
  item.CtlType = win::ODT_LISTBOX;
  item.itemID = 2;  // Red
  item.itemAction = win::ODA_DRAWENTIRE;
  item.hDC = dc;
  item.rcItem = {0, 0, 120, 16};
  list.DrawItem(item);
  const win::COLORREF background = win::GetSysColor(win::COLOR_WINDOW);
  // The item is 16 high, so the swatch is about 16 wide: (8, 8) is its middle, (0, 0) its outlined
  // corner and (16, 8) its right edge. The point at 118 lies far to the right of the short name,
  // where only the background shows.
  EXPECT_EQ(win::GetPixel(dc, 8, 8), win::RGB(255, 0, 0));
  EXPECT_EQ(win::GetPixel(dc, 0, 0), win::RGB(0, 0, 0));   // the outline
  EXPECT_EQ(win::GetPixel(dc, 16, 8), win::RGB(0, 0, 0));  // the line at the swatch's right
  EXPECT_EQ(win::GetPixel(dc, 118, 8), background);
  // The old bitmap is selected back first, because a bitmap cannot be deleted while it is selected
  // into a device context.
  win::SelectObject(dc, old);
  win::DeleteObject(bitmap);
  win::DeleteDC(dc);
}

}  // namespace
