#include "editor/view/window/DocumentWindow.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/pane/PaneSeams.h"
#include "editor/view/window/PrintJob.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/kit/Layout.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kSaveChanges = 3100;
constexpr int kIcon = 95;

const char* Extension(const char* name) {
  const char* dot = name ? std::strrchr(name, '.') : nullptr;
  return dot;
}

}  // namespace

DocumentWindow::DocumentWindow(DocumentHost* host)
    : DocumentFrame(host, kUntitled, WindowKind::kDocument) {
  pane_ = new EditPane(this, host);
  pane_->SetDeleteWithWindow(true);
  SetLayout(std::make_unique<kit::FillLayout>(pane_));
  Relayout();
  pane_->Show(EditorOptions::Instance()->displayMode == 1 ? 5 : 3);
  SetIcon(win::LoadIconA(nullptr, win::MAKEINTRESOURCEA(kIcon)));
}

DocumentWindow::~DocumentWindow() {
  // The pane goes with its window, a child of this one.
  pane_ = nullptr;
}

int DocumentWindow::NewFile() {
  pane_->SetFocus();
  SetText(kUntitled);
  pane_->LoadFile(nullptr);
  pane_->SetFocus();
  return 1;
}

int DocumentWindow::OpenFile(const char* name) {
  WaitCursorScope wait;
  pane_->SetFocus();
  SetText(name);
  int result = pane_->LoadFile(name);
  pane_->SetFocus();
  return result;
}

int DocumentWindow::CursorLine() const { return pane_ ? pane_->Document()->CursorLine() : 0; }

const char* DocumentWindow::FullPath() const {
  return pane_ ? pane_->Document()->FileName(1) : nullptr;
}

int DocumentWindow::HasFileName() const {
  return pane_ && pane_->Document()->HasFileName() ? 1 : 0;
}

int DocumentWindow::IsTruncated() const {
  return pane_ && pane_->Document()->LongLinesCut() ? 1 : 0;
}

int DocumentWindow::Save() {
  if (!pane_) return 0;
  WaitCursorScope wait;
  TextDocument* document = pane_->Document();
  if (!document->IsModified()) return 1;
  return document->Save() ? 1 : 0;
}

int DocumentWindow::SaveAs(const char* newName) {
  WaitCursorScope wait;
  TextDocument* document = pane_->Document();
  std::string oldName = document->FileName(1);
  document->SetFileName(newName);
  int written = document->Save() ? 1 : 0;
  if (written) {
    SetText(newName);
    const char* oldExtension = Extension(oldName.c_str());
    const char* newExtension = Extension(newName);
    if (oldExtension && newExtension && std::strcmp(oldExtension, newExtension) != 0)
      pane_->ApplyDocumentType(newName);
  } else {
    document->SetFileName(oldName.c_str());
  }
  pane_->SetFocus();
  return written;
}

