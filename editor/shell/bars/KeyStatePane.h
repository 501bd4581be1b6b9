#pragma once
// A status pane that follows a lock key's toggle bit in the key-state table.

#include <string>

#include "editor/shell/bars/BarPane.h"

class KeyStatePane : public BarPane {
 public:
  KeyStatePane(ControlBar* bar, const kit::zSizer& sizer, win::DWORD style, int id);
  void SetKey(int virtualKey, const char* onText, const char* offText);
  void Refresh();

 private:
  std::string onText_;
  std::string offText_;
  int key_ = 0;
};
