/*
 * Decides what a key message means before the window system gets it, and keeps the state that
 * turns Shift plus movement into a CUA mark. FilterKeyMessage takes the file handover message and
 * passes key presses to TranslateKeystroke, which looks them up in the keymap and sends the
 * resulting command to the frame. TrackShiftKey records in shiftHeld whether Shift is down, and
 * IsCuaMoveCommand uses that to ask for MarkCUAStart once per hold. The release of Shift then
 * sends MarkCUAEnd, but only if a mark was started.
 */
#include "editor/commands/loop/KeyFilter.h"

#include <cstdlib>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/RegistryAccess.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/text/TextDocument.h"
#include "editor/view/binding/ContextPane.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/KeyBinding.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/win/Backend.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Window.h"

namespace {

constexpr win::LPARAM kFromKeymap = 0x10000;
// In the lParam of a key message, bit 29 is set while Alt is down and bit 30 when the key was
// already down, which means auto-repeat.
constexpr win::LPARAM kAltBit = 1 << 29;
constexpr win::LPARAM kRepeatBit = 1 << 30;
// The same repeat bit seen from the high word of lParam: 30 - 16 = 14.
constexpr int kKeyFlagRepeat = 1 << 14;
constexpr int kShowRestore = 9;
constexpr int kUnexpectedError = 4131;
constexpr int kFileNameSize = 256;
constexpr int kFileLineSize = 20;

// The keys an output window and the quote-next flag treat as navigation.
bool IsNavigationKey(win::WPARAM key) {
  switch (key) {
    case win::VK_PRIOR:
    case win::VK_NEXT:
    case win::VK_END:
    case win::VK_HOME:
    case win::VK_LEFT:
    case win::VK_UP:
    case win::VK_RIGHT:
    case win::VK_DOWN:
    case win::VK_RETURN:
      return true;
    default:
      return false;
  }
}

// The high bit of the key state means down; the low bit is the toggle state and must not count.
bool IsKeyHeld(int virtualKey) { return (win::GetKeyState(virtualKey) & 0x8000) != 0; }

// SendMessage returns only after the frame has handled the command, so two calls in a row take
// effect in that order.
void SendCommand(win::HWND frameWindow, int id) {
  win::SendMessageA(frameWindow, win::WM_COMMAND, static_cast<win::WPARAM>(id), kFromKeymap);
}

// The range test depends on the numbering of the command ids: an id placed between MovePageUp and
// MoveLineRightEdge counts as movement and takes part in Shift marking.
bool IsMovementCommand(int id) {
  return id == cmd::FunctionFindNext || id == cmd::FunctionFindPrevious ||
         (id >= cmd::MovePageUp && id <= cmd::MoveLineRightEdge) || id == cmd::MoveLineLeftEx ||
         id == cmd::MoveLineRightEx || id == cmd::MoveWordNextEx || id == cmd::MoveWordPreviousEx;
}

}  // namespace

win::UINT FileOpenMessage() {
  // Registering the same string gives the same id in each process of the session, which lets two
  // instances understand each other; the static asks for it once.
  static const win::UINT message = win::RegisterWindowMessageA("VexaFileOpen");
  return message;
}

bool CommandContext::FilterKeyMessage(win::HWND frameWindow, const win::MSG& message) {
  if (message.message == FileOpenMessage()) {
    OpenHandedOverFile();
    return true;
  }
  // Keys pressed with Alt arrive as WM_SYSKEYDOWN, so both messages are needed for Alt bindings.
  if (message.message == win::WM_KEYDOWN || message.message == win::WM_SYSKEYDOWN)
    return TranslateKeystroke(*this, frameWindow, message);
  return false;
}

