#include "platform/win/resources/Resources.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/gdi/Icon.h"
#include "platform/win/resources/BmpImage.h"

namespace win {

namespace {
ResourceScript& Installed() {
  static ResourceScript script;
  return script;
}
// Resources are looked up by number only.
const std::string* ImageBytes(const std::string* (ResourceScript::*entry)(UINT) const,
                              LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  const std::string* file = (Installed().*entry)(UINT(reinterpret_cast<std::uintptr_t>(name)));
  return file ? Installed().File(*file) : nullptr;
}

bool LoadBitmapResource(LPCSTR name, MemoryCanvas* out) {
  const std::string* bytes = ImageBytes(&ResourceScript::BitmapFile, name);
  return bytes && DecodeBmp(*bytes, out);
}

// An icon's picture is a 32 x 32 BMP whose magenta pixels are transparent.
bool LoadIconResource(LPCSTR name, MemoryCanvas* image, MemoryCanvas* mask) {
  const std::string* bytes = ImageBytes(&ResourceScript::IconFile, name);
  MemoryCanvas picture;
  if (!bytes || !DecodeBmp(*bytes, &picture) || picture.Monochrome()) return false;
  int w = picture.Width(), h = picture.Height();
  *image = MemoryCanvas(w, h, false, RGB(0, 0, 0));
  *mask = MemoryCanvas(w, h, true, RGB(255, 255, 255));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      COLORREF c = picture.GetPixel(x, y);
      if (c == RGB(255, 0, 255)) continue;
      image->SetPixel(x, y, c);
      mask->SetPixel(x, y, RGB(0, 0, 0));
    }
  image->TakeDamage();
  mask->TakeDamage();
  return true;
}

}  // namespace

void InstallResources(ResourceScript script) {
  Installed() = std::move(script);
  SetBitmapResourceLoader(LoadBitmapResource);
  SetIconResourceLoader(LoadIconResource);
}

const ResourceScript& InstalledResources() { return Installed(); }

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::string* text = Installed().String(id);
  if (!text) {
    buffer[0] = '\0';
    return 0;
  }
  size_t n = text->size() < size_t(size) ? text->size() : size_t(size) - 1;
  std::memcpy(buffer, text->data(), n);
  buffer[n] = '\0';
  return int(n);
}

}  // namespace win
