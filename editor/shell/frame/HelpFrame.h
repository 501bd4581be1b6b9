// The help-aware MDI frame the main frame derives from: it keeps the program's help file and
// the help-context table, turns F1 on a highlighted menu item into that command's topic and F1
// in any dialog into a VexaDialogHelp request the frame answers, calls WinHelp for everyone,
// and closes WinHelp at the end when it was used.
#pragma once

#include <cstdint>
#include <string>

#include "editor/shell/frame/HelpContexts.h"
#include "platform/kit/Mdi.h"

class HelpFrame : public kit::MdiFrame {
 public:
  HelpFrame(const char* caption, win::HMENU windowMenu, int firstChildId);
  ~HelpFrame() override;

  // The help file beside the program; answers whether it exists.
  int SetHelpFile(const char* name);
  const std::string& HelpPath() const { return helpPath_; }
  // WinHelp on the help file: its result, or 0 without a call when the file is missing.
  int ShowHelp(win::UINT command, win::UINT_PTR data);
  bool HelpUsed() const { return helpUsed_ != 0; }
  // A WinHelp call made elsewhere (quick help) counts toward closing WinHelp at the end.
  void NoteHelpUsed(int result) { helpUsed_ |= result; }
  // The table the menu commands' topics come from (not owned).
  void SetHelpContexts(const HelpContextRow* rows, int count);
  // The context of a command, 0 when the table has none.
  std::uint32_t ContextOfCommand(int commandId) const;

  // The registered VexaDialogHelp message (1033 when registration failed).
  static win::UINT DialogHelpMessage();

 protected:
  virtual win::LRESULT OnMenuSelect(const kit::Event& e);
  virtual win::LRESULT OnEnterIdle(const kit::Event& e);
  // VexaDialogHelp posted to the frame: wParam the dialog's help id, lParam the control id.
  virtual int OnDialogHelp(int helpId, int controlId);
  int OnClose() override;
  // Closes WinHelp when this session used it.
  void QuitHelp();

 private:
  win::LRESULT OnDialogHelpMessage(const kit::Event& e);

  const HelpContextRow* contexts_ = nullptr;
  int contextCount_ = 0;
  int highlighted_ = 0;
  std::string helpPath_;
  int helpFound_ = 0;
  int helpUsed_ = 0;
  win::HHOOK hook_ = nullptr;
};
