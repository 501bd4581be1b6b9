/*
 * Shares the thread's one caret by creating it when the window gains the focus and destroying it
 * when the focus goes. The setters store position, size and visibility at once and touch the real
 * caret only while it is held; Take applies the stored values.
 */
#include "platform/kit/Caret.h"

#include "platform/win/Gui.h"

namespace kit {

Caret::Caret(win::HWND owner, int width, int height)
    : owner_(owner), width_(width), height_(height) {
  if (owner_ && win::GetFocus() == owner_) Take();
}

Caret::~Caret() { Give(); }

bool Caret::Held() const {
  const win::detail::CaretState* c = win::detail::CurrentCaret();
  // The flag alone is not enough: another window may have created its own caret since.
  return held_ && c && c->owner == owner_;
}

void Caret::Take() {
  if (!win::IsWindow(owner_)) return;
  win::CreateCaret(owner_, nullptr, width_, height_);
  win::SetCaretPos(pos_.x, pos_.y);
  held_ = true;
  if (visible_) win::ShowCaret(owner_);
}

void Caret::Give() {
  if (Held()) win::DestroyCaret();
  held_ = false;
}

void Caret::OnFocus(bool gained) {
  if (gained) {
    Take();
  } else {
    Give();
  }
}

void Caret::SetPosition(int x, int y) {
  pos_ = win::POINT{x, y};
  if (Held()) win::SetCaretPos(x, y);
}

void Caret::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  // Take creates the caret anew, which is how it gets another size.
  if (Held()) Take();
}

void Caret::Show() {
  if (visible_) return;
  visible_ = true;
  if (Held()) win::ShowCaret(owner_);
}

void Caret::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (Held()) win::HideCaret(owner_);
}

}  // namespace kit
