/*
 * A text control that is created visible whatever style the caller passes, and that shares its
 * background colour with the bar beneath it.
 */
#include "editor/shell/bars/BarPane.h"

#include "platform/win/Gui.h"

#include "editor/shell/bars/BarColors.h"
#include "editor/shell/bars/ControlBar.h"

BarPane::BarPane(ControlBar* bar, const kit::zSizer& sizer, win::DWORD style, const char* text,
                 int id)
    : kit::StaticText(bar, id, text, style | win::WS_VISIBLE, sizer.Rect()) {}

win::COLORREF BarPane::BackgroundColor() { return GetBarColors().face; }
