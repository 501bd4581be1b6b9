// The DDE server: the file associations and the desktop entry written at start, the execute
// commands, and a second process opening files in this one through a DDE conversation.
#include "editor/shell/dde/DdeServer.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "editor/document/helpers/RegistryAccess.h"
#include "editor/shell/dde/DesktopEntry.h"
#include "platform/kit/Mdi.h"
#include "platform/win/clipboard/GlobalMemory.h"
#include "platform/win/module/Module.h"
#include "platform/win/peer/Dde.h"
#include "platform/win/peer/GlobalAtoms.h"
#include "platform/win/peer/PeerLink.h"
#include "tests/editor/commands/ContextFakes.h"
#include "tests/platform/win/WindowFixture.h"
#include "tests/support/ScratchDirectory.h"

namespace fs = std::filesystem;

namespace {

// The frame's stand-in: an open succeeds unless the name holds "missing".
class OpeningFrame : public FakeFrame {
 public:
  // The call is recorded before the name is judged, so a failed open still appears in the list of
  // opened names.
  int OpenDocument(const char* name, int line, int flags) override {
    FakeFrame::OpenDocument(name, line, flags);
    return std::strstr(name, "missing") ? 0 : 1;
  }
};

// Windows of the test's own and the peer link, pumped together.
class DdePeers : public wintest::WindowFixture {
 protected:
  // Takes messages and peer frames until done() or the time is up.
  static bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    // The condition is tested before the clock, so one that already holds returns true without
    // pumping. Each round lets the peer link work first and then dispatches what arrived to this
    // process's windows.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      win::peer::WaitForPeers(20);
      Pump();
    }
    return true;
  }
};

// Runs a server on a real frame window, with the runtime, configuration and data folders
// redirected to scratch directories so that the user's own associations are untouched. A child
// process started by a test inherits the same variables.
class DdeServerTest : public DdePeers {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      // An unset variable is remembered as an empty string, which TearDown takes as the sign to
      // unset it again.
      const char* old = std::getenv(name);
      saved_[name] = old ? old : "";
    }
    ::setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home_.Path() + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home_.Path() + "/data").c_str(), 1);
    // Created only after the variables are set, so that whatever is written under those folders
    // lands in the scratch directories.
    frameWindow_ = std::make_unique<kit::MdiFrame>("Vexa", nullptr);
    frame_.window = frameWindow_->Handle();
    server_ = std::make_unique<DdeServer>(*frameWindow_, frame_);
  }
  void TearDown() override {
    // The server was given references to the frame window and the fake frame, so it must go before
    // the window does.
    server_.reset();
    frameWindow_.reset();
    for (auto& [name, value] : saved_) {
      if (value.empty())
        ::unsetenv(name.c_str());
      else
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    WindowFixture::TearDown();
  }

  // Reads the unnamed default value of a key. The buffer starts empty, so a query that writes
  // nothing yields an empty string.
  static std::string Value(const char* key) {
    char value[600] = "";
    RegistryQueryValue(key, "", value, sizeof value);
    return value;
  }

  ScratchDirectory runtime_;
  ScratchDirectory home_;
  std::map<std::string, std::string> saved_;
  std::unique_ptr<kit::MdiFrame> frameWindow_;
  OpeningFrame frame_;
  std::unique_ptr<DdeServer> server_;
};

