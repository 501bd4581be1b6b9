#include "platform/win/window/ChildWindows.h"

#include <algorithm>
#include <vector>

#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

void Collect(HWND parent, std::vector<HWND>& out) {
  detail::WindowObject* w = detail::Find(parent);
  if (!w) return;
  for (HWND child : w->children) {
    out.push_back(child);
    Collect(child, out);
  }
}

const std::vector<HWND>* SiblingsOf(const detail::WindowObject& w) {
  if (!w.IsChild()) return nullptr;
  detail::WindowObject* p = detail::Find(w.parent);
  return p ? &p->children : nullptr;
}

}  // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  if (!proc || !detail::Find(parent)) return FALSE;
  std::vector<HWND> all;
  Collect(parent, all);
  for (HWND child : all)
    if (IsWindow(child) && !proc(child, lParam)) break;
  return TRUE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->IsChild() ? nullptr : w->owner;
  const std::vector<HWND>* siblings = SiblingsOf(*w);
  if (!siblings || siblings->empty())
    return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? hwnd : nullptr;
  auto it = std::find(siblings->begin(), siblings->end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings->front();
    case GW_HWNDLAST:
      return siblings->back();
    case GW_HWNDNEXT:
      return it == siblings->end() || it + 1 == siblings->end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return it == siblings->begin() || it == siblings->end() ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

}  // namespace win
