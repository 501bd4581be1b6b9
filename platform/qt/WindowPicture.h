// A window's picture as the user sees it (children, scroll bars and caret included).
#pragma once

#include <QImage>

#include "platform/win/Types.h"

namespace qt {

// A null image for a window that is not shown.
QImage GrabWindow(win::HWND hwnd);
bool SaveWindowPicture(win::HWND hwnd, const char* pngPath);

}  // namespace qt
