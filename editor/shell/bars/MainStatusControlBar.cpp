/*
 * Builds the main frame's status line on top of StatusControlBar and turns editor state into short
 * pane texts. The constructor sets the font, adds the panes wide enough for their longest text and
 * lays the bar out once at the end. After that the indicator setters go through SetPane, which
 * writes the text and may beep, while the line and column calls format their numbers straight into
 * one shared pane.
 */
#include "editor/shell/bars/MainStatusControlBar.h"

#include <cstdio>
#include <cstring>

#include "editor/document/helpers/MessageBoxes.h"
#include "platform/win/Gui.h"

MainStatusControlBar::MainStatusControlBar(kit::Window* frame, int clock24Hour, ControlBar* toolbar,
                                           ::StatusBar::Clock clock)
    : StatusControlBar(frame, kit::ZGRAV_BOTTOM, win::GetSystemMetrics(win::SM_CYCAPTION),
                       ClockFlag | NumFlag | CapsFlag, std::move(clock)) {
  // The font has to be set before the panes are added, because FitWidth measures their texts with
  // it.
  ControlBar::SetFont(new kit::Font("Helv", 80, 400), 0);
  keepMessage = 0;
  const win::DWORD style = win::WS_CLIPSIBLINGS;
  // The widths were chosen for a narrower face than the one "Helv" maps to here; a pane
  // is widened to its widest text so the column number is never cut off.
  lineColumn_ = AddPane<BarPane>(kit::ZGRAV_RIGHT, FitWidth(83, " L:00000 C:0000"), style,
                                 "              ", -1);
  insert_ = AddPane<BarPane>(kit::ZGRAV_RIGHT, FitWidth(25, "OVR "), style, "    ", -1);
  modified_ = AddPane<BarPane>(kit::ZGRAV_RIGHT, FitWidth(25, "CHG"), style, "    ", -1);
  wrap_ = AddPane<BarPane>(kit::ZGRAV_RIGHT, FitWidth(40, " WRAP"), style, "    ", -1);
  record_ = AddPane<BarPane>(kit::ZGRAV_RIGHT, FitWidth(25, "REC"), style, "    ", -1);
  SetMenuHelpSource(frame);
  if (Clock()) Clock()->clock24Hour = clock24Hour;
  if (toolbar) toolbar->SetMenuHelpTarget(this);
  SetDeleteWithWindow(true);
  LayoutBar();
}

// Falls back to the given width when there is no font or device context, or when measuring fails.
// A text 90 pixels wide needs 96 and widens an 83-pixel pane; one of 70 needs 76 and leaves it at
// 83.
int MainStatusControlBar::FitWidth(int width, const char* widestText) const {
  const kit::Font* font = GetFont();
  win::HDC dc = win::GetDC(Handle());
  if (!font || !dc) return width;
  win::HGDIOBJ old = win::SelectObject(dc, font->Handle());
  win::SIZE extent{};
  const int measured =
      win::GetTextExtentPoint32A(dc, widestText, static_cast<int>(std::strlen(widestText)), &extent)
          ? extent.cx + 6  // the pane's frame and a little air
          : 0;
  // The old font goes back in before the context is released, so the bar's font is not left
  // selected in it.
  win::SelectObject(dc, old);
  win::ReleaseDC(Handle(), dc);
  return measured > width ? measured : width;
}

MainStatusControlBar::~MainStatusControlBar() { SetMenuHelpSource(nullptr); }

void MainStatusControlBar::SetPane(BarPane* pane, const char* text, int beep) {
  pane->SetText(text);
  if (beep) AlertBeep(0);
}

void MainStatusControlBar::SetModifiedIndicator(int modified, int beep) {
  SetPane(modified_, modified ? "CHG" : "", beep);
}

// Shares its pane with SetModifiedIndicator, so the later call wins: a zero here also wipes a
// "CHG".
void MainStatusControlBar::SetReadOnlyIndicator(int readOnly, int beep) {
  SetPane(modified_, readOnly ? " RO" : "", beep);
}

void MainStatusControlBar::SetWrapIndicator(int on, int beep) {
  SetPane(wrap_, on ? " WRAP" : "", beep);
}

void MainStatusControlBar::SetRecordIndicator(int on, int beep) {
  SetPane(record_, on ? "REC" : "", beep);
}

void MainStatusControlBar::SetInsertIndicator(int mode, int beep) {
  SetPane(insert_, mode == -1 ? "    " : mode == 0 ? "OVR " : " INS", beep);
}

void MainStatusControlBar::ClearIndicators() {
  modified_->SetText("");
  lineColumn_->SetText("");
  SetMessage("", 0, 0);
}

void MainStatusControlBar::ShowLine(int line) {
  char text[32];
  std::snprintf(text, sizeof text, " Line:%5.5u", unsigned(line + 1));
  lineColumn_->SetText(text);
}

void MainStatusControlBar::ShowLineColumn(int line, int column) {
  char text[48];
  std::snprintf(text, sizeof text, " L:%5.5u C:%4.4d", unsigned(line + 1), column + 1);
  lineColumn_->SetText(text);
}
