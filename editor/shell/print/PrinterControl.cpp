/*
 * Takes a print job from the common print dialog to the last page of the last copy. PrintDocument
 * obtains a device context, shows the abort dialog over the disabled frame and, for each copy,
 * lets StartDocument measure the page and PrintPages draw it through the job's child. status_
 * carries the latest Escape result through these steps, and a negative value ends the loops.
 * dialog_ outlives a job, so its flags must be set or cleared before each use, while its memory
 * blocks are released after each job.
 */
#include "editor/shell/print/PrinterControl.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/helpers/ChooseEditorFont.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/shell/print/PrintAbortDialog.h"
#include "editor/view/window/DocumentFrame.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/clipboard/GlobalMemory.h"
#include "platform/win/print/Printing.h"

namespace {

constexpr int kPrintSetupHelp = 52;
constexpr int kPrintHelp = 53;

// Both dialogs start centred over the frame; the presenter places its own dialog, so the
// hooks only let the dialog go on.
win::UINT_PTR CentreHook(win::HWND, win::UINT, win::WPARAM, win::LPARAM) { return 0; }

// The name at an offset of a DEVNAMES block, cut to its field's length.
std::string DevName(const char* block, win::WORD offset, int length, const char* unknown) {
  // Offset 0 counts as no name, as does a missing block; both give the fallback text.
  if (block == nullptr || offset == 0) return unknown;
  return std::string(block + offset).substr(0, static_cast<std::size_t>(length));
}

}  // namespace

PrinterControl::PrinterControl(win::HWND frame, void (*pump)()) : frame_(frame), pump_(pump) {
  dialog_.hwndOwner = frame;
  // PD_RETURNDC has the dialog supply the device context; the two hook flags are needed for the
  // hook procedures set below to be called.
  dialog_.Flags = win::PD_RETURNDC | win::PD_ENABLEPRINTHOOK | win::PD_ENABLESETUPHOOK;
  dialog_.nFromPage = 0xFFFF;
  dialog_.nToPage = 0xFFFF;
  // Page numbers from 1 to 65534 are accepted, which keeps the 0xFFFF used above out of the range.
  dialog_.nMinPage = 1;
  dialog_.nMaxPage = 65534;
  dialog_.nCopies = 1;
  dialog_.lpfnPrintHook = &CentreHook;
  dialog_.lpfnSetupHook = &CentreHook;
  if (kit::Application* app = kit::Application::Current()) dialog_.hInstance = app->Instance();
}

PrinterControl::~PrinterControl() {
  FreeDialogBlocks();
  DestroyPrintAbortDialog();
}

void PrinterControl::FreeDialogBlocks() {
  if (dialog_.hDevMode) win::GlobalFree(dialog_.hDevMode);
  if (dialog_.hDevNames) win::GlobalFree(dialog_.hDevNames);
  // With the handles cleared, a second call frees nothing, and the next PrintDlg starts without
  // blocks of its own and allocates new ones.
  dialog_.hDevMode = nullptr;
  dialog_.hDevNames = nullptr;
}

