#include <gtest/gtest.h>

#include <string>

#include "platform/win/resources/Resources.h"
#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace {

const char* kMenus = R"(
MENU 80
  POPUP "&File"
    ITEM 1001 "&New\tCtrl+N"
    ITEM 1004 "&Save" GRAYED
    SEPARATOR
    POPUP "&Recent"
      ITEM 1014 "a.c" CHECKED
    END
    ITEM 1010 "E&xit"
  END
  POPUP "&Edit"
    ITEM 1202 "&Undo"
  END
END
)";

std::string Text(HMENU menu, UINT item, UINT flags) {
  char buffer[64];
  GetMenuStringA(menu, item, buffer, sizeof buffer, flags);
  return buffer;
}

class MenuModelTest : public wintest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ResourceScript script;
    std::string error;
    ASSERT_TRUE(script.Add("menus.vrs", kMenus, error)) << error;
    InstallResources(std::move(script));
  }
  void TearDown() override {
    InstallResources(ResourceScript());
    WindowFixture::TearDown();
  }
};

}  // namespace

TEST_F(MenuModelTest, LoadsATemplateAndAnswersQueries) {
  HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCEA(80));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(81)), nullptr);
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(GetMenuItemCount(file), 5);
  EXPECT_EQ(GetMenuItemID(file, 0), 1001u);
  EXPECT_EQ(GetMenuItemID(file, 2), 0u);                     // separator
  EXPECT_EQ(GetMenuItemID(file, 3), static_cast<UINT>(-1));  // pop-up
  EXPECT_EQ(GetMenuItemID(file, 9), static_cast<UINT>(-1));  // no such item
  EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1));
  EXPECT_EQ(Text(file, 0, MF_BYPOSITION), "&New\tCtrl+N");
  EXPECT_EQ(Text(bar, 1014, MF_BYCOMMAND), "a.c");  // by command, inside the pop-ups
  EXPECT_EQ(Text(bar, 1, MF_BYPOSITION), "&Edit");
  EXPECT_EQ(GetMenuStringA(file, 0, nullptr, 0, MF_BYPOSITION), 11);
  char cut[5];
  EXPECT_EQ(GetMenuStringA(file, 1001, cut, sizeof cut, MF_BYCOMMAND), 4);
  EXPECT_STREQ(cut, "&New");
  EXPECT_EQ(GetMenuState(bar, 1004, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(GetMenuState(bar, 1014, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), MF_POPUP | (5u << 8));  // count in the high byte
  EXPECT_EQ(GetMenuState(bar, 4242, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_FALSE(IsMenu(file));  // the pop-ups go with it
  EXPECT_EQ(GetMenuItemCount(bar), -1);
  EXPECT_FALSE(DestroyMenu(bar));
}

TEST_F(MenuModelTest, ChangesItemsByCommandAndByPosition) {
  HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCEA(80));
  HMENU file = GetSubMenu(bar, 0);
  // By command the items of the pop-ups are reached from the bar, as the recent-file list is.
  ASSERT_TRUE(InsertMenuA(bar, 1010, MF_BYCOMMAND | MF_STRING, 1015, "b.c"));
  ASSERT_TRUE(InsertMenuA(bar, 1010, MF_BYCOMMAND | MF_SEPARATOR, 2000, nullptr));
  EXPECT_EQ(GetMenuItemCount(file), 7);
  EXPECT_EQ(GetMenuItemID(file, 4), 1015u);
  EXPECT_EQ(GetMenuItemID(file, 5), 0u);
  EXPECT_TRUE(InsertMenuA(file, 0xFFFFFFFF, MF_BYPOSITION, 1099, "last"));  // past the end
  EXPECT_EQ(GetMenuItemID(file, 7), 1099u);
  EXPECT_FALSE(InsertMenuA(bar, 4242, MF_BYCOMMAND, 1, "x"));
  EXPECT_TRUE(ModifyMenuA(bar, 1015, MF_BYCOMMAND | MF_STRING, 1015, "c.c"));
  EXPECT_EQ(Text(file, 4, MF_BYPOSITION), "c.c");
  EXPECT_TRUE(ModifyMenuA(file, 1, MF_BYPOSITION | MF_STRING, 1288, "&Close\t'x.prj'"));
  EXPECT_EQ(GetMenuItemID(file, 1), 1288u);
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), 0u);  // the new item's own state

  // Previous states, and -1 for an item that is not there.
  EXPECT_EQ(EnableMenuItem(bar, 1001, MF_BYCOMMAND | MF_GRAYED), 0u);
  EXPECT_EQ(EnableMenuItem(bar, 1001, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(CheckMenuItem(file, 0, MF_BYPOSITION | MF_CHECKED), 0u);
  EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(bar, 4242, MF_CHECKED), static_cast<DWORD>(-1));
  EXPECT_EQ(EnableMenuItem(bar, 4242, MF_GRAYED), static_cast<DWORD>(-1));

  // Removing a pop-up keeps it; deleting it destroys it. Deleting by command stops when none.
  HMENU recent = GetSubMenu(file, 3);
  EXPECT_TRUE(RemoveMenu(file, 3, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(recent));
  EXPECT_TRUE(AppendMenuA(file, MF_POPUP, HandleValue(recent), "&Recent"));
  EXPECT_TRUE(DeleteMenu(file, static_cast<UINT>(GetMenuItemCount(file) - 1), MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(recent));
  EXPECT_TRUE(DeleteMenu(bar, 1099, MF_BYCOMMAND));
  EXPECT_FALSE(DeleteMenu(bar, 1099, MF_BYCOMMAND));
  EXPECT_FALSE(AppendMenuA(file, MF_POPUP, HandleValue(recent), "dead pop-up"));
  DestroyMenu(bar);
}

TEST_F(MenuModelTest, AMenuBarTakesItsHeightFromTheClientAreaAndGoesWithTheWindow) {
  HWND top = Top();
  RECT before, after;
  GetClientRect(top, &before);
  HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCEA(80));
  log.clear();
  ASSERT_TRUE(SetMenu(top, bar));
  EXPECT_EQ(GetMenu(top), bar);
  GetClientRect(top, &after);
  EXPECT_EQ(after.bottom, before.bottom - GetSystemMetrics(SM_CYMENU));
  ASSERT_EQ(Of(top, WM_SIZE).size(), 1u);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(Of(top, WM_SIZE)[0].lParam)), after.bottom);
  EXPECT_TRUE(DrawMenuBar(top));

  HMENU system = GetSystemMenu(top, FALSE);
  EXPECT_EQ(GetSystemMenu(top, FALSE), system);  // the window's one copy
  EXPECT_EQ(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND), 0u);
  DestroyWindow(top);
  EXPECT_FALSE(IsMenu(bar));
  EXPECT_FALSE(IsMenu(system));
}
