#include "editor/document/helpers/MainFrameWindow.h"

namespace {
win::HWND mainFrame = nullptr;
}

void SetMainFrameWindow(win::HWND window) { mainFrame = window; }

win::HWND MainFrameWindow() { return mainFrame; }
