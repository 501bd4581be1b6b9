/*
 * Plays both the search engine's window and its pane over one borrowed DocumentWindow pointer:
 * Pane() returns the object itself, and Document() and Refresh() reach the real pane only after
 * IsWindowAlive has found its window handle still valid.
 */
#include "editor/shell/frame/FrameSearchHost.h"

#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/win/Gui.h"

void FrameSearchHost::PointAt(DocumentWindow* window, int kind) {
  window_ = window;
  kind_ = kind;
}

SearchPane* FrameSearchHost::Pane() {
  return window_ != nullptr && window_->Pane() != nullptr ? this : nullptr;
}

bool FrameSearchHost::IsWindowAlive() const {
  return window_ != nullptr && window_->Pane() != nullptr &&
         win::IsWindow(window_->Pane()->Handle());
}

TextDocument* FrameSearchHost::Document() {
  return IsWindowAlive() ? window_->Pane()->Document() : nullptr;
}

void FrameSearchHost::Refresh(int how) {
  if (IsWindowAlive()) window_->Pane()->Refresh(how);
}