TEST_F(DdeServerTest, AssociationsLeaveBoundExtensionsAlone) {
  // The extension is bound to another program before registration. Registration must still report
  // success, leave this binding as it is and take the other three extensions.
  ASSERT_TRUE(RegistrySetValue(".c", "", "OtherEditor"));
  EXPECT_EQ(server_->RegisterFileAssociations(), 1);
  char program[4096] = "";
  // The running program is the test binary itself, so the expected command lines are built from
  // its path instead of a fixed name.
  win::GetModuleFileName(nullptr, program, sizeof program);
  EXPECT_EQ(Value("VexaEditor"), "Calvoren Vexa");
  EXPECT_EQ(Value("VexaEditor\\shell\\open\\ddeexec"), "[open(\"%1\")]");
  EXPECT_EQ(Value("VexaEditor\\shell\\open\\command"), std::string(program) + " %1");
  EXPECT_EQ(Value(".c"), "OtherEditor");
  for (const char* extension : {".cpp", ".hpp", ".h"}) EXPECT_EQ(Value(extension), "VexaEditor");

  // The desktop entry: the install step's entry, but for this program wherever it is.
  std::ifstream written(home_.Path() + "/data/applications/vexa32.desktop");
  std::stringstream text;
  text << written.rdbuf();
  std::ifstream installed(std::string(VEXA_TEST_DATA) + "/../../../resources/vexa32.desktop");
  // The expected text is the installed entry line by line, with only the Exec line replaced by the
  // quoted program path. The newline is added back because getline strips it.
  std::string line;
  std::string expected;
  while (std::getline(installed, line))
    expected +=
        (line.rfind("Exec=", 0) == 0 ? "Exec=\"" + std::string(program) + "\" %F" : line) + "\n";
  EXPECT_EQ(text.str(), expected);
  EXPECT_NE(text.str().find("MimeType=text/x-csrc;text/x-chdr;text/x-c++src;text/x-c++hdr;"),
            std::string::npos);
  // A program in an odd place still makes an entry the desktop accepts.
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
    // This part runs only where the validator is installed. The path has blanks, quotes, a dollar
    // sign and a percent sign, which all need care in an Exec line.
    const std::string odd = home_.Path() + "/odd/vexa32.desktop";
    fs::create_directories(home_.Path() + "/odd");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the validator reads it.
    std::ofstream(odd) << DesktopEntryText("/opt/my \"odd\" $dir/50%/vexa32");
    EXPECT_EQ(std::system(("desktop-file-validate '" + odd + "'").c_str()), 0);
    EXPECT_EQ(std::system(
                  ("desktop-file-validate '" + home_.Path() + "/data/applications/vexa32.desktop'")
                      .c_str()),
              0);
  }
  // An equal offset shows that the program path changes nothing ahead of the Exec line.
  EXPECT_EQ(DesktopEntryText("/opt/my \"odd\" $dir/vexa32").find("Exec="),
            DesktopEntryText("/x").find("Exec="));
  // In the file a quote or dollar sign carries two backslashes: one from the quoting of the
  // argument, doubled by the escaping of string values. The percent sign is doubled because a
  // single one starts a field code such as %F.
  EXPECT_NE(DesktopEntryText("/opt/my \"odd\" $dir/50%/vexa32")
                .find("Exec=\"/opt/my \\\\\"odd\\\\\" \\\\$dir/50%%/vexa32\" %F\n"),
            std::string::npos);
}

TEST_F(DdeServerTest, ExecuteCommands) {
  // Each case gives the result, the status texts and the names tried. Command words are
  // case-sensitive, and a missing closing quote is reported with the text after the opening one. A
  // failed open shows no text at this level; that message appears only when the command comes
  // through a conversation.
  struct Case {
    const char* command;
    int result;
    std::vector<std::string> shown;
    std::vector<std::string> opened;
  } cases[] = {
      {"[open(\"/src/a.c\")]", 1, {}, {"/src/a.c"}},
      {"[open(\"/src/missing.c\")]", 0, {}, {"/src/missing.c"}},
      {"[print(\"a.c\")]", 0, {"Warning: Unknown DDE command: [print(\"a.c\")]\n"}, {}},
      {"[OPEN(\"a.c\")]", 0, {"Warning: Unknown DDE command: [OPEN(\"a.c\")]\n"}, {}},
      {"[open(\"a.c)]", 0, {"Error: Bad DDE command: a.c)]\n"}, {}},
  };
  for (const Case& c : cases) {
    // Both records grow with every command, so they are emptied to keep each case independent.
    frame_.statusBar.shown.clear();
    frame_.opened.clear();
    EXPECT_EQ(server_->ExecuteCommand(c.command), c.result) << c.command;
    EXPECT_EQ(frame_.statusBar.shown, c.shown) << c.command;
    std::vector<std::string> opened;
    for (const auto& o : frame_.opened) opened.push_back(o.name);
    EXPECT_EQ(opened, c.opened) << c.command;
  }
}

// The desktop's side, run as a process of its own by the test below: initiate, open a file,
// an open that fails, a stranger's execute, terminate.
class DdeClientProcess : public DdePeers {};

