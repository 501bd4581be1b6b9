// The base of the program's dialogs: the Help button (90) asks the main frame for the dialog's
// topic, F1 finds the topic by asking the dialog (VexaDialogHelp), and with the remember flag
// the dialog comes back where the user left it, relative to its owner ([Dialog<help id>]).
#pragma once

#include "platform/kit/Dialog.h"

class HelpDialog : public kit::Dialog {
 public:
  static constexpr int kHelpButton = 90;

  // Made hidden from the resource, centred over the owner, then moved to its remembered place.
  HelpDialog(kit::Window* owner, int resourceId, int helpId, bool remember);
  HelpDialog(win::HWND owner, int resourceId, int helpId, bool remember);
  ~HelpDialog() override;

  int HelpId() const { return helpId_; }
  void RestorePosition();
  // Writes the place once per dialog object (on close or at destruction, whichever is first).
  void SavePosition();

 protected:
  // Help button: the main frame shows the topic of the help id.
  virtual int OnHelp();
  int OnCancel() override;
  // VexaDialogHelp sent to the dialog: lParam, when not 0, points at a 32-bit value that
  // receives the help id; the answer is the help id.
  virtual int OnHelpQuery(win::LPARAM target);
  int OnCommand(int id) override;
  int OnClose() override;

 private:
  void Start();
  win::LRESULT OnHelpMessage(const kit::Event& e);

  int helpId_;
  bool remember_;
};
