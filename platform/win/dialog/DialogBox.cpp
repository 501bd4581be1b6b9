// Modal and modeless dialogs from the installed resource script.
#include <cstdlib>
#include <string>

#include "platform/win/dialog/DialogState.h"
#include "platform/win/input/Translate.h"
#include "platform/win/message/Hook.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"
#include "platform/win/window/WindowWords.h"

namespace win {

namespace {

const DialogTemplate* TemplateNamed(LPCSTR name) {
  if (!name) return nullptr;
  UINT id = 0;
  if (IS_INTRESOURCE(name)) {
    id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  } else {
    std::string text = name[0] == '#' ? name + 1 : name;
    char* end = nullptr;
    id = static_cast<UINT>(std::strtoul(text.c_str(), &end, 10));
    if (text.empty() || *end) return nullptr;
  }
  return InstalledResources().Dialog(id);
}

void ShowWithFocus(HWND dialog, HWND focus) {
  ShowWindow(dialog, SW_SHOWNORMAL);
  if (focus && IsWindow(focus)) detail::SetDialogFocus(focus);
}

}  // namespace

std::intptr_t DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                              LPARAM param) {
  const DialogTemplate* t = TemplateNamed(templateName);
  if (!t) return -1;
  HWND top = owner ? detail::RootOf(owner) : nullptr;
  HWND focus = nullptr;
  HWND dialog = detail::BuildDialog(instance, *t, top, proc, param, true, &focus);
  if (!dialog) return -1;
  bool ownerWasEnabled = top && IsWindowEnabled(top);
  if (ownerWasEnabled) {
    EnableWindow(top, FALSE);
    detail::DialogStateOf(dialog).disabledOwner = top;
  }
  if (!detail::DialogStateOf(dialog).ended) ShowWithFocus(dialog, focus);
  bool idle = (GetWindowLongA(dialog, GWL_STYLE) & DS_NOIDLEMSG) == 0;
  bool idleSent = false;  // once each time the queue runs dry
  std::intptr_t result = 0;
  for (;;) {
    detail::DialogState* state = detail::FindDialogState(dialog);
    if (!state || state->ended) {
      result = state ? state->result : 0;
      break;
    }
    MSG msg;
    if (idle && top && !idleSent && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      idleSent = true;
      SendMessageA(top, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
      continue;  // the owner may have ended the dialog or queued something
    }
    idleSent = false;
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop outside
      result = 0;
      break;
    }
    if (CallMsgFilterA(&msg, MSGF_DIALOGBOX)) continue;
    if (!detail::DialogMessage(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // Also when the procedure destroyed its dialog instead of ending it.
  if (ownerWasEnabled && IsWindow(top)) EnableWindow(top, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  if (top && IsWindow(top)) SetActiveWindow(top);
  return result;
}

std::intptr_t DialogBoxA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return DialogBoxParamA(instance, templateName, owner, proc, 0);
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM param) {
  const DialogTemplate* t = TemplateNamed(templateName);
  if (!t) return nullptr;
  HWND focus = nullptr;
  HWND dialog = detail::BuildDialog(instance, *t, owner, proc, param, false, &focus);
  if (!dialog) return nullptr;
  bool visible = false;
  for (const std::string& s : t->styles) visible = visible || s == "WS_VISIBLE";
  if (visible) {
    ShowWithFocus(dialog, focus);
  } else {
    detail::DialogStateOf(dialog).savedFocus = focus;  // taken when it is shown
  }
  return dialog;
}

HWND CreateDialogA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return CreateDialogParamA(instance, templateName, owner, proc, 0);
}

BOOL EndDialog(HWND dialog, std::intptr_t result) {
  detail::DialogState* state = detail::FindDialogState(dialog);
  if (!state) return FALSE;
  state->result = result;
  state->ended = true;
  // The owner is enabled again before the dialog hides, so it takes the activation.
  if (state->disabledOwner && IsWindow(state->disabledOwner)) {
    EnableWindow(state->disabledOwner, TRUE);
    state->disabledOwner = nullptr;
  }
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

}  // namespace win
