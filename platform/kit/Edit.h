// Edit controls: a limit, select all, the change notification, and a digits-only filter.
#pragma once

#include <string>

#include "platform/kit/Control.h"

namespace kit {

class Edit : public Control {
 public:
  Edit(Window* dialog, int id, bool digitsOnly = false);
  Edit(Window* parent, int id, win::DWORD style, const win::RECT& rect, bool digitsOnly = false);

  void SetLimit(int characters);
  void SelectAll();
  template <class T>
  BindingId BindChange(T* object, win::LRESULT (T::*fn)(const Event&)) {
    return BindNotification(win::EN_CHANGE, object, fn);
  }
  // Only 0 to 9 can be typed (control characters such as Backspace still pass); others beep.
  void SetDigitsOnly(bool on) { digitsOnly_ = on; }

 protected:
  bool OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                    win::LRESULT& result) override;

 private:
  bool digitsOnly_;
};

}  // namespace kit
