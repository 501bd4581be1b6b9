/*
 * Gives dialogs a help id and a remembered position. Start binds the help message, centres the
 * window and then applies the stored offset; SavePosition writes the offset back on close or
 * destruction. VexaDialogHelp serves two ways: posted to the main frame it asks for a topic, and
 * sent to a dialog it asks for that dialog's help id. A help id of -1 or absent options turns
 * position storage off.
 */
#include "editor/shell/dialogs/HelpDialog.h"

#include <cstdint>
#include <string>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/WindowPlacement.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"

namespace {

const IniFile* Ini() {
  const EditorOptions* options = EditorOptions::Instance();
  return options ? &options->Ini() : nullptr;
}

// Help id 50 gives the section Dialog50, so dialogs sharing an id share one place.
std::string Section(int helpId) { return "Dialog" + std::to_string(helpId); }

win::RECT WindowRect(win::HWND hwnd) {
  win::RECT rect{};
  // A missing or destroyed window gives an all-zero rectangle, so offsets then count from the
  // screen origin.
  if (hwnd && win::IsWindow(hwnd)) win::GetWindowRect(hwnd, &rect);
  return rect;
}

}  // namespace

HelpDialog::HelpDialog(kit::Window* owner, int resourceId, int helpId, bool remember)
    : kit::Dialog(owner, resourceId), helpId_(helpId), remember_(remember) {
  Start();
}

HelpDialog::HelpDialog(win::HWND owner, int resourceId, int helpId, bool remember)
    : kit::Dialog(owner, resourceId), helpId_(helpId), remember_(remember) {
  Start();
}

void HelpDialog::Start() {
  // Without a window there is nothing to bind or place.
  if (!Handle()) return;
  BindRegistered("VexaDialogHelp", this, &HelpDialog::OnHelpMessage);
  // Centring comes first, because RestorePosition returns early when no place is stored and the
  // dialog then stays centred.
  CenterOverOwner(*this);
  RestorePosition();
}

HelpDialog::~HelpDialog() {
  // Saved before the id is reset, since -1 would make SavePosition do nothing. After a save on
  // close this call has no effect.
  SavePosition();
  helpId_ = -1;
}

void HelpDialog::RestorePosition() {
  const IniFile* ini = Ini();
  if (!remember_ || helpId_ == -1 || ini == nullptr || !Handle()) return;
  const std::string section = Section(helpId_);
  const int x = ini->ReadInt(section.c_str(), "XPos", 0);
  const int y = ini->ReadInt(section.c_str(), "YPos", 0);
  // A 0 in either key means no place was stored.
  if (x == 0 || y == 0) return;
  const win::RECT owner = WindowRect(Owner());
  const win::RECT self = WindowRect(Handle());
  // The stored values are offsets from the owner: an owner at 100, 50 with offsets 40 and 30 puts
  // the dialog at 140, 80.
  int left = owner.left + x;
  int top = owner.top + y;
  // Negative results become 0, so the dialog cannot start beyond the left or top edge at 0.
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  win::MoveWindow(Handle(), left, top, self.right - self.left, self.bottom - self.top, win::TRUE);
}

void HelpDialog::SavePosition() {
  const IniFile* ini = Ini();
  if (!remember_ || helpId_ == -1 || ini == nullptr || !Handle()) return;
  const win::RECT owner = WindowRect(Owner());
  const win::RECT self = WindowRect(Handle());
  const int dx = self.left - owner.left;
  const int dy = self.top - owner.top;
  // A zero offset would read back as no stored place, so nothing is written and the older entry
  // stays.
  if (dx == 0 || dy == 0) return;
  const std::string section = Section(helpId_);
  ini->WriteInt(section.c_str(), "XPos", dx);
  ini->WriteInt(section.c_str(), "YPos", dy);
  // Further saves are switched off only after a write, so a call that returned early leaves a
  // later one free to try again.
  remember_ = false;
}

int HelpDialog::OnHelp() {
  // The main frame answers for every dialog, however deeply nested; the owner only when the
  // program has no main window (a dialog run on its own).
  kit::Application* app = kit::Application::Current();
  win::HWND target = app ? app->MainWindowHandle() : nullptr;
  if (target == nullptr) target = Owner();
  const win::UINT message = RegisterMessage("VexaDialogHelp");
  // Posted rather than sent, so the dialog does not wait for the help to appear.
  if (target && message) win::PostMessageA(target, message, static_cast<win::WPARAM>(helpId_), 0);
  return 1;
}

int HelpDialog::OnCancel() {
  EndDialog(0);
  return 1;
}

int HelpDialog::OnHelpQuery(win::LPARAM target) {
  // Exactly 32 bits are written, so the pointer must refer to a value of that size. With 0 the id
  // comes back only as the answer.
  if (target != 0) *reinterpret_cast<std::int32_t*>(target) = helpId_;
  return helpId_;
}

int HelpDialog::OnCommand(int id) {
  if (id == kHelpButton) return OnHelp();
  return kit::Dialog::OnCommand(id);
}

int HelpDialog::OnClose() {
  // The position is read before the base class closes the dialog, while the window still exists.
  SavePosition();
  return kit::Dialog::OnClose();
}

win::LRESULT HelpDialog::OnHelpMessage(const kit::Event& e) {
  return static_cast<win::LRESULT>(OnHelpQuery(e.lParam));
}
