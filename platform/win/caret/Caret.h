// The thread's one caret: drawn by the presenter over the backing image, never into it.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Replaces any caret; the new one is hidden until ShowCaret. A bitmap of (HBITMAP)1 asks for
// a grey caret.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
// Hides nest: it shows again after as many ShowCaret calls as HideCaret calls.
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
UINT GetCaretBlinkTime();

namespace detail {
struct CaretState {
  HWND owner = nullptr;
  int width = 0;
  int height = 0;
  POINT pos;
  int hideLevel = 1;
  bool gray = false;
};
// nullptr without a caret.
const CaretState* CurrentCaret();
// Shown: created, not hidden, owner visible.
bool CaretShown();
void ForgetCaretOf(HWND hwnd);
// ScrollWindow carries a caret inside the scrolled area along.
void OffsetCaret(HWND hwnd, int dx, int dy, const RECT& area);
}  // namespace detail

}  // namespace win
