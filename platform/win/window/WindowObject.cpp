#include "platform/win/window/WindowObject.h"

#include "platform/win/window/Presenter.h"
#include "platform/win/window/RectFunctions.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"

namespace win::detail {

bool WindowObject::IsChild() const { return (style & WS_CHILD) != 0; }

bool WindowObject::Visible() const {
  const WindowObject* w = this;
  while (w) {
    if (!(w->style & WS_VISIBLE)) return false;
    w = w->IsChild() ? Find(w->parent) : nullptr;
  }
  return true;
}

WindowTable& WindowTable::Get() {
  static WindowTable table;
  return table;
}

WindowObject* WindowTable::Find(HWND hwnd) {
  auto it = windows_.find(HandleValue(hwnd));
  return it == windows_.end() ? nullptr : it->second.get();
}

HWND WindowTable::Add(std::unique_ptr<WindowObject> window) {
  // Ids are never reused, so a stale handle can never reach a newer window.
  std::uintptr_t id = next_;
  next_ += 2;
  window->handle = HandleFromValue<HWND>(id);
  windows_[id] = std::move(window);
  return HandleFromValue<HWND>(id);
}

void WindowTable::Remove(HWND hwnd) { windows_.erase(HandleValue(hwnd)); }

bool WindowTable::AnyOfClass(const WindowClassRecord* cls) const {
  for (auto& [id, w] : windows_)
    if (w->windowClass == cls) return true;
  return false;
}

std::vector<HWND> WindowTable::All() const {
  std::vector<HWND> all;
  for (auto& [id, w] : windows_) all.push_back(w->handle);
  return all;
}

std::vector<HWND> WindowTable::TopLevels() const {
  std::vector<HWND> tops;
  for (auto& [id, w] : windows_)
    if (!w->IsChild()) tops.push_back(w->handle);
  return tops;
}

RECT NonClientInsets(const WindowObject& w) {
  RECT in{};
  if (w.IsChild() && (w.style & WS_BORDER)) in = RECT{1, 1, 1, 1};
  // An MDI child's caption and a top-level window's menu bar are drawn by the presenter.
  if (w.IsChild() && (w.style & WS_CAPTION) == WS_CAPTION) in.top += GetSystemMetrics(SM_CYCAPTION);
  if (!w.IsChild() && w.menu) in.top += GetSystemMetrics(SM_CYMENU);
  if (w.style & WS_VSCROLL) in.right += 16;
  if (w.style & WS_HSCROLL) in.bottom += 16;
  return in;
}

RECT ClientAreaInWindow(const WindowObject& w) {
  RECT in = NonClientInsets(w);
  int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
  RECT c{in.left, in.top, width - in.right, height - in.bottom};
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  return c;
}

POINT ClientOriginOnScreen(HWND hwnd) {
  POINT p{};
  WindowObject* w = Find(hwnd);
  while (w) {
    RECT c = ClientAreaInWindow(*w);
    p.x += w->rect.left + c.left;
    p.y += w->rect.top + c.top;
    w = w->IsChild() ? Find(w->parent) : nullptr;
  }
  return p;
}

HWND RootOf(HWND hwnd) {
  WindowObject* w = Find(hwnd);
  while (w && w->IsChild()) {
    WindowObject* p = Find(w->parent);
    if (!p) break;
    w = p;
  }
  return w ? w->handle : nullptr;
}

bool IsWithin(HWND hwnd, HWND ancestor) {
  WindowObject* w = Find(hwnd);
  while (w) {
    if (w->handle == ancestor) return true;
    w = w->IsChild() ? Find(w->parent) : nullptr;
  }
  return false;
}

void ReportImageChanged(HWND hwnd) {
  WindowObject* w = Find(hwnd);
  if (!w) return;
  RECT damage = w->image.TakeDamage();
  if (IsRectEmpty(&damage)) return;
  if (Presenter* p = GetPresenter()) p->ImageChanged(hwnd, damage);
}

}  // namespace win::detail
