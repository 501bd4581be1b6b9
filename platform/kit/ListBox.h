// List boxes: selection, double click, the Delete key, item data, tab stops, sorted lists, and
// owner drawing through overridable slots (the owner's WM_DRAWITEM and WM_MEASUREITEM for the
// list reach the list object).
#pragma once

#include <string>

#include "platform/kit/ItemList.h"

namespace kit {

class ListBox : public ItemList {
 public:
  ListBox(Window* dialog, int id);
  // Stand-alone in a window (LBS_NOTIFY is added; LBS_SORT makes it sorted).
  ListBox(Window* parent, int id, win::DWORD style, const win::RECT& rect);

  // Tab stops in dialog base units.
  bool SetTabStops(int count, const int* stops);

  template <class T>
  BindingId BindSelectionChange(T* object, win::LRESULT (T::*fn)(const Event&)) {
    return BindNotification(win::LBN_SELCHANGE, object, fn);
  }
  template <class T>
  BindingId BindDoubleClick(T* object, win::LRESULT (T::*fn)(const Event&)) {
    return BindNotification(win::LBN_DBLCLK, object, fn);
  }

  // Owner drawing: the owner routes the requests here. Non-zero when drawn.
  virtual int DrawItem(const win::DRAWITEMSTRUCT& item);
  virtual int MeasureItem(win::MEASUREITEMSTRUCT& item);

 protected:
  // The Delete key pressed in the list; non-zero when taken.
  virtual int OnDeleteKey();
  bool OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                    win::LRESULT& result) override;
};

}  // namespace kit
