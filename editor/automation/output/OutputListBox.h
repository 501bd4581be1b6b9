// The list of an output window: one line per item, widened sideways as longer lines arrive;
// Enter opens the selected line's target, Home and End scroll to the sides.
#pragma once

#include "platform/kit/ListBox.h"

class OutputWindow;

class OutputListBox : public kit::ListBox {
 public:
  static constexpr int kId = 100;

  explicit OutputListBox(OutputWindow* owner);

  virtual void Clear();
  virtual void AddLine(const char* text);
  void SetFont(win::HFONT font);

 protected:
  bool OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                    win::LRESULT& result) override;
  virtual int OnKeyDown(int key);

 private:
  void SetExtent(int characters);

  OutputWindow* owner_;
  int characterWidth_ = 8;
  int longest_ = 0;
};
