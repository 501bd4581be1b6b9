#include "editor/vexa32/VexaEntry.h"

#include <cstdio>
#include <memory>
#include <new>

#include "editor/commands/loop/MessageLoop.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/RegistryAccess.h"
#include "editor/shell/frame/CommandLine.h"
#include "editor/shell/frame/MainFrame.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/peer/GlobalAtoms.h"
#include "resources/ProgramResources.h"

namespace {

constexpr const char* kActiveAtom = "VexaIsActive";
constexpr const char* kFileOpenMessage = "VexaFileOpen";
constexpr int kUnexpectedError = 4131;
constexpr int kFurtherAtomDeletions = 12;

win::UINT fileOpenMessage = 0;
std::new_handler previousHandler = nullptr;

// The command core's loop reads the application object through this.
class KitLoopApplication : public LoopApplication {
 public:
  explicit KitLoopApplication(kit::Application& app) : app_(app) {}
  bool HasIdleHandlers() const override { return app_.HasIdleHandlers(); }
  void RunIdle() override { app_.RunIdle(); }
  win::HWND MainWindow() const override { return app_.MainWindowHandle(); }
  win::HACCEL Accelerators() const override { return app_.Accelerators(); }
  bool IsModalRunning() const override { return app_.ModalRunning(); }
  win::HWND MdiClient() const override { return app_.MdiClient(); }
  win::HWND ActiveDialog() const override { return app_.ActiveDialog(); }
  void SetExitCode(int code) override { app_.SetExitCode(code); }

 private:
  kit::Application& app_;
};

// Every modal run of the kit takes the same loop, so keys inside dialogs go the same road.
class BridgeModalLoop : public kit::ModalLoop {
 public:
  void RunLoop(kit::Application&) override { ModalLoopBridge(); }
};

void OutOfMemoryHandler() {
  MainFrame* frame = MainFrame::Instance();
  win::MessageBox(frame ? frame->Handle() : nullptr,
                  "The system has run out of memory, please exit the system!", "No Memory", 0);
  std::set_new_handler(previousHandler);
  if (previousHandler) previousHandler();
}

void UnexpectedError(const char* line) {
  win::MessageBeep(16);
  ShowMessageBox(TheMessageText().Format(kUnexpectedError, "VEXA", line), "Vexa Error", 0);
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string text;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (i > 1) text += ' ';
    text += arguments[i];
  }
  return text;
}

bool IsOption(const std::string& argument, char letter) {
  return argument.size() >= 2 && (argument[0] == '-' || argument[0] == '/') &&
         (argument[1] == letter || argument[1] == letter - 'a' + 'A');
}

void RunApplication(kit::Application& app, const std::vector<std::string>& arguments) {
  fileOpenMessage = win::RegisterWindowMessageA(kFileOpenMessage);
  const std::string commandLine = app.CommandLine();
  if (win::GlobalFindAtomA(kActiveAtom) != 0) {
    int line = 0;
    if (std::optional<std::string> name = ParseHandOverArgs(commandLine, arguments, &line)) {
      HandOverFile(*name, line);
      return;
    }
  }
  previousHandler = std::set_new_handler(OutOfMemoryHandler);
  const win::ATOM atom = win::GlobalAddAtomA(kActiveAtom);
  {
    auto frame = std::make_unique<MainFrame>("Vexa", app.ShowCommand(), arguments);
    KitLoopApplication loop(app);
    RunMessageLoop(loop);
    win::GlobalDeleteAtom(atom);
    for (int i = 0; i < kFurtherAtomDeletions; ++i) {
      const win::ATOM found = win::GlobalFindAtomA(kActiveAtom);
      if (found == 0) break;
      win::GlobalDeleteAtom(found);
    }
  }
  std::set_new_handler(previousHandler);
}

}  // namespace

std::optional<std::string> ParseHandOverArgs(const std::string& commandLine,
                                             const std::vector<std::string>& arguments, int* line) {
  *line = 0;
  if (commandLine.find_first_of("*?") != std::string::npos) return std::nullopt;
  if (arguments.size() == 2) {
    if (IsOption(arguments[1], 's')) return std::string();
    return arguments[1];
  }
  if (arguments.size() == 3 && IsOption(arguments[1], 'l')) {
    if (ParseLineOption(arguments[1].c_str(), line)) return arguments[2];
    return std::nullopt;
  }
  return std::nullopt;
}

bool HandOverFile(const std::string& name, int line) {
  if (fileOpenMessage == 0) return false;
  std::string full;
  if (!name.empty()) {
    full = QualifiedName(name);
    if (full.empty()) {
      UnexpectedError("139");
      return false;
    }
  }
  if (!RegistrySetValue("Load", "FileName", full.c_str())) {
    UnexpectedError("129");
    return false;
  }
  char lineText[16];
  std::snprintf(lineText, sizeof lineText, "%d", line);
  if (!RegistrySetValue("Load", "FileLine", lineText)) return false;
  return win::PostMessageA(win::HWND_BROADCAST, fileOpenMessage, 0, 0) != 0;
}

int RunVexa(int argc, char** argv) {
  std::string error;
  if (!resources::InstallProgramResources("vexa32", error)) {
    std::fprintf(stderr, "vexa32: %s\n", error.c_str());
    return 1;
  }
  std::vector<std::string> arguments(argv, argv + argc);
  const std::string commandLine = JoinArguments(arguments);
  kit::Application app(nullptr, nullptr, commandLine.c_str(), win::SW_SHOWNORMAL);
  KitLoopApplication loop(app);
  SetProgramApplication(&loop);
  BridgeModalLoop modal;
  app.SetModalLoop(&modal);
  RunApplication(app, arguments);
  app.SetModalLoop(nullptr);
  SetProgramApplication(nullptr);
  return app.ExitCode();
}
