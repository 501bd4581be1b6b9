/*
 * Joins a text document, a scroller and a caret in one window and keeps them in step with the host
 * and the editor options. A file goes into the document first; its extension then picks the
 * document type, whose characters and comment tokens are set on the document, and the scroller
 * takes its extent from the result. Font changes pass through the scroller's cell size to the
 * caret. Host and command target may be null, so calls to them are guarded.
 */
#include "editor/view/pane/EditPane.h"

#include <sys/stat.h>
#include <cstring>

#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/syntax/SyntaxTokenizer.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/UndoManager.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/pane/PaneSeams.h"
#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kReloaded = 2932;
constexpr int kOpenError = 4164;
constexpr int kNulsReplaced = 4167;
constexpr const char* kTitleText = "Vexa for Windows 95, Windows NT";

// A directory or device does not count, so LoadFile treats such a name like a missing file.
bool FileExists(const char* name) {
  struct stat st {};
  return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// The instance is dereferenced unchecked and the pane's constructor already needs it, so the
// options must exist before the first pane.
EditorOptions& Options() { return *EditorOptions::Instance(); }

}  // namespace

EditPane::EditPane(kit::Window* parent, DocumentHost* host)
    : kit::Pane(parent, win::WS_VISIBLE), host_(host) {
  sizeMessage_ = RegisterMessage("VexaSizeMessage");
  if (sizeMessage_) Bind(sizeMessage_, this, &EditPane::OnSizeMessage);
  document_ = std::make_unique<TextDocument>(host_ ? host_->Clipboard() : nullptr);
  // The scroller must exist before ApplyFont, which hands it the cell size. The scroll ranges wait
  // until LoadFile knows the text's extent.
  scroller_ = std::make_unique<PaneScroller>(Handle());
  ApplyFont(false);
  SetClassStyle(win::CS_DBLCLKS);
}

EditPane::~EditPane() {
  // Runs while the window base is still alive, since base classes are destroyed after this body.
  StopAutoScroll();
  SetCaret(nullptr);
}

win::HWND EditPane::HostWindow() const { return win::GetParent(Handle()); }

DocumentType* EditPane::BoundDocumentType() { return documentType_; }

int EditPane::Activate(int value) {
  active_ = value;
  // Losing activation only stores the value; the host and command displays are left to the pane
  // that becomes active.
  if (!value) return 1;
  if (host_) {
    host_->ShowModified(document_->IsModified() ? 1 : 0);
    host_->ShowReadOnly(document_->IsReadOnly() ? 1 : 0);
  }
  if (commands_) {
    commands_->SelectPane(this);
    TextPosition cursor = document_->CursorPosition();
    commands_->ShowCursorPosition(Handle(), cursor.line, cursor.column);
  }
  if (host_) host_->SelectTemplates(FileExtension(document_->FileName(0)));
  return 1;
}

// The answer points into name, or to an empty literal, and is valid only as long as name is.
// "a.tar.gz" gives "gz", while "src.d/readme" gives "" because its last dot belongs to a folder.
const char* EditPane::FileExtension(const char* name) {
  if (!name) return "";
  const char* dot = std::strrchr(name, '.');
  const char* slash = std::strrchr(name, '/');
  if (!dot || (slash && slash > dot)) return "";
  return dot + 1;
}

int EditPane::ApplyDocumentType(const char* fileName) {
  const char* extension = FileExtension(fileName);
  if (host_) host_->SelectTemplates(extension);
  DocumentTypeTable* table = host_ ? host_->DocumentTypes() : nullptr;
  documentType_ = table ? table->Find(extension) : nullptr;
  if (documentType_) {
    // The special characters are joined before SpecialChars is read for the document.
    documentType_->JoinSpecialChars();
    document_->SetWordChars(documentType_->SpecialChars(), documentType_->quoteChar, '\\');
    document_->SetCommentTokens(documentType_->CommentStart(), documentType_->CommentEnd(),
                                documentType_->LineComment());
    // Comment depths depend on the tokens just set, so they are computed last.
    document_->RecomputeCommentDepths();
  }
  Invalidate(false);
  return 1;
}

