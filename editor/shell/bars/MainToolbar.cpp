/*
 * Builds the toolbar from a table: each run of rows with the same group number becomes one
 * RowGroup. The toolbar owns both buttons and groups, while the groups only refer to the buttons.
 */
#include "editor/shell/bars/MainToolbar.h"

#include "editor/shell/bars/BitmapStrip.h"
#include "editor/view/keymaps/CommandIds.h"

namespace {

struct ToolButton {
  int group;
  int command;
  int image;
};

namespace id = cmd;

// Group numbers must not be 0, the loop's starting value, or the first button would find no group.
// The image column need not follow the row order.
constexpr ToolButton kButtons[] = {
    {1, id::FileNew, 0},
    {2, id::FileOpen, 1},
    {2, id::FileClose, 2},
    {2, id::WindowCloseAll, 3},
    {3, id::FileSave, 4},
    {3, id::FileSaveAll, 5},
    {4, id::MarkCutEx, 6},
    {4, id::MarkCopyEx, 7},
    {4, id::MarkPasteEx, 8},
    {5, id::SearchWordCurrent, 9},
    {5, id::ReplaceWordCurrent, 10},
    {6, id::FilePrint, 11},
    {7, id::CompilerCompile, 12},
    {7, id::CompilerOutputView, 15},
    {7, id::CompilerOutputPrevious, 13},
    {7, id::CompilerOutputNext, 14},
    {8, id::ProjectMake, 18},
    {8, id::ProjectOutputView, 19},
    {9, id::SpellingDocument, 20},
    {10, id::HelpKeys, 16},
    {10, id::HelpQuickHelp, 17},
};

BitmapStrip* ButtonStrip(int resource) {
  return new BitmapStrip(resource, 18, 18, 21, win::RGB(192, 192, 192));
}

}  // namespace

MainToolbar::MainToolbar(kit::Window* frame) : Toolbar(frame, kit::ZGRAV_TOP, 30) {
  SetButtonImage(ButtonStrip(kImageResource));
  SetDisabledButtonImage(ButtonStrip(kDisabledImageResource));
  RowGroup* group = nullptr;
  int groupNumber = 0;
  for (const ToolButton& b : kButtons) {
    if (b.group != groupNumber) {
      groupNumber = b.group;
      group = new RowGroup(this, kit::ZGRAV_LEFT, 0);
      groups_.emplace_back(group);
    }
    kit::zSizer sizer(0, 0, kButtonSize, kButtonSize);
    auto* button = new BarButton(this, sizer, 0, b.command, b.image);
    buttons_.emplace_back(button);
    group->AddButton(button, sizer, nullptr);
  }
  // Adding a button does not place it, so the full bar is laid out once here.
  LayoutBar();
}

MainToolbar::~MainToolbar() {
  // Groups go first: on leaving the bar they still unbind messages from their buttons.
  groups_.clear();
  buttons_.clear();
}