bool PrinterControl::PrintDocument(std::unique_ptr<PrintJob> job) {
  job_ = std::move(job);
  // A job without a child has nothing to draw its pages, so it is dropped before a dialog opens.
  if (job_ == nullptr || job_->Child() == nullptr) {
    job_.reset();
    return false;
  }
  documentName_ = std::string(job_->GetTitle()).substr(0, kDocumentLength);
  // The help id applies only while the common dialog is open and goes back to -1 afterwards.
  CommonDialogHelpId = kPrintHelp;
  // The flag is cleared as well as set because dialog_ still holds the choice of the previous job.
  if (job_->selection)
    dialog_.Flags |= win::PD_SELECTION;
  else
    dialog_.Flags &= ~win::PD_SELECTION;

  // status_ stays 0 when the user cancels the print dialog, so no error box follows.
  status_ = 0;
  dc_ = nullptr;
  dialog_.hDC = nullptr;
  if (win::PrintDlgA(&dialog_)) {
    dc_ = dialog_.hDC;
    auto* mode = static_cast<const win::DEVMODEA*>(win::GlobalLock(dialog_.hDevMode));
    auto* names = static_cast<const char*>(win::GlobalLock(dialog_.hDevNames));
    win::DEVNAMES header;
    // The offsets in the header count from the start of the block, which is why they are added to
    // names below.
    if (names) std::memcpy(&header, names, sizeof header);
    // When the dialog returned no device context, one is made from the chosen names and settings;
    // if that fails too, the job ends as aborted.
    if (dc_ == nullptr && (names || mode))
      dc_ = win::CreateDCA(names ? names + header.wDriverOffset : nullptr,
                           names ? names + header.wDeviceOffset : nullptr,
                           names ? names + header.wOutputOffset : nullptr, mode);
    if (dc_ == nullptr) {
      status_ = win::SP_APPABORT;
    } else {
      portName_ = DevName(names, header.wOutputOffset, kPortLength, "Port Unknown");
      driverName_ = DevName(names, header.wDriverOffset, kDriverLength, "Driver Unknown");
      deviceName_ = DevName(names, header.wDeviceOffset, kDeviceLength, "Device Unknown");
    }
    // The names have been copied into strings by now, so the blocks can be unlocked here and freed
    // later.
    if (dialog_.hDevMode) win::GlobalUnlock(dialog_.hDevMode);
    if (dialog_.hDevNames) win::GlobalUnlock(dialog_.hDevNames);
  }
  CommonDialogHelpId = -1;

  if (dc_ == nullptr) {
    if (status_ < 0) PrintErrorBox(*this);
  } else {
    BeginWaitCursor();
    // A copy count of 0 still prints once.
    const int copies = dialog_.nCopies > 0 ? dialog_.nCopies : 1;
    PrintAbortNames shown{documentName_.c_str(), deviceName_.c_str(), portName_.c_str()};
    win::HWND abortDialog = CreatePrintAbortDialog(frame_, shown);
    // The frame takes no input during the job, so the document's window cannot be used while its
    // pages are drawn; the abort dialog stays usable.
    win::EnableWindow(frame_, win::FALSE);
    // GDI calls the registered procedure while it prints, which is how a click on Cancel gets
    // handled between output calls.
    status_ = win::Escape(dc_, win::SETABORTPROC, 0, reinterpret_cast<const char*>(&PrintAbortProc),
                          nullptr);
    EndWaitCursor();
    printing_ = true;
    // Each copy is a document of its own with its own start and end, and a negative status keeps
    // further copies from starting.
    for (int copy = 0; copy < copies && status_ >= 0; ++copy) {
      if (!StartDocument()) break;
      if (abortDialog) win::ShowWindow(abortDialog, win::SW_SHOW);
      PrintPages();
      win::Escape(dc_, win::ENDDOC, 0, nullptr, nullptr);
    }
    printing_ = false;
    // The frame is enabled before the dialog goes away; otherwise Windows could not activate it
    // and would bring another window forward.
    win::EnableWindow(frame_, win::TRUE);
    DestroyPrintAbortDialog();
  }

  FreeDialogBlocks();
  if (dc_) win::DeleteDC(dc_);
  dc_ = nullptr;
  dialog_.hDC = nullptr;
  job_.reset();
  // A close put off during printing is carried out now. It is posted, not sent, so this method
  // returns before the frame handles it.
  if (closeFrameWhenDone_) {
    closeFrameWhenDone_ = false;
    win::PostMessageA(frame_, win::WM_CLOSE, 0, 0);
  }
  return status_ >= 0;
}

