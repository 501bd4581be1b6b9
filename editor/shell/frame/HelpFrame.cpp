/*
 * Brings F1 help to the frame by two routes. In a menu, OnMenuSelect remembers the highlighted
 * command and OnEnterIdle looks up its topic when F1 is down. In a dialog, a message-filter hook
 * asks the dialog for its help id and posts it to the main window, where OnDialogHelpMessage
 * passes it to the virtual OnDialogHelp. Both routes end in ShowHelp, which needs SetHelpFile to
 * have been called and records success so that QuitHelp knows whether to close WinHelp. The hook
 * is a free function, so its handle and message number are kept at file scope.
 */
#include "editor/shell/frame/HelpFrame.h"

#include <sys/stat.h>

#include <string>

#include "editor/document/helpers/ChooseEditorFont.h"
#include "platform/help/WinHelp.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/message/Hook.h"
#include "platform/win/module/Module.h"

namespace {

constexpr win::UINT kFallbackDialogHelp = 1033;  // WM_USER + 9
win::UINT dialogHelpMessage = kFallbackDialogHelp;
win::HHOOK dialogHelpHook = nullptr;

// Only a regular file counts, so a directory of that name is not taken for the help file.
bool FileExists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The dialog a control belongs to: the first window up its parents that is not a child.
win::HWND DialogOf(win::HWND control) {
  win::HWND window = control;
  while (window && (win::GetWindowLongA(window, win::GWL_STYLE) & win::WS_CHILD)) {
    win::HWND parent = win::GetParent(window);
    // A child-style window without a parent is returned itself, so the result is null only for a
    // null control.
    if (parent == nullptr) break;
    window = parent;
  }
  return window;
}

// F1 in a dialog's modal loop or IsDialogMessage: the dialog names its help id (a dialog of
// the program's own kind does; a common dialog's wrapper announced its id before), and the
// main window shows the topic. The key goes no further.
win::LRESULT DialogHelpHook(int code, win::WPARAM wParam, win::LPARAM lParam) {
  const auto* msg = reinterpret_cast<const win::MSG*>(lParam);
  if (code != win::MSGF_DIALOGBOX || msg == nullptr || msg->message != win::WM_KEYDOWN ||
      msg->wParam != static_cast<win::WPARAM>(win::VK_F1))
    return win::CallNextHookEx(dialogHelpHook, code, wParam, lParam);
  const win::HWND dialog = DialogOf(msg->hwnd);
  // With the focus on the dialog itself there is no control to name, and 0 is sent.
  const int controlId = msg->hwnd != dialog ? win::GetDlgCtrlID(msg->hwnd) : 0;
  std::int32_t helpId = CommonDialogHelpId;
  // Sent, not posted: the dialog writes its id through the pointer to this local, which is valid
  // only during the call. A dialog that doesn't answer leaves the common dialog's id in place.
  win::SendMessageA(dialog, dialogHelpMessage, 0, reinterpret_cast<win::LPARAM>(&helpId));
  kit::Application* app = kit::Application::Current();
  if (win::HWND main = app ? app->MainWindowHandle() : nullptr)
    win::PostMessageA(main, dialogHelpMessage, static_cast<win::WPARAM>(helpId),
                      static_cast<win::LPARAM>(controlId));
  return 1;
}

}  // namespace

win::UINT HelpFrame::DialogHelpMessage() { return dialogHelpMessage; }

HelpFrame::HelpFrame(const char* caption, win::HMENU windowMenu, int firstChildId)
    : kit::MdiFrame(caption, windowMenu, firstChildId) {
  // The number must be settled before the Bind below, since the handler is bound under it.
  const win::UINT registered = win::RegisterWindowMessageA("VexaDialogHelp");
  dialogHelpMessage = registered ? registered : kFallbackDialogHelp;
  Bind(win::WM_MENUSELECT, this, &HelpFrame::OnMenuSelect);
  Bind(win::WM_ENTERIDLE, this, &HelpFrame::OnEnterIdle);
  Bind(dialogHelpMessage, this, &HelpFrame::OnDialogHelpMessage);
  hook_ = win::SetWindowsHookExA(win::WH_MSGFILTER, DialogHelpHook, nullptr, 0);
  dialogHelpHook = hook_;
}

