/*
 * Shows one of two texts by the toggle bit of the key given to SetKey, looked up anew at each
 * Refresh.
 */
#include "editor/shell/bars/KeyStatePane.h"

#include "platform/win/Gui.h"

KeyStatePane::KeyStatePane(ControlBar* bar, const kit::zSizer& sizer, win::DWORD style, int id)
    : BarPane(bar, sizer, style, "", id) {}

void KeyStatePane::SetKey(int virtualKey, const char* onText, const char* offText) {
  key_ = virtualKey;
  onText_ = onText ? onText : "";
  offText_ = offText ? offText : "";
}

void KeyStatePane::Refresh() {
  if (!key_) return;
  const std::string& text = (win::GetKeyState(key_) & 1) ? onText_ : offText_;
  // Equal text is left alone, which spares the pane needless updates.
  if (Text() != text) SetText(text.c_str());
}