bool TranslateKeystroke(CommandContext& context, win::HWND frameWindow, const win::MSG& message) {
  const win::WPARAM key = message.wParam;
  // While quoteNext is set, keys bypass the keymap. A navigation key also ends the state here;
  // other keys leave the flag as it is.
  if (context.quoteNext) {
    if (IsNavigationKey(key)) context.quoteNext = false;
    return false;
  }
  context.CheckOutputWindow();
  if (context.outputWindow != nullptr && IsNavigationKey(key)) return false;
  if (context.keymap == nullptr) return false;
  Keymap& keymap = *context.keymap;
  std::uint16_t modifiers = (message.lParam & kAltBit) ? kAltModifier : 0;
  if (IsKeyHeld(win::VK_CONTROL)) modifiers |= kCtrlModifier;
  if (IsKeyHeld(win::VK_SHIFT)) modifiers |= kShiftModifier;
  const auto code = static_cast<std::uint16_t>(key);
  const bool repeated = (message.lParam & kRepeatBit) != 0;
  // Holding a prefix key down does not repeat it.
  if (repeated && keymap.IsPrefixKey(code, modifiers)) return true;
  const std::uint16_t id = keymap.LookupKey(code, modifiers);
  // The key was taken as a prefix: it is consumed, but there is no command to send yet.
  if (id == cmd::kPrefixTaken) return true;
  if (id == cmd::kNoCommand) return false;
  // The mark has to start before the movement is sent, or its first end would be the position
  // after the move.
  if (IsCuaMoveCommand(context, id)) SendCommand(frameWindow, cmd::MarkCUAStart);
  const bool fromPrefixTable = keymap.HasPendingPrefix();
  const bool documentEnds = id == cmd::MoveDocumentEndEx || id == cmd::MoveDocumentStartEx;
  // A held key does not resend a command found through a prefix table or one of the two document
  // end moves, yet it is still consumed so that it does not become typed text.
  if (!(repeated && (fromPrefixTable || documentEnds))) SendCommand(frameWindow, id);
  return true;
}

// Changes state as well as answering. Shift down, Right, Right, Shift up gives true for the first
// Right, which sets shiftMarkStarted, and false for the second, so one mark covers both moves. A
// movement without Shift drops an existing CUA mark.
bool IsCuaMoveCommand(CommandContext& context, int id) {
  if (context.shiftMarkStarted) return false;
  if (!IsMovementCommand(id)) return false;
  if (context.shiftHeld) {
    context.shiftMarkStarted = true;
    return true;
  }
  context.CheckPane();
  if (context.document != nullptr && context.document->MarkType() == kCuaMark)
    context.document->ClearMark();
  return false;
}

int CommandContext::TrackShiftKey(int virtualKey, int down, int /*repeatCount*/, int keyFlags) {
  CheckPane();
  if (pane == nullptr || virtualKey != win::VK_SHIFT) return 1;
  if (down) {
    // Auto-repeated presses are ignored; only the first press of a hold sets the flag.
    if ((keyFlags & kKeyFlagRepeat) == 0) shiftHeld = true;
  } else if (shiftHeld) {
    shiftHeld = false;
    if (shiftMarkStarted) {
      if (frame != nullptr) SendCommand(frame->Window(), cmd::MarkCUAEnd);
      // Cleared even without a frame, since a flag left set would keep the next Shift hold from
      // starting a mark.
      shiftMarkStarted = false;
    }
  }
  return 1;
}

void TrackShiftKeyMessage(const win::MSG& message) {
  CommandContext* context = CurrentCommandContext();
  if (context == nullptr || context->keymap == nullptr) return;
  if (message.message != win::WM_KEYUP && message.message != win::WM_KEYDOWN) return;
  context->CheckPane();
  if (context->pane == nullptr || !context->keymap->allowCuaMarking) return;
  // The low word of lParam is the repeat count and the high word the key flags, the form
  // TrackShiftKey expects.
  const auto data = static_cast<std::uintptr_t>(message.lParam);
  context->TrackShiftKey(static_cast<int>(message.wParam),
                         message.message == win::WM_KEYDOWN ? 1 : 0, win::LOWORD(data),
                         win::HIWORD(data));
}

int CommandContext::OpenHandedOverFile() {
  if (frame != nullptr) {
    const win::HWND window = frame->Window();
    if (win::IsIconic(window)) win::ShowWindow(window, kShowRestore);
    win::SetForegroundWindow(window);
    frame->PumpMessages();
    // Pumping messages may have destroyed the window, so the handle is checked again before it
    // gets the focus.
    if (win::IsWindow(window)) win::SetFocus(window);
  }
  char name[kFileNameSize] = "";
  char line[kFileLineSize] = "";
  // Both values must be readable, otherwise the error box is shown. An empty name opens nothing
  // and gives no error, and a line that is not a number becomes 0.
  if (RegistryQueryValue("Load", "FileName", name, sizeof name) &&
      RegistryQueryValue("Load", "FileLine", line, sizeof line)) {
    const int lineNumber = std::atoi(line);
    BeginWaitCursor();
    if (name[0] != '\0' && frame != nullptr) frame->OpenDocument(name, lineNumber, 0);
    EndWaitCursor();
  } else {
    AlertBeep(48);
    ShowMessageBox(TheMessageText().Format(kUnexpectedError, "QXPKEY01", "800"), "Vexa Error",
                   win::MB_OK | win::MB_ICONHAND);
  }
  return 1;
}
