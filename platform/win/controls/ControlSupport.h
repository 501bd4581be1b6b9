// What the control classes share: their per-window state, notifications to the parent, the
// colour request, and the drawing of frames and labels through our GDI.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/win/Types.h"

namespace win::detail {

// One state record per live control window, made on first use and dropped at WM_NCDESTROY.
// A program that replaces the window procedure still reaches the same record through the
// class procedure it calls on.
template <class State>
class ControlStates {
 public:
  State& Of(HWND hwnd) {
    auto& slot = states_[HandleValue(hwnd)];
    if (!slot) slot = std::make_unique<State>();
    return *slot;
  }
  State* Find(HWND hwnd) {
    auto it = states_.find(HandleValue(hwnd));
    return it == states_.end() ? nullptr : it->second.get();
  }
  void Drop(HWND hwnd) { states_.erase(HandleValue(hwnd)); }

 private:
  std::map<std::uintptr_t, std::unique_ptr<State>> states_;
};

// WM_COMMAND (id, code) with the control as lParam, to the control's parent.
void NotifyParent(HWND control, WORD code);
// Asks the parent for the brush and colours of a control (WM_CTLCOLOR...); when the parent
// leaves it (answers 0), the system's colours for that kind of control are set on the DC.
HBRUSH ControlColor(HWND control, HDC dc, UINT message);
// Raised (buttons) or sunken (pushed buttons, fields) three-dimensional edge inside rect.
void DrawEdge3D(HDC dc, const RECT& rect, bool sunken);
// A label with an '&' mnemonic underlined ("&&" is one '&'); align 0 left, 1 centre, 2 right;
// wrap breaks lines at blanks to fit the rectangle's width. Answers the height drawn.
int DrawLabel(HDC dc, const std::string& text, const RECT& rect, int align, bool vcenter,
              bool prefix, bool wrap);
// The label without its '&' marks, and its mnemonic character in lower case (0 for none).
std::string LabelText(const std::string& text);
char MnemonicOf(const std::string& text);
// Selects the control's font (the GUI font when it has none) and answers the previous one.
HGDIOBJ SelectControlFont(HDC dc, HFONT font);
// The height of one line of text in the font.
int LineHeightOf(HFONT font);

}  // namespace win::detail