HelpFrame::~HelpFrame() {
  if (hook_) win::UnhookWindowsHookEx(hook_);
  // The shared handle is cleared only if it is still this frame's own.
  if (dialogHelpHook == hook_) dialogHelpHook = nullptr;
  Unbind(dialogHelpMessage, this, &HelpFrame::OnDialogHelpMessage);
  Unbind(win::WM_ENTERIDLE, this, &HelpFrame::OnEnterIdle);
  Unbind(win::WM_MENUSELECT, this, &HelpFrame::OnMenuSelect);
}

int HelpFrame::SetHelpFile(const char* name) {
  helpFound_ = 0;
  char module[4096] = {};
  win::GetModuleFileName(nullptr, module, sizeof module);
  // Everything after the last slash is cut: /opt/app/vexa becomes /opt/app/, and the name is added
  // to that. Without a slash the whole path goes, leaving the bare name.
  std::string path = module;
  // Beside the program; the path keeps its case (Linux names differ by case).
  path.erase(path.find_last_of('/') + 1);
  helpPath_ = path + (name ? name : "");
  helpFound_ = FileExists(helpPath_) ? 1 : 0;
  return helpFound_;
}

int HelpFrame::ShowHelp(win::UINT command, win::UINT_PTR data) {
  // Checked again at each call, so a help file that appears or vanishes while the program runs is
  // noticed.
  helpFound_ = FileExists(helpPath_) ? 1 : 0;
  if (!helpFound_) return 0;
  const int result = win::WinHelpA(Handle(), helpPath_.c_str(), command, data) ? 1 : 0;
  // One success is enough: a later failure doesn't clear the flag.
  helpUsed_ |= result;
  return result;
}

// The rows are not copied, so the table must outlive the frame. A null table gets a count of 0,
// which keeps the lookup from reading it.
void HelpFrame::SetHelpContexts(const HelpContextRow* rows, int count) {
  contexts_ = rows;
  contextCount_ = rows ? count : 0;
}

// The search stops at the first match, so of two rows for one command the earlier wins.
std::uint32_t HelpFrame::ContextOfCommand(int commandId) const {
  for (int n = 0; n < contextCount_; ++n)
    if (contexts_[n].commandId == commandId) return contexts_[n].context;
  return 0;
}

win::LRESULT HelpFrame::OnMenuSelect(const kit::Event& e) {
  highlighted_ = static_cast<int>(win::LOWORD(e.wParam));
  return 0;
}

win::LRESULT HelpFrame::OnEnterIdle(const kit::Event& e) {
  if (e.wParam != static_cast<win::WPARAM>(win::MSGF_MENU) ||
      !(win::GetKeyState(win::VK_F1) & 0x8000))
    return 0;
  // Looked up before the menu is closed, because closing it sends another WM_MENUSELECT that
  // overwrites highlighted_.
  const std::uint32_t context = ContextOfCommand(highlighted_);
  // The menu closes first, so the topic is not shown under an open menu.
  win::SendMessageA(reinterpret_cast<win::HWND>(e.lParam), win::WM_KEYDOWN, win::VK_MENU, 0);
  if (context != 0)
    ShowHelp(win::HELP_CONTEXT, context);
  else
    ShowHelp(win::HELP_INDEX, 0);
  return 0;
}

// Without a table of dialog topics this class shows the index for any id; a derived frame
// overrides it.
int HelpFrame::OnDialogHelp(int, int) { return ShowHelp(win::HELP_INDEX, 0); }

win::LRESULT HelpFrame::OnDialogHelpMessage(const kit::Event& e) {
  // Going back through 32 bits restores a negative id that was widened when the hook posted it.
  OnDialogHelp(static_cast<int>(static_cast<std::int32_t>(e.wParam)), static_cast<int>(e.lParam));
  return 1;
}

void HelpFrame::QuitHelp() {
  if (helpUsed_) win::WinHelpA(Handle(), helpPath_.c_str(), win::HELP_QUIT, 0);
}

int HelpFrame::OnClose() {
  QuitHelp();
  return kit::MdiFrame::OnClose();
}
