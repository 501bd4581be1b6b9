// Control objects: a dialog item bound by its id (its procedure replaced by the kit's, the old
// one kept as the default), or a control made stand-alone in a window. Notifications the
// control sends its parent reach the handlers bound on the control.
#pragma once

#include <string>

#include "platform/kit/Window.h"
#include "platform/win/controls/Controls.h"

namespace kit {

class Control : public Window {
 public:
  // The item of the dialog (or any kit window) with that id; Handle() is null when none.
  Control(Window* dialog, int id);
  int Id() const { return id_; }
  Window* Parent() const { return parent_; }

  // A notification code (BN_CLICKED, EN_CHANGE ...) of this control.
  template <class T>
  BindingId BindNotification(win::UINT code, T* object, win::LRESULT (T::*fn)(const Event&)) {
    return Bindings::Add(Handle(), BindKind::Notification, code, object, fn);
  }
  template <class T>
  bool UnbindNotification(win::UINT code, T* object, win::LRESULT (T::*fn)(const Event&)) {
    return Bindings::Remove(Handle(), BindKind::Notification, code, object, AsHandler(fn));
  }

  ~Control() override;
  // Answers the parent's colour request with BackgroundColor when that is not CLR_INVALID.
  win::HBRUSH ColorRequest(win::HDC hdc) override;

 protected:
  // A control of the class made as a child of the window (stand-alone).
  Control(Window* parent, const char* className, int id, win::DWORD style, const win::RECT& rect);
  // The colour a parent's WM_CTLCOLOR... request answers with, CLR_INVALID for the default.
  win::COLORREF BackgroundColor() override;

 private:
  Window* parent_;
  int id_;
  win::HBRUSH brush_ = nullptr;
  win::COLORREF brushColor_ = 0;
};

class Button : public Control {
 public:
  using Control::Control;
  Button(Window* parent, int id, const char* text, win::DWORD style, const win::RECT& rect);
  template <class T>
  BindingId BindClick(T* object, win::LRESULT (T::*fn)(const Event&)) {
    return BindNotification(win::BN_CLICKED, object, fn);
  }
};

class CheckBox : public Button {
 public:
  using Button::Button;
  bool IsChecked();
  void SetChecked(bool checked);
};

class RadioButton : public CheckBox {
 public:
  using CheckBox::CheckBox;
};

class StaticText : public Control {
 public:
  using Control::Control;
  StaticText(Window* parent, int id, const char* text, win::DWORD style, const win::RECT& rect);
};

}  // namespace kit
