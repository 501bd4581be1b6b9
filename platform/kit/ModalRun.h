// One modal run of a window: the owner disabled, the modal flag set, the program's loop run
// until the WM_QUIT that ends this run. Runs nest. The quit that ends a run never ends an
// outer loop; a real quit met inside is posted again for the loop outside.
#pragma once

#include "platform/win/Types.h"

namespace kit {

class ModalRun {
 public:
  // The WM_QUIT parameter that ends a run (a real quit carries the program's exit code).
  static constexpr int kEndCode = 0x4B1D0E2D;

  // Runs until End; answers the result word, 0 when a real quit ended the run.
  int Run(win::HWND window, win::HWND owner);
  // Ends the run (once) with the result; nothing when it is not running.
  void End(int result);
  bool Running() const { return running_; }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

 private:
  bool running_ = false;
  bool ended_ = false;
  int result_ = 0;
  bool quitBeforeEnd_ = false;  // a real quit was waiting when End posted its own
  int quitBeforeEndCode_ = 0;
};

}  // namespace kit
