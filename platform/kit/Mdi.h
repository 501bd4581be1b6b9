// The MDI frame (a frame whose client area is the MDI client, placed by its layout after the
// margin bars) and the MDI child.
#pragma once

#include <vector>

#include "platform/kit/Frame.h"
#include "platform/kit/Menu.h"

namespace kit {

class MdiChild;

class MdiFrame : public Frame {
 public:
  // The window menu lists the children from the first child id on. The frame has no menu bar
  // until one is set (GetMenu().Reset and SetMenu).
  MdiFrame(const char* caption, win::HMENU windowMenu, int firstChildId = 1500,
           win::DWORD style = 0x00CF0000 /* WS_OVERLAPPEDWINDOW */);
  ~MdiFrame() override;

  win::HWND Client() const { return client_; }
  win::HMENU WindowMenu() const { return windowMenu_; }
  // The frame's menu object: its menu bar.
  Menu& GetMenu() { return menu_; }
  // Makes the menu object's menu the frame's bar.
  void SetMenu(win::HMENU bar);
  win::HWND ActiveChildHandle(bool* maximized = nullptr) const;
  // The kit object of the active child, nullptr when there is none or it is no kit child.
  MdiChild* ActiveChild(bool* maximized = nullptr) const;
  // The children, the active one first (z-order).
  std::vector<win::HWND> Children() const;

 protected:
  // Default command processing activates the window-list ids.
  win::LRESULT DefaultProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) override;
  // The layout places the client after the bars (the default would give it the whole area).
  int OnSize(win::WPARAM kind, int width, int height) override;

 private:
  win::HWND client_ = nullptr;
  win::HMENU windowMenu_;
  Menu menu_;
  // The MDI client as a kit window (its own procedure kept), so the layout can place it.
  class ClientWindow : public Window {
   public:
    bool Take(win::HWND hwnd) { return Subclass(hwnd); }
  };
  MarginSizer clientSizer_{ZGRAV_FILL, 0};
  ClientWindow clientWindow_;
};

class MdiChild : public Window {
 public:
  // Made under the frame's MDI client (activated, and maximised when the active child was).
  MdiChild(MdiFrame* frame, const char* caption, win::DWORD style = 0x00CF0000);
  MdiFrame* Frame() const { return frame_; }
  // The icon of every kit MDI child (a class's icon).
  void SetIcon(win::HICON icon);

 protected:
  void ClassInfo(win::WNDCLASSA& wc) override;
  win::LRESULT DefaultProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) override;
  // WM_MDIACTIVATE (wParam the child losing, lParam the one gaining) and WM_ACTIVATE.
  virtual int OnMdiActivate(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
  bool OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                    win::LRESULT& result) override;

 private:
  MdiFrame* frame_;
};

}  // namespace kit
