// The frame's option dialogs and the editor font.
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/FontDetails.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/editdialogs/options/ColorOptionsDialog.h"
#include "editor/shell/editdialogs/options/EditorOptionsDialog.h"
#include "editor/shell/editdialogs/options/FilterOptionsDialog.h"
#include "editor/shell/frame/FrameTools.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"

// Null unless the active child is a live window of the document kind with a live pane, so callers
// need only the one test.
ContextPane* MainFrame::ActiveDocumentPane() {
  kit::MdiChild* child = ActiveChild();
  if (child == nullptr || !win::IsWindow(child->Handle()) ||
      GetWindowKind(child->Handle()) != WindowKind::kDocument)
    return nullptr;
  auto* window = dynamic_cast<DocumentWindow*>(child);
  EditPane* pane = window ? window->Pane() : nullptr;
  return pane != nullptr && win::IsWindow(pane->Handle()) ? pane : nullptr;
}

int MainFrame::ShowEditorOptions() {
  EditorOptionsDialog dialog(*this, *options_);
  if (dialog.Result() != 1) return 0;
  // Written now and again at exit, so no change waits on a clean shut-down.
  options_->Write();
  for (DocumentWindow* window : DocumentWindows())
    if (EditPane* pane = window->Pane()) {
      pane->ApplyMarginOption();
      win::InvalidateRect(pane->Handle(), nullptr, win::FALSE);
    }
  // Display mode 1 shows windows at their normal size, as ShowNewWindow does, so the open ones are
  // cascaded at once.
  if (options_->displayMode == 1) win::SendMessageA(Client(), win::WM_MDICASCADE, 0, 0);
  return 1;
}

// The result is 0 whether or not colours were changed; the repaint is the only sign of a change.
int MainFrame::ShowColorOptions() {
  ColorOptionsDialog dialog(*this);
  if (dialog.Result() == 1)
    for (DocumentWindow* window : DocumentWindows())
      if (EditPane* pane = window->Pane()) win::InvalidateRect(pane->Handle(), nullptr, win::TRUE);
  return 0;
}

int MainFrame::ShowFilterOptions() {
  FilterOptionsDialog dialog(*this, *options_);
  return dialog.Result() == 1 ? 1 : 0;
}

int MainFrame::ChangeEditorFont() {
  FontSpec& spec = options_->Font();
  // The dialog works on a copy, so cancelling leaves the stored font untouched.
  win::LOGFONTA chosen = spec.font;
  win::CHOOSEFONTA request;
  request.hwndOwner = Handle();
  request.lpLogFont = &chosen;
  request.Flags = win::CF_INITTOLOGFONTSTRUCT | win::CF_SCREENFONTS | win::CF_FIXEDPITCHONLY;
  if (!win::ChooseFont(&request)) return 0;
  spec.font = chosen;
  // ChooseFont gives the size in tenths of a point: 120 stands for 12 points.
  spec.pointSize = static_cast<std::int16_t>(request.iPointSize);
  // The fonts are made from "Font Details": the choice is stored, then the fonts made again.
  WriteFontSpec(spec, options_->Ini());
  options_->DeleteFonts();
  options_->CreateFonts();
  // Each pane must take up the new fonts, since DeleteFonts has just discarded the ones it was
  // using. The output windows follow through UpdateFonts for the same reason.
  for (DocumentWindow* window : DocumentWindows())
    if (EditPane* pane = window->Pane()) {
      pane->ApplyFont(true);
      win::InvalidateRect(pane->Handle(), nullptr, win::TRUE);
    }
  if (toolSupport_) toolSupport_->UpdateFonts();
  return 1;
}
