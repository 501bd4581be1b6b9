/*
 * Ties each printer DC to a job that holds the output device, the page canvas and two progress
 * flags. CreateDCA lends the canvas to the DC, drawing collects there, and EndPage passes it to
 * the device. The order is StartDocA, then StartPage and EndPage for each page, then EndDoc; the
 * flags turn away calls that come out of turn. Escape reaches the same functions but opens the
 * pages itself.
 */
#include "platform/win/print/Printing.h"

#include <cstring>
#include <memory>
#include <string>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/print/PrinterBackend.h"

namespace win {

namespace {

struct PrintJob {
  std::unique_ptr<PrinterDevice> device;
  PrinterSpec spec;
  std::string output;
  // The DC draws through a pointer to this member, so a new page is assigned into it and its
  // address stays the same.
  PrintCanvas page;
  ABORTPROC abort = nullptr;
  bool inDocument = false;
  bool pageOpen = false;
};

// Null for an unknown DC and for one that carries no print job, which is how the calls below turn
// down other DCs. The cast relies on printJob holding nothing but a PrintJob.
PrintJob* JobOf(HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  return dc && dc->printJob ? static_cast<PrintJob*>(dc->printJob.get()) : nullptr;
}

// The assignment clears pixels, text runs and the drawn mark together.
void NewPage(PrintJob& job) {
  job.page = PrintCanvas(job.spec.width, job.spec.height);
  job.pageOpen = true;
}

// The abort procedure runs before each page leaves (it lets the program pump its Cancel).
bool GoOn(HDC hdc, PrintJob& job) { return !job.abort || job.abort(hdc, 0); }

}  // namespace

HDC CreateDCA(LPCSTR, LPCSTR device, LPCSTR output, const DEVMODEA* mode) {
  // The device argument wins over the name in the mode; with neither there is no DC.
  std::string name = device && *device ? device : (mode ? mode->dmDeviceName : "");
  if (name.empty()) return nullptr;
  auto job = std::make_shared<PrintJob>();
  job->output = output ? output : "";
  job->device = CurrentPrinterBackend().Open(name, job->output, job->spec);
  if (!job->device || job->spec.width <= 0 || job->spec.height <= 0) return nullptr;
  job->page = PrintCanvas(job->spec.width, job->spec.height);
  // Taken before the job is moved into the DC. From then on the DC's share of the job is what
  // keeps the page pointer valid.
  PrintJob* raw = job.get();
  return detail::OpenPrinterDC(std::move(job), &raw->page, raw->spec.dpi, raw->spec.offset);
}

int SetAbortProc(HDC hdc, ABORTPROC proc) {
  PrintJob* job = JobOf(hdc);
  if (!job) return SP_ERROR;
  // Null is accepted and switches the check off, since GoOn then lets every page pass.
  job->abort = proc;
  return 1;
}

int StartDocA(HDC hdc, const DOCINFOA* info) {
  PrintJob* job = JobOf(hdc);
  if (!job || job->inDocument) return SP_ERROR;
  std::string title = info && info->lpszDocName ? info->lpszDocName : "";
  // A file named here wins over the one given to CreateDCA.
  std::string output = info && info->lpszOutput ? info->lpszOutput : job->output;
  if (!job->device->BeginDocument(title, output)) return SP_ERROR;
  job->inDocument = true;
  return 1;
}

int StartPage(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (!job || !job->inDocument) return SP_ERROR;
  // What was drawn before this call is discarded with the old canvas.
  NewPage(*job);
  return 1;
}

int EndPage(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (!job || !job->inDocument || !job->pageOpen) return SP_ERROR;
  if (!GoOn(hdc, *job)) {
    // Clears both flags, so a later EndPage or EndDoc on this job returns SP_ERROR until a new
    // document starts.
    AbortDoc(hdc);
    return SP_APPABORT;
  }
  // Cleared before the device is called, so a second EndPage cannot send the same page again.
  job->pageOpen = false;
  return job->device->PrintPage(job->page) ? 1 : SP_ERROR;
}

// With the escapes, STARTDOC, drawing, NEWFRAME and ENDDOC print one page: the page opened by
// NEWFRAME is still blank and is skipped.
int EndDoc(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (!job || !job->inDocument) return SP_ERROR;
  // The escapes open the next page at each NEWFRAME: one nothing was drawn on is no page.
  if (job->pageOpen && job->page.Drawn()) {
    int ended = EndPage(hdc);
    // After SP_APPABORT the document is already closed by AbortDoc, so EndDocument must not
    // follow.
    if (ended < 0) return ended;
  }
  job->pageOpen = false;
  job->inDocument = false;
  return job->device->EndDocument() ? 1 : SP_ERROR;
}

int AbortDoc(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (!job) return SP_ERROR;
  // Outside a document the device is left alone and the call still succeeds.
  if (job->inDocument) job->device->AbortDocument();
  job->inDocument = false;
  job->pageOpen = false;
  return 1;
}

int Escape(HDC hdc, int escape, int inCount, LPCSTR inData, LPVOID outData) {
  PrintJob* job = JobOf(hdc);
  if (!job) return SP_ERROR;
  switch (escape) {
    case SETABORTPROC:
      // For this escape the data pointer is itself the procedure's address.
      return SetAbortProc(hdc, reinterpret_cast<ABORTPROC>(const_cast<char*>(inData)));
    case STARTDOC: {
      // The title ends at the first NUL or after inCount characters, so the input need not be
      // terminated.
      std::string title =
          inData && inCount > 0 ? std::string(inData, strnlen(inData, inCount)) : "";
      DOCINFOA info;
      info.lpszDocName = title.c_str();
      int started = StartDocA(hdc, &info);
      // Programs that use the escapes do not call StartPage, so the first page is opened here.
      if (started > 0) NewPage(*job);
      return started;
    }
    case NEWFRAME: {
      int ended = EndPage(hdc);
      if (ended > 0) NewPage(*job);
      return ended;
    }
    case ABORTDOC:
      return AbortDoc(hdc);
    case ENDDOC:
      return EndDoc(hdc);
    case GETPRINTINGOFFSET:
      if (!outData) return SP_ERROR;
      *static_cast<POINT*>(outData) = job->spec.offset;
      return 1;
    default:
      return 0;  // not implemented: the documented answer
  }
}

}  // namespace win
