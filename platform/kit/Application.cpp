/*
 * Runs the program's message loop and, while the queue is empty, its idle work. Run peeks before
 * it waits: with idle work pending and no message it makes an idle pass, otherwise it blocks for a
 * message and offers it to the accelerators, the MDI client and the active dialog before the
 * normal dispatch. Idle records are only marked removed during a pass and erased when the
 * outermost one ends. The current application, MDI client and active dialog are file-wide
 * variables behind static accessors.
 */
#include "platform/kit/Application.h"

#include <algorithm>

#include "platform/kit/Window.h"
#include "platform/win/Gui.h"

namespace kit {

namespace {
Application* g_current = nullptr;
win::HWND g_mdiClient = nullptr;
win::HWND g_activeDialog = nullptr;
}  // namespace

Application::Application(win::HINSTANCE instance, win::HINSTANCE previous, const char* commandLine,
                         int showCommand)
    : instance_(instance),
      previous_(previous),
      commandLine_(commandLine ? commandLine : ""),
      showCommand_(showCommand) {
  g_current = this;
}

Application::~Application() {
  // A later application may have taken the place, and its pointer must stay.
  if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }

Window* Application::MainWindow() const { return mainWindow_; }

win::HWND Application::MainWindowHandle() const {
  return mainWindow_ ? mainWindow_->Handle() : nullptr;
}

void Application::SetMainWindow(Window* window) { mainWindow_ = window; }

void Application::AddIdle(EventHandler* object, IdleFn fn) {
  if (object && fn) idle_.push_back(IdleRecord{object, fn, false});
}

bool Application::RemoveIdle(EventHandler* object, IdleFn fn) {
  for (auto& r : idle_) {
    if (!r.removed && r.object == object && r.fn == fn) {
      r.removed = true;
      // Erasing during a pass would shift the records under RunIdle's index, so then the mark
      // alone has to do.
      if (idleRunning_ == 0)
        idle_.erase(std::remove_if(idle_.begin(), idle_.end(), [](auto& i) { return i.removed; }),
                    idle_.end());
      return true;
    }
  }
  return false;
}

bool Application::HasIdleHandlers() const {
  return !later_.empty() ||
         std::any_of(idle_.begin(), idle_.end(), [](auto& r) { return !r.removed; });
}

void Application::PostWhenIdle(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                               win::LPARAM lParam) {
  later_.push_back(LaterMessage{hwnd, message, wParam, lParam});
}

void Application::RunIdle() {
  std::vector<LaterMessage> later;
  // The list is swapped out first, so a message that a handler posts for later waits for the next
  // pass.
  later.swap(later_);
  for (auto& m : later) win::PostMessageA(m.hwnd, m.message, m.wParam, m.lParam);
  ++idleRunning_;
  // Records are appended, so the ones present now are the first count; newest first.
  for (std::size_t i = idle_.size(); i-- > 0;) {
    if (i >= idle_.size() || idle_[i].removed) continue;
    // A copy, because the handler may add a record and so move the vector's storage.
    IdleRecord r = idle_[i];
    (r.object->*r.fn)();
  }
  if (--idleRunning_ == 0)
    idle_.erase(std::remove_if(idle_.begin(), idle_.end(), [](auto& i) { return i.removed; }),
                idle_.end());
}

bool Application::TakenByDialog(win::MSG& msg) {
  win::HWND dialog = ActiveDialog();
  return dialog && win::IsWindow(dialog) && win::IsDialogMessageA(dialog, &msg);
}

bool Application::TranslateAccelerator(const win::MSG& msg) {
  if (!accelerators_ || !mainWindow_ || !mainWindow_->Handle()) return false;
  win::MSG copy = msg;
  return win::TranslateAcceleratorA(mainWindow_->Handle(), accelerators_, &copy) != 0;
}

int Application::Run() {
  win::MSG msg;
  for (;;) {
    // Without idle work the peek is skipped, and GetMessageA puts the thread to sleep until a
    // message comes.
    if (HasIdleHandlers()) {
      if (!win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE)) {
        RunIdle();
        continue;
      }
    }
    if (!win::GetMessageA(&msg, nullptr, 0, 0)) break;
    if (!ActiveDialog() && TranslateAccelerator(msg)) continue;
    if (!ModalRunning() && MdiClient() && win::TranslateMDISysAccel(MdiClient(), &msg)) continue;
    if (TakenByDialog(msg)) continue;
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
  // GetMessageA answered 0, so msg holds the WM_QUIT.
  exitCode_ = static_cast<int>(msg.wParam);
  return exitCode_;
}

void Application::RunModalLoop() {
  if (modalLoop_) {
    modalLoop_->RunLoop(*this);
  } else {
    Run();
  }
}

win::HWND Application::MdiClient() { return g_mdiClient; }
void Application::SetMdiClient(win::HWND client) { g_mdiClient = client; }
win::HWND Application::ActiveDialog() { return g_activeDialog; }
void Application::SetActiveDialog(win::HWND dialog) { g_activeDialog = dialog; }

}  // namespace kit
