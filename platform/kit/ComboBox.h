// Combo boxes: edit change, selection change, commit, limit, focus gained and lost.
#pragma once

#include <string>

#include "platform/kit/ItemList.h"

namespace kit {

class ComboBox : public ItemList {
 public:
  ComboBox(Window* dialog, int id);

  void SetLimit(int characters);

  template <class T>
  BindingId BindEditChange(T* object, win::LRESULT (T::*fn)(const Event&)) {
    return BindNotification(win::CBN_EDITCHANGE, object, fn);
  }
  template <class T>
  BindingId BindSelectionChange(T* object, win::LRESULT (T::*fn)(const Event&)) {
    return BindNotification(win::CBN_SELCHANGE, object, fn);
  }
  // The user chose an entry of the list or confirmed the text.
  template <class T>
  BindingId BindCommit(T* object, win::LRESULT (T::*fn)(const Event&)) {
    return BindNotification(win::CBN_SELENDOK, object, fn);
  }
  template <class T>
  BindingId BindFocus(bool gained, T* object, win::LRESULT (T::*fn)(const Event&)) {
    return BindNotification(gained ? win::CBN_SETFOCUS : win::CBN_KILLFOCUS, object, fn);
  }
};

}  // namespace kit
