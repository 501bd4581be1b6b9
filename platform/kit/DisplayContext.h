// Display contexts: a window's (the paint's while it paints, else one taken for the lock),
// memory contexts with a bitmap and block transfer. Locks nest: each lock saves the context's
// state and its unlock restores it.
#pragma once

#include <vector>

#include "platform/win/Types.h"

namespace kit {

class Bitmap;

class DisplayContext {
 public:
  // Over a window; the handle is looked up at each lock, so a destroyed window gives none.
  explicit DisplayContext(win::HWND hwnd);
  virtual ~DisplayContext();
  DisplayContext(const DisplayContext&) = delete;
  DisplayContext& operator=(const DisplayContext&) = delete;

  // The context to draw with (nullptr when there is none); unlock as often as locked.
  win::HDC Lock();
  void Unlock();
  bool Locked() const;
  // The context of the innermost lock or paint, nullptr when none.
  win::HDC Handle() const;

  // The kit's paint handling: the paint's context is the one to use until it ends. Paints
  // nest (a paint that scrolls and updates its window paints again inside), each on its own
  // context; when the inner one ends the outer one is current again, as it was.
  void BeginPaintLevel(win::HDC paintDc);
  void EndPaintLevel();

 protected:
  DisplayContext() = default;
  struct Level {
    win::HDC hdc;
    bool fromPaint;
    bool owned;  // released when its last lock ends
    std::vector<int> saved;
  };
  std::vector<Level> levels_;
  win::HWND hwnd_ = nullptr;
};

// A context someone else owns for the moment, such as the one an owner-drawn list hands over
// for one item: locks save and restore its state, nothing is released.
class BorrowedDisplay : public DisplayContext {
 public:
  explicit BorrowedDisplay(win::HDC hdc) {
    if (hdc) levels_.push_back(Level{hdc, false, false, {}});
  }
};

// A memory context compatible with another (or the screen) holding a bitmap.
class MemoryDisplay : public DisplayContext {
 public:
  MemoryDisplay(win::HDC compatible, Bitmap* bitmap);
  ~MemoryDisplay() override;
  win::HDC Dc() const { return dc_; }
  // Copies from this context's bitmap into the destination (BitBlt).
  bool BlockTransfer(win::HDC destination, int x, int y, int width, int height, int sourceX,
                     int sourceY, win::DWORD rop) const;

 private:
  win::HDC dc_ = nullptr;
  win::HGDIOBJ previous_ = nullptr;
};

}  // namespace kit
