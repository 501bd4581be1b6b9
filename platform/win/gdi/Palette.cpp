#include "platform/win/gdi/Palette.h"

#include <memory>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/GdiObjects.h"

namespace win {

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (!palette || palette->palNumEntries == 0) return nullptr;
  auto o = std::make_unique<detail::GdiObject>();
  o->kind = detail::GdiKind::Palette;
  const PALETTEENTRY* entries = palette->palPalEntry;
  for (WORD i = 0; i < palette->palNumEntries; ++i)
    o->entries.push_back(
        {entries[i].peRed, entries[i].peGreen, entries[i].peBlue, entries[i].peFlags});
  return static_cast<HPALETTE>(detail::AddGdi(std::move(o)));
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  detail::GdiObject* p = detail::FindGdi(palette, detail::GdiKind::Palette);
  if (!dc || !p) return nullptr;
  HGDIOBJ old = dc->palette;
  if (detail::GdiObject* o = detail::FindGdi(old)) --o->selected;
  dc->palette = palette;
  ++p->selected;
  return static_cast<HPALETTE>(old);
}

UINT RealizePalette(HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return 0;
  detail::GdiObject* p = detail::FindGdi(dc->palette, detail::GdiKind::Palette);
  return p ? static_cast<UINT>(p->entries.size()) : 0;
}

}  // namespace win
