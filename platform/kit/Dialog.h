// Dialog frames made from a dialog resource with an owner: run modally (through the
// application's modal loop, so the program's keymaps and dialog navigation act inside) or
// shown modeless. Control objects bound to the dialog's item ids do the rest.
#pragma once

#include "platform/kit/ModalRun.h"
#include "platform/kit/Window.h"

namespace kit {

class Dialog : public Window {
 public:
  // Made hidden from the template; Handle() is null when the resource does not exist.
  Dialog(Window* owner, int resourceId);
  Dialog(win::HWND owner, int resourceId);
  ~Dialog() override;

  // Blocks until the dialog ends; answers the result word (0: cancelled, also when the
  // program quits meanwhile). The dialog is hidden again afterwards, its window kept.
  int RunModal();
  void ShowModeless();
  bool RunningModal() const { return run_.Running(); }
  int Result() const { return result_; }
  win::HWND Owner() const { return owner_; }
  // In the owner's coordinates of the screen; before showing.
  void MoveTo(int x, int y);

  // Ends a modal run with the result, or hides a modeless dialog.
  virtual void EndDialog(int result);

 protected:
  // IDOK and IDCANCEL (buttons, Enter, Esc, the close box): end with IDOK, or with 0.
  virtual int OnOk();
  virtual int OnCancel();
  int OnCommand(int id) override;
  int OnControlNotify(int id, int code, win::HWND control) override;
  int OnClose() override;
  bool OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                    win::LRESULT& result) override;

 private:
  void Make(win::HWND owner, int resourceId);
  // Shows the dialog keeping the focus its code set before (activation would move it).
  void ShowKeepingFocus();

  win::HWND owner_ = nullptr;
  ModalRun run_;
  int result_ = 0;
};

}  // namespace kit
