// The caption an MDI child draws in its own widget: title, active colour and the buttons.
#pragma once

#include <QPoint>

#include "platform/win/Types.h"

class QPainter;
class QWidget;

namespace qt {

// Draws the caption of a child window with WS_CAPTION (an MDI child) along its top edge.
void PaintChildCaption(QPainter& painter, const QWidget& widget, win::HWND hwnd);
// A press at that point of the child's widget: a caption button sends its system command.
// Any press in an MDI child activates it. True when the caption took the press.
bool ChildCaptionPress(win::HWND hwnd, QPoint at);
// A double click on the caption maximises the child, or restores it; true when it was there.
bool ChildCaptionDoubleClick(win::HWND hwnd, QPoint at);
// While the caption is held, the child follows the mouse (global position); true when it did.
bool ChildCaptionDrag(win::HWND hwnd, QPoint global);
// The caption is let go; true when it was held.
bool ChildCaptionRelease(win::HWND hwnd);

}  // namespace qt
