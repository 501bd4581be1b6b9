// A small text window on the core's calls: coloured lines, a caret, typing and a scroll bar.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Gui.h"

namespace sample {

class SampleView {
 public:
  // A frame whose client is filled by the text window, sized for that many lines and columns.
  SampleView(int visibleLines, int columns, int documentLines);
  ~SampleView();
  SampleView(const SampleView&) = delete;
  SampleView& operator=(const SampleView&) = delete;

  win::HWND Frame() const { return frame_; }
  win::HWND Text() const { return text_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  int TopLine() const { return top_; }
  int CharWidth() const { return charWidth_; }
  int LineHeight() const { return lineHeight_; }
  int CaretLine() const { return caretLine_; }
  int CaretColumn() const { return caretColumn_; }
  // Key data of every WM_KEYDOWN the text window received.
  const std::vector<win::DWORD>& KeyDownData() const { return keyDownData_; }
  static win::COLORREF LineColor(int line);

  // The text window's procedure.
  win::LRESULT OnTextProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

 private:
  void Paint();
  void Type(int ch);
  void ScrollTo(int top);
  void PlaceCaret();
  void InvalidateLine(int line);
  int VisibleLines() const;

  std::vector<std::string> lines_;
  win::HWND frame_ = nullptr;
  win::HWND text_ = nullptr;
  win::HFONT font_ = nullptr;
  int charWidth_ = 8;
  int lineHeight_ = 16;
  int top_ = 0;
  int caretLine_ = 0;
  int caretColumn_ = 0;
  std::vector<win::DWORD> keyDownData_;
};

}  // namespace sample
