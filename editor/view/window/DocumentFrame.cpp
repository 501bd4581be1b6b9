#include "editor/view/window/DocumentFrame.h"

#include <cstdio>
#include <cstring>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/pane/PaneSeams.h"
#include "editor/view/window/PrintJob.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/kit/Window.h"
#include "platform/win/Gui.h"

DocumentFrame::DocumentFrame(DocumentHost* host, const char* caption, int windowKind)
    : kit::MdiChild(host->Frame(), caption, 0x00CF0000 /* WS_OVERLAPPEDWINDOW */),
      host_(host),
      windowKind_(windowKind) {
  childActivate_ = Bind(win::WM_CHILDACTIVATE, this, &DocumentFrame::OnChildActivate);
  SetDeleteWithWindow(true);
}

DocumentFrame::~DocumentFrame() { kit::Bindings::Remove(childActivate_); }

win::LRESULT DocumentFrame::OnChildActivate(const kit::Event&) {
  ReportStatus(host_->StatusBar(), Text().c_str(), 0, 1);
  return 0;  // default MDI child processing goes on
}

void DocumentFrame::SetPrintTabStops(PrintPageState& page) {
  const EditorOptions* options = EditorOptions::Instance();
  const int first = (options ? options->tabSize : 3) * page.metrics.tmAveCharWidth;
  for (int i = 0; i < PrintPageState::kTabStops; ++i) page.tabStops[i] = first * (i + 1);
}

int DocumentFrame::PrintPage(PrintPageState& page) {
  char line[80];
  std::snprintf(line, sizeof line, "Print Support at File: %s  Line: %d", "QXPMDI01", 77);
  win::TabbedTextOutA(page.dc, page.x, page.y, line, static_cast<int>(std::strlen(line)),
                      PrintPageState::kTabStops, page.tabStops, page.x);
  return 0;
}

int GetWindowKind(win::HWND window) {
  if (!window || !win::IsWindow(window)) return WindowKind::kNone;
  auto* frame = dynamic_cast<DocumentFrame*>(kit::Window::FromHandle(window));
  return frame ? frame->WindowKind() : WindowKind::kNone;
}