int DocumentWindow::QueryClose() {
  if (!pane_) return 0;
  TextDocument* document = pane_->Document();
  if (!document->IsModified()) return 1;
  win::SendMessageA(GetMainFrame()->Client(), win::WM_MDIACTIVATE,
                    reinterpret_cast<win::WPARAM>(Handle()), 0);
  int answer = ShowMessageBox(TheMessageText().Format(kSaveChanges, document->FileName(1)), "Vexa",
                              win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
  if (answer == win::IDYES) {
    win::SendMessageA(GetMainFrame()->Handle(), win::WM_COMMAND, cmd::FileSave, 0);
    return document->IsModified() ? 0 : 1;
  }
  if (answer == win::IDNO) {
    document->ResetModified();
    return 1;
  }
  return 0;
}

int DocumentWindow::OnClose() {
  if (!pane_) return 0;
  if (pane_->Document()->IsModified()) {
    if (!Host()->CloseChildWindow(this)) return 1;
    return 0;
  }
  Host()->ClearIndicators();
  return 0;
}

int DocumentWindow::OnMdiActivate(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  if (pane_) {
    if (message == win::WM_MDIACTIVATE)
      pane_->Activate(reinterpret_cast<win::HWND>(lParam) == Handle() ? 1 : 0);
    else
      pane_->Activate(static_cast<int>(wParam));
  }
  return DocumentFrame::OnMdiActivate(message, wParam, lParam);
}

int DocumentWindow::OnFocus(bool gained, win::HWND other) {
  if (gained && pane_ && win::IsWindow(pane_->Handle())) pane_->SetFocus();
  return DocumentFrame::OnFocus(gained, other);
}

int DocumentWindow::UpdateCaption() {
  if (!pane_) return 0;
  TextDocument* document = pane_->Document();
  std::string caption = document->FileName(captionFullPath_);
  if (!document->IsReadOnly()) {
    int modified = document->IsModified() ? 1 : 0;
    if (modified == captionState_) return 0;
    if (modified) caption += "*";
    SetText(caption.c_str());
    Host()->ShowModified(modified);
    captionState_ = modified;
    return modified;
  }
  int readOnly = document->IsReadOnly() ? 1 : 0;
  if (readOnly == captionState_) return 0;
  captionState_ = readOnly;
  caption += " (RO)";
  SetText(caption.c_str());
  Host()->ShowReadOnly(readOnly);
  return 1;
}

void DocumentWindow::SetCaptionFullPath(int flag) {
  captionFullPath_ = flag;
  captionState_ = !captionState_;
  UpdateCaption();
}

void DocumentWindow::SetPrintTabStops(PrintPageState& page) {
  DocumentFrame::SetPrintTabStops(page);
  TextDocument* document = pane_ ? pane_->Document() : nullptr;
  page.firstLine = 0;
  page.endLine = 0;
  page.currentLine = 0;
  if (document == nullptr) return;
  if (page.selection) {
    if (document->HasMark()) {
      int first = 0;
      int last = 0;
      document->MarkedLines(first, last);
      page.firstLine = first;
      page.endLine = last + 1;
    }
  } else if (page.firstPage && page.lastPage) {
    page.firstLine = (page.firstPage - 1) * page.linesPerPage;
    page.endLine = page.lastPage * page.linesPerPage;
  } else {
    page.endLine = document->LineCount();
  }
  page.endLine = std::min(page.endLine, document->LineCount());
  page.currentLine = page.firstLine;
}

int DocumentWindow::PrintPage(PrintPageState& page) {
  TextDocument* document = pane_ ? pane_->Document() : nullptr;
  if (page.dc == nullptr || page.linesPerPage < 1 || document == nullptr) return 0;
  const EditorOptions* options = EditorOptions::Instance();
  const bool filter = options == nullptr || options->printFilter;
  page.y = 0;
  int printed = 0;
  int documentLines = 0;
  while (printed < page.linesPerPage) {
    if (page.currentLine >= page.endLine) return 0;
    std::string text = document->LineAt(page.currentLine).Text();
    if (filter)
      for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    const int length = static_cast<int>(text.size());
    const bool wraps = page.charsPerLine > 0 && length >= page.charsPerLine;
    // A line that takes two printed lines goes whole to the next page when only one is left,
    // so that its second half is never written below the page.
    if (wraps && printed + 2 > page.linesPerPage && printed > 0) break;
    const int head = wraps ? page.charsPerLine : length;
    win::TabbedTextOutA(page.dc, page.x, page.y, text.data(), head, PrintPageState::kTabStops,
                        page.tabStops, page.x);
    if (wraps) {
      page.y += page.lineHeight;
      ++printed;
      win::TabbedTextOutA(page.dc, page.x, page.y, text.data() + head, length - head,
                          PrintPageState::kTabStops, page.tabStops, page.x);
    }
    ++page.currentLine;
    page.y += page.lineHeight;
    ++printed;
    if (documentLines++ % 10 == 0 && page.pump) page.pump();
  }
  // Another page only when lines are left: a range that ends with the page prints no blank
  // page after it.
  return page.currentLine < page.endLine ? 1 : 0;
}
