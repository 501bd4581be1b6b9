// The kinds of the editor's MDI children, as GetWindowKind answers them.
#pragma once

#include "platform/win/Types.h"

namespace WindowKind {
constexpr int kNone = 664;  // no window, a destroyed one, or one of the frame's bars or menu
constexpr int kDocument = 666;
constexpr int kCompilerOutput = 668;
constexpr int kStandardOutput = 670;
constexpr int kProjectOutput = 672;
}  // namespace WindowKind

// The kind of an MDI child of the editor; kNone for anything else.
int GetWindowKind(win::HWND window);
