// The program's application object: arguments, main window, idle handlers, the modal flag,
// the exit code and the message loop a modal run uses.
#pragma once

#include <string>
#include <vector>

#include "platform/kit/EventHandler.h"
#include "platform/win/dialog/Dialog.h"

namespace kit {

class Application;
class Window;

// The loop a modal dialog runs until the WM_QUIT that ends it. The program installs its own
// (so keymaps and dialog navigation act the same inside dialogs); without one the kit's plain
// loop runs. Either stores the WM_QUIT parameter as the application's exit code.
class ModalLoop {
 public:
  virtual ~ModalLoop() = default;
  virtual void RunLoop(Application& application) = 0;
};

using IdleFn = void (EventHandler::*)();

class Application : public EventHandler {
 public:
  // The four entry arguments; the command-line text excludes the program's name.
  Application(win::HINSTANCE instance, win::HINSTANCE previous, const char* commandLine,
              int showCommand);
  ~Application() override;

  // The application object being built or in use; nullptr before and after.
  static Application* Current();

  win::HINSTANCE Instance() const { return instance_; }
  win::HINSTANCE PreviousInstance() const { return previous_; }
  const std::string& CommandLine() const { return commandLine_; }
  int ShowCommand() const { return showCommand_; }

  Window* MainWindow() const;
  win::HWND MainWindowHandle() const;
  void SetMainWindow(Window* window);

  // Idle handlers run newest first, each once per idle pass.
  template <class T>
  void AddIdleHandler(T* object, void (T::*fn)()) {
    AddIdle(static_cast<EventHandler*>(object), static_cast<IdleFn>(fn));
  }
  template <class T>
  bool RemoveIdleHandler(T* object, void (T::*fn)()) {
    return RemoveIdle(static_cast<EventHandler*>(object), static_cast<IdleFn>(fn));
  }
  // True also while a message posted for later waits for its idle pass (PostWhenIdle).
  bool HasIdleHandlers() const;
  // One idle pass: the messages posted for later go into the queue, then every idle handler
  // present when the pass began runs, newest first (one removed meanwhile is skipped).
  void RunIdle();

  // Posts the message once the queue has been emptied: pending paints, timers and the idle
  // handlers run first. A message that posts itself again (drag scrolling) uses this, so it
  // cannot starve them.
  void PostWhenIdle(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);

  // Set around every modal run (nesting counts).
  bool ModalRunning() const { return modalDepth_ > 0; }
  int ModalDepth() const { return modalDepth_; }
  void EnterModal() { ++modalDepth_; }
  void LeaveModal() {
    if (modalDepth_ > 0) --modalDepth_;
  }

  // The WM_QUIT parameter of the loop that ended last, or the initial value (0).
  int ExitCode() const { return exitCode_; }
  void SetExitCode(int code) { exitCode_ = code; }

  // The accelerator table of the main window; the program carries none, so it stays null
  // (LoadAccelerators finds nothing) and nothing is translated.
  win::HACCEL Accelerators() const { return accelerators_; }
  void SetAccelerators(win::HACCEL table) { accelerators_ = table; }
  bool TranslateAccelerator(const win::MSG& msg);

  // The loop a modal run calls; nullptr restores the kit's plain loop.
  void SetModalLoop(ModalLoop* loop) { modalLoop_ = loop; }
  void RunModalLoop();
  // The kit's plain loop: until WM_QUIT, whose parameter becomes the exit code (and is returned).
  int Run();

  // Program-wide values the kit keeps: the MDI client window and the active dialog window.
  static win::HWND MdiClient();
  static void SetMdiClient(win::HWND client);
  static win::HWND ActiveDialog();
  static void SetActiveDialog(win::HWND dialog);

 private:
  struct IdleRecord {
    EventHandler* object;
    IdleFn fn;
    bool removed;
  };
  struct LaterMessage {
    win::HWND hwnd;
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
  };
  void AddIdle(EventHandler* object, IdleFn fn);
  // The dialog manager of the active dialog took the message.
  static bool TakenByDialog(win::MSG& msg);
  bool RemoveIdle(EventHandler* object, IdleFn fn);

  win::HINSTANCE instance_;
  win::HINSTANCE previous_;
  std::string commandLine_;
  int showCommand_;
  Window* mainWindow_ = nullptr;
  std::vector<IdleRecord> idle_;
  int idleRunning_ = 0;
  std::vector<LaterMessage> later_;
  int modalDepth_ = 0;
  int exitCode_ = 0;
  win::HACCEL accelerators_ = nullptr;
  ModalLoop* modalLoop_ = nullptr;
};

}  // namespace kit