// Answers 1 for a new untitled text or a successful load, 0 for a missing file or a failed load. A
// missing file still yields an empty document under the given name, and every case goes on to set
// the type and the scroll ranges.
int EditPane::LoadFile(const char* name) {
  int result = 1;
  const char* used = name;
  if (!name) {
    used = "untitled.txt";
    document_->SetFileName(used);
    document_->InitEmpty();
  } else if (!FileExists(name)) {
    document_->SetFileName(name);
    document_->InitEmpty();
    result = 0;
  } else {
    document_->SetFileName(name);
    result = document_->Load() ? 1 : 0;
  }
  ApplyDocumentType(used);
  // The extent is set before UpdateRanges, which derives the scroll ranges from it.
  scroller_->SetExtent(document_->LongestLine(), document_->LineCount());
  scroller_->UpdateRanges();
  if (document_->NulsReplaced() && document_->IsReadOnly() && host_)
    ReportStatus(host_->StatusBar(), TheMessageText().Load(kNulsReplaced), -1, 0);
  return result;
}

// The document type is applied again only after success; a failure just reports the path in the
// status bar.
int EditPane::Reload() {
  int result = document_->Reload();
  const char* path = document_->FileName(1);
  MainStatusBar* bar = host_ ? host_->StatusBar() : nullptr;
  if (result) {
    ApplyDocumentType(path);
    ReportStatus(bar, TheMessageText().Format(kReloaded, path), 0, 1);
  } else {
    ReportStatus(bar, TheMessageText().Format(kOpenError, path), -1, 0);
  }
  return result;
}

void EditPane::ApplyFont(bool updateRanges) {
  kit::DisplayContext& display = Display();
  win::HDC dc = display.Lock();
  // Cell size used when no device context can be had.
  int cellWidth = 8, lineHeight = 16;
  if (dc) {
    win::SelectObject(dc, Options().CurrentFont().Handle());
    win::TEXTMETRICA tm;
    win::GetTextMetricsA(dc, &tm);
    cellWidth = tm.tmAveCharWidth;
    lineHeight = tm.tmHeight;
    if (Options().useExternLead) {
      win::SIZE extent{};
      if (!win::GetTextExtentPoint32A(dc, kTitleText, static_cast<int>(std::strlen(kTitleText)),
                                      &extent))
        extent.cy = 0;
      int withLead = tm.tmHeight + tm.tmExternalLeading;
      lineHeight = withLead < extent.cy ? withLead : extent.cy;
    }
  }
  display.Unlock();
  ApplyMarginOption();
  // The new cell size must reach the scroller before RecreateCaret, which takes the caret's size
  // from it.
  scroller_->SetUnitSize(cellWidth, lineHeight);
  RecreateCaret();
  if (updateRanges) scroller_->UpdateRanges();
  Invalidate(false);
}

void EditPane::ApplyMarginOption() { scroller_->SetMargin(Options().hasMargin ? 3 : 0, 0, true); }

void EditPane::RecreateCaret() {
  int width = scroller_ ? scroller_->unitWidth : 10;
  int height = scroller_ ? scroller_->unitHeight : 14;
  win::POINT kept{};
  if (GetCaret()) kept = GetCaret()->Position();
  // Windows keeps one caret per message queue, so the old one is released before the new one is
  // made. Its position was saved above and is set again before the caret is shown.
  SetCaret(nullptr);
  // Insert mode shows a bar 2 wide, overwrite mode a block covering the whole cell.
  auto caret = std::make_unique<kit::Caret>(Handle(), Options().insertMode ? 2 : width, height);
  caret->SetPosition(kept.x, kept.y);
  caret->Show();
  SetCaret(std::move(caret));
}

void EditPane::UpdateCaret() {
  TextPosition cursor = document_->CursorPosition();
  if (commands_) commands_->ShowCursorPosition(Handle(), cursor.line, cursor.column);
  // The cursor counts from the start of the text, the caret from the visible corner: column 12
  // with positionX 5 lands in cell 7.
  win::POINT at = scroller_->CellToClient(cursor.column - scroller_->positionX,
                                          cursor.line - scroller_->positionY);
  if (GetCaret()) GetCaret()->SetPosition(at.x, at.y);
}

void EditPane::MoveCursorToCell(int column, int line) {
  if (column < 0 || line < 0) return;
  // CurrentLine is the wanted line only after GotoLine succeeded; on failure the cursor offset is
  // not touched.
  if (!document_->GotoLine(line)) return;
  TextLine& current = document_->CurrentLine();
  // The column is converted by the line itself, as a display column need not equal a character
  // offset. UpdateCaret is not called here.
  current.SetCursorOffset(current.ColumnToOffset(column));
}

win::LRESULT EditPane::OnSizeMessage(const kit::Event&) { return 1; }
