/*
 * Shows output lines in a Windows list box and handles the keys that the owner window needs. The
 * box does not work out its own horizontal scroll range, so the longest line in characters and the
 * average character width are kept here and turned into pixels whenever either changes.
 */
#include "editor/automation/output/OutputListBox.h"

#include <cstring>

#include "editor/automation/output/OutputWindow.h"
#include "platform/win/Gui.h"

namespace {

// LBS_NOTIFY makes the box report selection changes and double clicks to its parent, which the
// owner's handlers rely on.
constexpr win::DWORD kStyle = win::WS_CHILD | win::WS_VSCROLL | win::WS_HSCROLL |
                              win::LBS_NOINTEGRALHEIGHT | win::LBS_USETABSTOPS | win::LBS_NOTIFY;
constexpr int kEnter = 13;
constexpr int kEnd = 35;
constexpr int kHome = 36;

}  // namespace

OutputListBox::OutputListBox(OutputWindow* owner)
    : kit::ListBox(owner, kId, kStyle, win::RECT{0, 0, 100, 100}), owner_(owner) {}

void OutputListBox::Clear() {
  longest_ = 0;
  SetExtent(0);
  ItemList::Clear();
}

void OutputListBox::AddLine(const char* text) {
  const int length = static_cast<int>(std::strlen(text));
  if (length > longest_) {
    longest_ = length;
    // A longest line of 80 characters at the initial width of 8 gives 82 * 8 = 656 pixels.
    SetExtent(longest_ + 2);
  }
  Add(text);
}

void OutputListBox::SetFont(win::HFONT font) {
  if (win::HDC dc = win::GetDC(Handle())) {
    win::HGDIOBJ old = win::SelectObject(dc, font);
    win::TEXTMETRICA metrics{};
    if (win::GetTextMetricsA(dc, &metrics) && metrics.tmAveCharWidth > 0)
      characterWidth_ = metrics.tmAveCharWidth;
    // The old font goes back before the device context is released.
    win::SelectObject(dc, old);
    win::ReleaseDC(Handle(), dc);
  }
  Send(win::WM_SETFONT, reinterpret_cast<win::WPARAM>(font), 1);
  SetExtent(longest_);
  Invalidate();
}

void OutputListBox::SetExtent(int characters) {
  Send(win::LB_SETHORIZONTALEXTENT, static_cast<win::WPARAM>(characters * characterWidth_), 0);
}

int OutputListBox::OnKeyDown(int key) {
  switch (key) {
    case kEnter:
      owner_->OnEnterKey();
      return 1;
    case kHome:
      Send(win::WM_HSCROLL, win::SB_LEFT, 0);
      return 1;
    case kEnd:
      Send(win::WM_HSCROLL, win::SB_RIGHT, 0);
      return 1;
    default:
      return 0;
  }
}

bool OutputListBox::OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                                 win::LRESULT& result) {
  // A handled key stops here, so Home and End scroll sideways without also moving the selection.
  if (message == win::WM_KEYDOWN && OnKeyDown(static_cast<int>(wParam))) {
    result = 0;
    return true;
  }
  return kit::ListBox::OtherMessage(message, wParam, lParam, result);
}
