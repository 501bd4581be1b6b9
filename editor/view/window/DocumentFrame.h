// The base of every MDI child of the editor: its fixed window kind, its caption shown on the
// status bar when activated, and the two printing hooks.
#pragma once

#include "platform/kit/Mdi.h"

class DocumentHost;
struct PrintJob;

class DocumentFrame : public kit::MdiChild {
 public:
  DocumentFrame(DocumentHost* host, const char* caption, int windowKind);
  ~DocumentFrame() override;

  int WindowKind() const { return windowKind_; }
  DocumentHost* Host() const { return host_; }
  kit::MdiFrame* GetMainFrame() const { return Frame(); }

  // The printed page's tab stops and one page; the printing issue fills the job.
  virtual void SetPrintTabStops(PrintJob* job);
  virtual int PrintPage(PrintJob* job);

 private:
  win::LRESULT OnChildActivate(const kit::Event&);
  DocumentHost* host_;
  int windowKind_;
  kit::BindingId childActivate_ = 0;
};
