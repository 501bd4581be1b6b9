// The kit caret: the thread has one caret, and a kit caret holds it only while its window has
// the focus. Position, size and visibility are kept while it does not.
#pragma once

#include "platform/win/Types.h"

namespace kit {

class Caret {
 public:
  Caret(win::HWND owner, int width, int height);
  ~Caret();
  Caret(const Caret&) = delete;
  Caret& operator=(const Caret&) = delete;

  void SetPosition(int x, int y);
  win::POINT Position() const { return pos_; }
  void SetSize(int width, int height);
  void Show();
  void Hide();
  bool Visible() const { return visible_; }
  // Holds the thread's caret now.
  bool Held() const;
  // The window's focus changed: take the thread's caret or give it back.
  void OnFocus(bool gained);

 private:
  void Take();
  void Give();
  win::HWND owner_;
  int width_;
  int height_;
  win::POINT pos_{};
  bool visible_ = false;
  bool held_ = false;
};

}  // namespace kit
