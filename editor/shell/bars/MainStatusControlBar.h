#pragma once
// The main frame's status line: the message pane on the left; the document indicators, line
// and column, CAPS, NUM and the clock on the right.

#include "editor/shell/bars/StatusControlBar.h"

class MainStatusControlBar : public StatusControlBar {
 public:
  MainStatusControlBar(kit::Window* frame, int clock24Hour, ControlBar* toolbar = nullptr,
                       ::StatusBar::Clock clock = {});
  ~MainStatusControlBar() override;

  // Each sets its pane's text every time; a set beep flag then calls AlertBeep (kind 0).
  void SetModifiedIndicator(int modified, int beep);
  void SetReadOnlyIndicator(int readOnly, int beep);
  void SetWrapIndicator(int on, int beep);
  void SetRecordIndicator(int on, int beep);
  // -1: no document (blanks); 0: overwrite; anything else: insert.
  void SetInsertIndicator(int mode, int beep);
  // Empties the document panes and the message pane, even while an error is held.
  void ClearIndicators();
  // 0-based inside, shown 1-based.
  void ShowLine(int line);
  void ShowLineColumn(int line, int column);

  BarPane* LineColumnPane() const { return lineColumn_; }
  BarPane* InsertPane() const { return insert_; }
  BarPane* ModifiedPane() const { return modified_; }
  BarPane* WrapPane() const { return wrap_; }
  BarPane* RecordPane() const { return record_; }

 private:
  void SetPane(BarPane* pane, const char* text, int beep);
  // The larger of a pane's width and the width of its widest text in the bar's font.
  int FitWidth(int width, const char* widestText) const;

  BarPane* modified_ = nullptr;
  BarPane* wrap_ = nullptr;
  BarPane* record_ = nullptr;
  BarPane* insert_ = nullptr;
  BarPane* lineColumn_ = nullptr;
};
