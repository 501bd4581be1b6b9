// The message loop of the whole run and of every modal dialog: the key filter sees each
// message before the window system does, and the Shift key is tracked for CUA marking.
#pragma once

#include "platform/win/Types.h"
#include "platform/win/dialog/Dialog.h"

// What the loop reads of the GUI kit's application object and of the kit's program-wide
// windows; the kit's application implements it.
class LoopApplication {
 public:
  virtual ~LoopApplication() = default;
  virtual bool HasIdleHandlers() const = 0;
  // One round of idle processing.
  virtual void RunIdle() = 0;
  virtual win::HWND MainWindow() const = 0;
  // The accelerator table; the editor has none.
  virtual win::HACCEL Accelerators() const = 0;
  // Set by the kit's modal run around its call of the loop.
  virtual bool IsModalRunning() const = 0;
  virtual win::HWND MdiClient() const = 0;
  // The active dialog window, or null.
  virtual win::HWND ActiveDialog() const = 0;
  virtual void SetExitCode(int code) = 0;
};

// Runs until WM_QUIT and stores its parameter as the application's exit code.
void RunMessageLoop(LoopApplication& application);

// The program's application object, for the modal runs; null before it exists.
void SetProgramApplication(LoopApplication* application);
// Runs the loop on the program's application object in place of the kit's own loop; the
// WM_QUIT that ends a modal dialog ends this nested loop. 0 without an application.
int ModalLoopBridge();
