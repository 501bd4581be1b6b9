// What kind of Qt window a core top-level window is shown as.
#pragma once

#include "platform/win/Types.h"

class QWidget;

namespace qt {

// A pop-up without a caption (a combo box's dropped list) is a frameless window that never
// takes the activation or the keyboard; an owned window with a caption (a dialog) is a dialog
// window of the window system. Children are left as they are.
void PresentWindowKind(QWidget& widget, win::HWND hwnd);

}  // namespace qt