TEST_F(DdeClientProcess, TalksToTheRunningEditor) {
  using namespace win;
  // In an ordinary run there is no server to talk to, so the test skips itself unless the parent
  // test has set the variable.
  if (!std::getenv("VEXA_DDE_CLIENT")) GTEST_SKIP() << "run by SecondProcessOpensFilesThroughDde";
  HWND self = Top(0);
  // This window never sends an initiate, so the server has no conversation with it.
  HWND stranger = Top(0);
  ATOM app = GlobalAddAtomA("vexa32");  // atoms compare without regard to case
  ATOM topic = GlobalAddAtomA("System");
  ATOM other = GlobalAddAtomA("PROGMAN");
  SendMessageA(HWND_BROADCAST, WM_DDE_INITIATE, HandleValue(self), MAKELPARAM(other, topic));
  EXPECT_TRUE(Of(self, WM_DDE_ACK).empty());  // another application: no answer
  SendMessageA(HWND_BROADCAST, WM_DDE_INITIATE, HandleValue(self), MAKELPARAM(app, topic));
  // No pumping is needed: the initiate is sent, not posted, so any answer has arrived when the
  // call returns. The answer's wParam is the server window used from here on.
  auto acks = Of(self, WM_DDE_ACK);
  ASSERT_EQ(acks.size(), 1u);
  auto server = HandleFromValue<HWND>(acks[0].wParam);
  // The acknowledgement of an execute: 1 positive, 0 negative, -1 none or a wrong block.
  auto execute = [&](HWND from, const std::string& text) -> int {
    // The extra byte holds the terminating zero.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    // Acknowledgements pile up in the window's record, so the wait is for one more than before,
    // not for the first.
    const std::size_t before = Of(from, WM_DDE_ACK).size();
    // The block's handle travels in the high word of lParam, so it has to fit in 16 bits. The
    // acknowledgement brings it back in the same place, which ties the answer to this command.
    PostMessageA(server, WM_DDE_EXECUTE, HandleValue(from),
                 MAKELPARAM(0, static_cast<WORD>(HandleValue(block))));
    if (!PumpUntil([&] { return Of(from, WM_DDE_ACK).size() > before; })) return -1;
    const LPARAM ack = Of(from, WM_DDE_ACK).back().lParam;
    const bool sameBlock = HIWORD(ack) == HandleValue(block);
    // After the acknowledgement the block belongs to the sender again, which frees it whether the
    // answer was positive or negative.
    GlobalFree(block);
    if (!sameBlock) return -1;
    return (LOWORD(ack) & DDE_FACK) ? 1 : 0;
  };
  EXPECT_EQ(execute(self, "[open(\"/src/main.c\")]"), 1);
  EXPECT_EQ(execute(self, "[open(\"/src/missing.c\")]"), 0);
  EXPECT_EQ(execute(stranger, "[open(\"/src/other.c\")]"), 0);  // no conversation
  // A terminate is answered with a terminate, and waiting for it shows that the server closed its
  // side too.
  PostMessageA(server, WM_DDE_TERMINATE, HandleValue(self), 0);
  EXPECT_TRUE(PumpUntil([&] { return !Of(self, WM_DDE_TERMINATE).empty(); }));
}

TEST_F(DdeServerTest, SecondProcessOpensFilesThroughDde) {
  // The child replaces itself with a new run of this test binary, so it shares no window state
  // with the parent. If exec fails, _exit leaves with 127 without running the parent's cleanup,
  // and the exit status check below fails.
  const pid_t client = ::fork();
  if (client == 0) {
    ::setenv("VEXA_DDE_CLIENT", "1", 1);
    ::execl("/proc/self/exe", "editor_shell_test", "--gtest_filter=DdeClientProcess.*",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  // The child is polled without blocking because this process is the server: a blocking wait would
  // leave its commands unanswered.
  const bool ended =
      PumpUntil([&] { return ::waitpid(client, &status, WNOHANG) == client; }, 20000);
  ASSERT_TRUE(ended);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::vector<std::string> opened;
  for (const auto& o : frame_.opened) opened.push_back(o.name);
  // The missing file is listed because the open was tried. The stranger's file is absent because
  // its command was refused before any open.
  EXPECT_EQ(opened, (std::vector<std::string>{"/src/main.c", "/src/missing.c"}));
  // Both failures show the same text, whether the open failed or the sender had no conversation.
  EXPECT_EQ(frame_.statusBar.shown,
            (std::vector<std::string>{
                "Error: Failed to execute DDE command '[open(\"/src/missing.c\")]'\n",
                "Error: Failed to execute DDE command '[open(\"/src/other.c\")]'\n"}));
}

}  // namespace
