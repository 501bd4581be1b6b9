// A combo box of a dialog that offers the last three texts, kept in a .his file of the
// configuration folder.
#pragma once

#include <string>

#include "editor/shell/dialogs/HistoryFile.h"
#include "platform/kit/ComboBox.h"

class HistoryCombo : public kit::ComboBox {
 public:
  HistoryCombo(kit::Window* dialog, int id, const char* fileName);
  ~HistoryCombo() override;

  void AddToHistory(const std::string& text);
  std::string GetText() const;
  void SetText(const char* text);
  void LimitText(int characters) { SetLimit(characters); }
  bool SaveHistory() const;
  bool LoadHistory();

 private:
  win::LRESULT OnCommit(const kit::Event&);
  void Refill(int selected);
  std::string path_;
  HistoryList list_;
};
