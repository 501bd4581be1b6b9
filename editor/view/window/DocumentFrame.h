// The base of every MDI child of the editor: its fixed window kind, its caption shown on the
// status bar when activated, and the two printing hooks.
#pragma once

#include "platform/kit/Mdi.h"

class DocumentHost;
struct PrintPageState;

class DocumentFrame : public kit::MdiChild {
 public:
  DocumentFrame(DocumentHost* host, const char* caption, int windowKind);
  ~DocumentFrame() override;

  int WindowKind() const { return windowKind_; }
  DocumentHost* Host() const { return host_; }
  kit::MdiFrame* GetMainFrame() const { return Frame(); }

  // The printed page's 50 tab stops (multiples of TabSize average character widths), and
  // one page: non-zero when another page follows. A child that does not print itself prints
  // one line naming this module.
  virtual void SetPrintTabStops(PrintPageState& page);
  virtual int PrintPage(PrintPageState& page);

 private:
  win::LRESULT OnChildActivate(const kit::Event&);
  DocumentHost* host_;
  int windowKind_;
  kit::BindingId childActivate_ = 0;
};
