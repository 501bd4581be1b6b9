/*
 * Builds an MDI frame around the system's MDICLIENT window and creates children by messages to
 * that client. The client is placed by the frame's layout like any other child, so margin bars can
 * sit around it. Default processing goes to the MDI procedures of the frame and the child, which
 * handle the window menu, activation and maximizing.
 */
#include "platform/kit/Mdi.h"

#include "platform/kit/Application.h"
#include "platform/kit/Layout.h"
#include "platform/win/Gui.h"

namespace kit {

MdiFrame::MdiFrame(const char* caption, win::HMENU windowMenu, int firstChildId, win::DWORD style)
    : windowMenu_(windowMenu) {
  if (!Create(0, caption, style, win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
              win::CW_USEDEFAULT, nullptr, 0))
    return;
  win::CLIENTCREATESTRUCT ccs;
  ccs.hWindowMenu = windowMenu;
  // The system numbers the children upwards from this id for the window menu, so command ids must
  // stay clear of that range.
  ccs.idFirstChild = static_cast<win::UINT>(firstChildId);
  win::RECT r = ClientRect();
  client_ = win::CreateWindowExA(
      0, "MDICLIENT", "",
      win::WS_CHILD | win::WS_CLIPCHILDREN | win::WS_VSCROLL | win::WS_HSCROLL | win::WS_VISIBLE, 0,
      0, r.right, r.bottom, Handle(), nullptr, nullptr, &ccs);
  if (!client_) return;
  // Must precede the layout entry, which records the handle and later resizes only a window that
  // FromHandle still finds.
  clientWindow_.Take(client_);
  GetLayout().Add(&clientSizer_, &clientWindow_);
  Relayout();
  Application::SetMdiClient(client_);
}

MdiFrame::~MdiFrame() {
  // Cleared only while it is still this frame's client, so one registered later by another frame
  // stays.
  if (Application::MdiClient() == client_) Application::SetMdiClient(nullptr);
  if (HasLayout()) GetLayout().Remove(&clientSizer_);
}

void MdiFrame::SetMenu(win::HMENU bar) {
  menu_.Reset(bar, false);
  if (Handle()) {
    win::SetMenu(Handle(), bar);
    win::DrawMenuBar(Handle());
  }
}

win::LRESULT MdiFrame::DefaultProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  if (!Handle()) return 0;
  return win::DefFrameProcA(Handle(), client_, message, wParam, lParam);
}

int MdiFrame::OnSize(win::WPARAM kind, int width, int height) {
  Frame::OnSize(kind, width, height);
  // Answered as handled because DefFrameProc would stretch the client over the whole frame,
  // covering the space the layout gave to margins.
  return 1;
}

win::HWND MdiFrame::ActiveChildHandle(bool* maximized) const {
  win::BOOL zoomed = win::FALSE;
  auto active = client_
                    ? reinterpret_cast<win::HWND>(win::SendMessageA(
                          client_, win::WM_MDIGETACTIVE, 0, reinterpret_cast<win::LPARAM>(&zoomed)))
                    : nullptr;
  // The flag is false when no child is active, even if the caller's variable held true.
  if (maximized) *maximized = active && zoomed;
  return active;
}

MdiChild* MdiFrame::ActiveChild(bool* maximized) const {
  // Null also when the active child is a window of another kind than MdiChild.
  return dynamic_cast<MdiChild*>(Window::FromHandle(ActiveChildHandle(maximized)));
}

std::vector<win::HWND> MdiFrame::Children() const {
  std::vector<win::HWND> children;
  // Walks the siblings in Z order, topmost first, and keeps only those created as MDI children.
  for (win::HWND c = client_ ? win::GetWindow(client_, win::GW_CHILD) : nullptr; c;
       c = win::GetWindow(c, win::GW_HWNDNEXT))
    if (win::GetWindowLongA(c, win::GWL_EXSTYLE) & win::WS_EX_MDICHILD) children.push_back(c);
  return children;
}

MdiChild::MdiChild(MdiFrame* frame, const char* caption, win::DWORD style) : frame_(frame) {
  if (!frame || !frame->Client()) return;
  win::WNDCLASSA wc;
  ClassInfo(wc);
  if (!EnsureClass(wc)) return;
  win::MDICREATESTRUCTA cs;
  cs.szClass = wc.lpszClassName;
  cs.szTitle = caption;
  cs.x = cs.y = cs.cx = cs.cy = win::CW_USEDEFAULT;
  cs.style = style;
  // Must come before the send: the window is created, and gets its first messages, inside that
  // call.
  ExpectWindow();
  win::SendMessageA(frame->Client(), win::WM_MDICREATE, 0, reinterpret_cast<win::LPARAM>(&cs));
}

void MdiChild::ClassInfo(win::WNDCLASSA& wc) {
  Window::ClassInfo(wc);
  wc.lpszClassName = "kitMdiChild";
  wc.hIcon = win::LoadIconA(nullptr, win::IDI_APPLICATION);
}

void MdiChild::SetIcon(win::HICON icon) {
  // The icon is stored in the window class, so it applies to every child sharing that class, not
  // to this one alone.
  if (Handle()) win::SetClassLongA(Handle(), win::GCL_HICON, reinterpret_cast<win::LONG_PTR>(icon));
}

win::LRESULT MdiChild::DefaultProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  if (!Handle()) return 0;
  return win::DefMDIChildProcA(Handle(), message, wParam, lParam);
}

int MdiChild::OnMdiActivate(win::UINT, win::WPARAM, win::LPARAM) { return 0; }

bool MdiChild::OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                            win::LRESULT& result) {
  // Both messages reach one slot, but their parameters differ, so an override must look at the
  // message first. A zero answer leaves the default processing to follow.
  if (message != win::WM_MDIACTIVATE && message != win::WM_ACTIVATE) return false;
  int answer = OnMdiActivate(message, wParam, lParam);
  result = answer;
  return answer != 0;
}

}  // namespace kit
