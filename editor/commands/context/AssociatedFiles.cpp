// The associated-files pop-up: the other files of the folder that share the file's base name.
#include <strings.h>
#include <algorithm>
#include <cctype>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/files/PathParts.h"
#include "editor/view/binding/ContextPane.h"
#include "platform/dos/FileFinder.h"
#include "platform/win/menu/MenuLoop.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/window/Geometry.h"

namespace {

// Keeps at most 255 characters, one less than kNameLength; shorter text comes back whole because
// substr stops at the end.
std::string Cut(const std::string& text) { return text.substr(0, CommandContext::kNameLength - 1); }

// A strict ordering, as std::sort requires: "A.h" and "a.h" compare equal, so neither is less than
// the other.
bool LessNoCase(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

// One item per name (folder and name), ids from 2666, shown centred a quarter of the frame's
// width across and a third of its height down, in the pane's client coordinates.
void TrackPopup(CommandContext& context, CommandContext::AssociatedFiles& block) {
  const win::HWND owner = context.pane->Window();
  const win::HMENU popup = win::CreatePopupMenu();
  // Sorts only the filled part, since entries past count may be left from a longer listing. It
  // must come before the items are added: an item's id is its index, so names[2] gets 2668, and
  // OpenAssociatedFile looks names up by index.
  std::sort(block.names.begin(), block.names.begin() + block.count, LessNoCase);
  for (int i = 0; i < block.count; ++i)
    win::AppendMenuA(popup, win::MF_STRING,
                     static_cast<win::UINT_PTR>(CommandContext::kFirstAssociateId + i),
                     (block.folder + block.names[i]).c_str());
  win::RECT frameRect;
  win::GetWindowRect(context.frame->Window(), &frameRect);
  // A frame of 1200 by 900 gives the point 300, 300.
  win::POINT at{(frameRect.right - frameRect.left) / 4, (frameRect.bottom - frameRect.top) / 3};
  // TrackPopupMenu expects screen coordinates, so the point is converted from the pane's client
  // area.
  win::ClientToScreen(owner, &at);
  context.frame->SetMenuHelpSource(popup);
  // No return-command flag is passed, so the choice reaches the pane's window as a WM_COMMAND; the
  // folder and names therefore stay in the context after the menu is gone.
  win::TrackPopupMenu(popup, win::TPM_CENTERALIGN, at.x, at.y, 0, owner, nullptr);
  context.frame->SetMenuHelpSource(nullptr);
  win::DestroyMenu(popup);
}

}  // namespace

int ListAssociatedFiles(CommandContext& context, const char* fileName) {
  CommandContext::AssociatedFiles& block = *context.associatedFiles;
  // The menu runs its own message loop, so the command can arrive again while the pop-up is open;
  // a second listing would overwrite the names on display.
  if (block.busy) return 0;
  block.count = 0;
  block.busy = 1;
  PathParts parts;
  ParsePath(parts, fileName ? fileName : "");
  block.folder = Cut(parts.driveAndDirectory);
  int result = 0;
  {
    // The search pattern has no folder, so the guard must be in place before FindFirst and stay
    // until the search ends.
    DirectoryGuard guard(block.folder.c_str());
    dos::FileFinder finder;
    bool found = finder.FindFirst(parts.name + ".*");
    // Stops at nine names in the order the finder gives them; sorting comes later, so the nine are
    // not necessarily the alphabetical first.
    while (found && block.count < CommandContext::kMaxAssociates) {
      const std::string& name = finder.Found().name;
      // Leaves out the file itself: for main.cpp the pattern main.* also finds main.cpp, while
      // main.h is kept.
      if (strcasecmp(name.c_str(), parts.nameAndExtension.c_str()) != 0)
        block.names[block.count++] = Cut(name);
      found = finder.FindNext();
    }
    context.CheckPane();
    if (block.count > 0 && context.pane != nullptr && context.frame != nullptr) {
      TrackPopup(context, block);
      result = 1;
    }
  }
  block.busy = 0;
  return result;
}
