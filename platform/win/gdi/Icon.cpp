#include "platform/win/gdi/Icon.h"

#include <map>
#include <memory>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/window/RectFunctions.h"

namespace win {

namespace {

struct IconData {
  MemoryCanvas image{32, 32, false, RGB(0, 0, 0)};
  MemoryCanvas mask{32, 32, true, RGB(255, 255, 255)};
  bool stock = false;
};

std::map<std::uintptr_t, std::unique_ptr<IconData>>& Icons() {
  static std::map<std::uintptr_t, std::unique_ptr<IconData>> icons;
  return icons;
}

std::uintptr_t g_nextIcon = 0x300000;
IconResourceLoader g_iconLoader = nullptr;

HICON Add(std::unique_ptr<IconData> data) {
  std::uintptr_t id = g_nextIcon;
  g_nextIcon += 4;
  Icons()[id] = std::move(data);
  return HandleFromValue<HICON>(id);
}

// Our own application icon: a page with text lines.
HICON StockApplicationIcon() {
  static HICON icon = [] {
    auto d = std::make_unique<IconData>();
    d->stock = true;
    d->image.Fill(RECT{6, 2, 26, 30}, RGB(255, 255, 255));
    d->mask.Fill(RECT{6, 2, 26, 30}, RGB(0, 0, 0));
    for (int y = 6; y < 28; y += 4)
      d->image.Fill(RECT{9, y, y % 8 ? 23 : 19, y + 2}, RGB(0, 0, 128));
    d->image.TakeDamage();
    d->mask.TakeDamage();
    return Add(std::move(d));
  }();
  return icon;
}

}  // namespace

void SetIconResourceLoader(IconResourceLoader loader) { g_iconLoader = loader; }

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (!instance && name == IDI_APPLICATION) return StockApplicationIcon();
  if (!g_iconLoader) return nullptr;
  auto d = std::make_unique<IconData>();
  if (!g_iconLoader(name, &d->image, &d->mask)) return nullptr;
  return Add(std::move(d));
}

BOOL DestroyIcon(HICON icon) {
  auto it = Icons().find(HandleValue(icon));
  if (it == Icons().end() || it->second->stock) return FALSE;
  Icons().erase(it);
  return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  auto it = Icons().find(HandleValue(icon));
  if (!dc || !dc->Target() || it == Icons().end()) return FALSE;
  const IconData& d = *it->second;
  int iw = d.image.Width(), ih = d.image.Height();
  if (iw <= 0 || ih <= 0) return TRUE;
  Canvas* t = dc->Target();
  // 32 x 32 logical units: a scaling mapping mode enlarges the icon (pixels repeated).
  RECT place = dc->ToDevice(RECT{x, y, x + 32, y + 32});
  int dw = place.right - place.left, dh = place.bottom - place.top;
  RECT clip = dc->EffectiveClip();
  RECT area;
  if (!IntersectRect(&area, &place, &clip)) return TRUE;
  for (int py = area.top; py < area.bottom; ++py) {
    int iy = static_cast<int>(static_cast<long long>(py - place.top) * ih / dh);
    const Pixel* mask = iy < d.mask.Height() ? d.mask.Row(iy) : nullptr;
    for (int px = area.left; px < area.right; ++px) {
      int ix = static_cast<int>(static_cast<long long>(px - place.left) * iw / dw);
      bool transparent = mask && ix < d.mask.Width() && (mask[ix] & 0x00FFFFFFu);
      if (!transparent) t->Row(py)[px] = d.image.Row(iy)[ix];
    }
  }
  t->AddDamage(area);
  dc->Touched();
  return TRUE;
}

namespace detail {
const MemoryCanvas* IconImage(HICON icon) {
  auto it = Icons().find(HandleValue(icon));
  return it == Icons().end() ? nullptr : &it->second->image;
}
const MemoryCanvas* IconMask(HICON icon) {
  auto it = Icons().find(HandleValue(icon));
  return it == Icons().end() ? nullptr : &it->second->mask;
}
}  // namespace detail

}  // namespace win
