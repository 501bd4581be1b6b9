#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/Frame.h"
#include "platform/kit/Menu.h"
#include "platform/kit/Pane.h"
#include "platform/win/resources/Resources.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class MenuTest : public kittest::KitFixture {};

struct Owner : kit::Pane {
  std::vector<int> commands;
  kit::Menu* currentDuringSelect = nullptr;
  explicit Owner(kit::Window* p) : kit::Pane(p, WS_VISIBLE) {
    Bind(WM_MENUSELECT, this, &Owner::OnMenuSelect);
  }
  LRESULT OnMenuSelect(const kit::Event&) {
    currentDuringSelect = kit::Menu::Current();
    return 0;
  }
  int OnCommand(int id) override {
    commands.push_back(id);
    return 1;
  }
};

TEST_F(MenuTest, PopupsFromAResourceOrFilledAreTrackedAtAPoint) {
  ResourceScript script;
  std::string error;
  ASSERT_TRUE(script.Add("menus", R"(
MENU 83
  POPUP ""
    ITEM 1250 "Cu&t"
    ITEM 1249 "&Copy"
    ITEM 1251 "&Paste"
  END
END
)",
                         error))
      << error;
  InstallResources(std::move(script));
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  Owner pane(&frame);
  pane.Move(0, 0, 300, 200);

  kit::Menu context(kit::Menu::LoadPopup(nullptr, 83), true);
  ASSERT_NE(context.Handle(), nullptr);
  EXPECT_EQ(context.Count(), 3);
  EXPECT_EQ(context.Text(1249), "&Copy");
  context.Enable(1251, false);
  input::PostKey(input::KeyEvent{VK_DOWN, true});
  input::PostKey(input::KeyEvent{VK_DOWN, true});
  input::PostKey(input::KeyEvent{VK_RETURN, true});
  EXPECT_TRUE(context.Track(pane.Handle(), 20, 30, false, true));
  EXPECT_EQ(pane.currentDuringSelect, &context);
  EXPECT_EQ(kit::Menu::Current(), nullptr);
  Pump();
  EXPECT_EQ(pane.commands, (std::vector<int>{1249}));

  // An empty pop-up with items appended, shown centred.
  kit::Menu files;
  files.MakePopup();
  files.Append(2666, "one.h");
  files.AppendSeparator();
  files.Append(2667, "one.rc");
  EXPECT_EQ(files.Count(), 3);
  detail::PostMenuInput(detail::MenuInput::Choose, files.Handle(), 2);
  EXPECT_TRUE(files.Track(pane.Handle(), 75, 66, true, false));
  Pump();
  EXPECT_EQ(pane.commands, (std::vector<int>{1249, 2667}));
}

}  // namespace
