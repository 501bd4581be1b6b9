#include "platform/win/drop/DropFiles.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

struct Drop {
  POINT point;
  bool inClient = true;
  std::vector<std::string> paths;
};

struct Drops {
  std::map<std::uintptr_t, Drop> live;
  std::uintptr_t next = 0x5000;  // a range of its own, never reused
};

Drops& TheDrops() {
  static Drops drops;
  return drops;
}

Drop* Find(HDROP drop) {
  auto& live = TheDrops().live;
  auto it = live.find(HandleValue(drop));
  return it == live.end() ? nullptr : &it->second;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return;
  DWORD style = accept ? (w->exStyle | WS_EX_ACCEPTFILES) : (w->exStyle & ~WS_EX_ACCEPTFILES);
  if (style == w->exStyle) return;
  w->exStyle = style;
  if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
}

UINT DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT size) {
  Drop* d = Find(drop);
  if (!d) return 0;
  if (index == 0xFFFFFFFF) return static_cast<UINT>(d->paths.size());
  if (index >= d->paths.size()) return 0;
  const std::string& path = d->paths[index];
  if (buffer && size > 0) {
    std::size_t n = std::min<std::size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
  }
  return static_cast<UINT>(path.size());
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
  Drop* d = Find(drop);
  if (!d || !point) return FALSE;
  *point = d->point;
  return d->inClient ? TRUE : FALSE;
}

void DragFinish(HDROP drop) { TheDrops().live.erase(HandleValue(drop)); }

namespace detail {

bool PostDroppedFiles(HWND hwnd, POINT client, const std::vector<std::string>& paths) {
  // The drop goes to the window that accepts files, the point into its client coordinates.
  HWND target = hwnd;
  for (WindowObject* w = Find(target); w && !(w->exStyle & WS_EX_ACCEPTFILES); w = Find(target)) {
    if (!w->IsChild()) return false;
    target = w->parent;
  }
  POINT at = client;
  ClientToScreen(hwnd, &at);
  ScreenToClient(target, &at);
  if (!Find(target) || paths.empty()) return false;
  Drops& drops = TheDrops();
  const std::uintptr_t id = drops.next++;
  RECT clientRect{};
  GetClientRect(target, &clientRect);
  bool inside = at.x >= 0 && at.y >= 0 && at.x < clientRect.right && at.y < clientRect.bottom;
  drops.live[id] = {at, inside, paths};
  return PostMessageA(target, WM_DROPFILES, id, 0) != FALSE;
}

}  // namespace detail

}  // namespace win