bool PrinterControl::StartDocument() {
  // Fresh state for each copy, so nothing is carried over from the pages of the copy before.
  page_ = PrintPageState{};
  page_.dc = dc_;
  page_.pump = pump_;
  // Without a page range chosen in the dialog, the page limits keep the defaults of
  // PrintPageState.
  if (dialog_.Flags & win::PD_PAGENUMS) {
    page_.firstPage = dialog_.nFromPage;
    page_.lastPage = dialog_.nToPage;
  }
  page_.selection = (dialog_.Flags & win::PD_SELECTION) ? 1 : 0;

  const int width = win::GetDeviceCaps(dc_, win::HORZRES);
  const int height = win::GetDeviceCaps(dc_, win::VERTRES);
  win::Escape(dc_, win::GETPRINTINGOFFSET, 0, nullptr, &page_.offset);
  // The offset is taken off on both sides: a width of 2400 with an offset of 50 leaves 2300.
  page_.printableWidth = width - 2 * page_.offset.x;
  page_.printableHeight = height - 2 * page_.offset.y;
  win::GetTextMetricsA(dc_, &page_.metrics);
  page_.lineHeight = page_.metrics.tmHeight + page_.metrics.tmExternalLeading;
  if (page_.metrics.tmAveCharWidth > 0)
    page_.charsPerLine = page_.printableWidth / page_.metrics.tmAveCharWidth;
  // A height of 3000 with lines of 45 gives 66 lines, as a partial line is dropped. The checks
  // keep a zero font measure from causing a division by zero.
  if (page_.lineHeight > 0) page_.linesPerPage = page_.printableHeight / page_.lineHeight;

  // The child receives page_ only after the measurements above are filled in.
  job_->Child()->SetPrintTabStops(page_);

  const std::string title = job_->GetTitle();
  status_ =
      win::Escape(dc_, win::STARTDOC, static_cast<int>(title.size()) + 1, title.c_str(), nullptr);
  // Answering false makes PrintDocument leave its copy loop without ending a document that never
  // started.
  if (status_ < 0) {
    PrintErrorBox(*this);
    return false;
  }
  return true;
}

void PrinterControl::PrintPages() {
  int more = 0;
  do {
    more = job_->Child()->PrintPage(page_);
    // Cancel may have been pressed while the page was drawn, so it is checked before the page is
    // sent out. SP_ERROR then ends both the page and the copy loop, without an error box.
    if (PrintCancelled()) {
      win::Escape(dc_, win::ABORTDOC, 0, nullptr, nullptr);
      status_ = win::SP_ERROR;
    } else if (status_ >= 0) {
      // NEWFRAME finishes the page; a negative result ends the loop even if the child has more to
      // print.
      status_ = win::Escape(dc_, win::NEWFRAME, 0, nullptr, nullptr);
    } else {
      PrintErrorBox(*this);
    }
    if (pump_) pump_();
  } while (status_ >= 0 && more);
}

void PrinterControl::PrinterSetup() {
  dialog_.Flags |= win::PD_PRINTSETUP;
  CommonDialogHelpId = kPrintSetupHelp;
  win::PrintDlgA(&dialog_);
  CommonDialogHelpId = -1;
  // The flag must go, or the next PrintDocument would open the setup dialog. The chosen printer
  // stays in dialog_'s blocks and is what that print dialog starts from.
  dialog_.Flags &= ~win::PD_PRINTSETUP;
}

void PrintErrorBox(PrinterControl& printer) {
  // Stays in force for a status that none of the cases below names.
  int reason = 30009;
  switch (printer.status_) {
    case win::SP_OUTOFMEMORY:
      reason = 30003;
      break;
    case win::SP_OUTOFDISK:
      reason = 30004;
      break;
    case win::SP_USERABORT:
      reason = 30006;
      break;
    case win::SP_APPABORT:
      reason = 30005;
      break;
    case win::SP_ERROR:
      reason = 30007;
      break;
  }
  MessageText& texts = TheMessageText();
  const std::string format = texts.Load(30002);
  const std::string because = texts.Load(reason);
  const std::string caption = texts.Load(30008);
  char text[256];
  // The loaded format takes the document name and then the reason; the result is cut to 255
  // characters.
  std::snprintf(text, sizeof text, format.c_str(), printer.documentName_.c_str(), because.c_str());
  MessageBoxFor(printer.frame_, text, caption.c_str(), win::MB_ICONHAND | win::MB_OK);
}
