// Atoms, broadcasts and a DDE conversation between two processes of the test, and the
// refusal of a damaged frame or a socket of another user.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>

#include "platform/win/clipboard/GlobalMemory.h"
#include "platform/win/peer/Dde.h"
#include "platform/win/peer/GlobalAtoms.h"
#include "platform/win/peer/PeerLink.h"
#include "platform/win/peer/PrivateFolder.h"
#include "tests/platform/win/WindowFixture.h"
#include "tests/support/ScratchDirectory.h"

using namespace win;

namespace {

class PeerTest : public wintest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ::setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
    ASSERT_FALSE(peer::PrivateFolder().empty());
  }

  // Runs body in a forked process (its result is the exit status); returns once the child
  // reported ready (by calling the function it is given).
  pid_t Start(const std::function<int(const std::function<void()>&)>& body) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      int status = body([&] { (void)!::write(ready[1], "r", 1); });
      ::_exit(status);
    }
    ::close(ready[1]);
    char c = 0;
    EXPECT_EQ(::read(ready[0], &c, 1), 1) << "the child never got ready";
    ::close(ready[0]);
    return pid;
  }

  static int ExitStatus(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Takes messages and peer frames until done() or the time is up.
  static bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      peer::WaitForPeers(20);
      Pump();
    }
    return true;
  }

  ScratchDirectory runtime_;
};

TEST_F(PeerTest, AtomReferencesBelongToLiveProcesses) {
  pid_t holder = Start([](auto ready) {
    GlobalAddAtomA("VexaIsActive");
    ready();
    ::pause();
    return 0;
  });
  ATOM atom = GlobalFindAtomA("vexaisactive");
  ASSERT_NE(atom, 0);
  char name[64];
  EXPECT_EQ(GlobalGetAtomNameA(atom, name, sizeof name), 12u);
  EXPECT_STREQ(name, "VexaIsActive");
  EXPECT_EQ(GlobalAddAtomA("VEXAISACTIVE"), atom);  // one atom per name, any case
  EXPECT_EQ(GlobalDeleteAtom(atom), 0);             // ours goes first
  EXPECT_EQ(GlobalFindAtomA("VexaIsActive"), atom);

  ::kill(holder, SIGKILL);
  ExitStatus(holder);
  EXPECT_EQ(GlobalFindAtomA("VexaIsActive"), 0);
  EXPECT_EQ(GlobalDeleteAtom(atom), atom);

  // The count is the atom's: a deletion here drops a reference another process added.
  pid_t other = Start([](auto ready) {
    GlobalAddAtomA("Vexa32");
    ready();
    ::pause();
    return 0;
  });
  ATOM shared = GlobalFindAtomA("Vexa32");
  EXPECT_EQ(GlobalDeleteAtom(shared), 0);
  EXPECT_EQ(GlobalFindAtomA("Vexa32"), 0);
  ::kill(other, SIGKILL);
  ExitStatus(other);
  EXPECT_EQ(GlobalAddAtomA(""), 0);
  EXPECT_EQ(GlobalAddAtomA(std::string(256, 'a').c_str()), 0);
}

TEST_F(PeerTest, BroadcastReachesProcessesThatRegisteredTheMessage) {
  auto listener = [](const char* name) {
    return [name](auto ready) {
      UINT id = RegisterWindowMessageA(name);
      HWND top = Top();
      ready();
      bool got = PumpUntil([&] { return !Of(top, id).empty(); }, 1500);
      return got ? static_cast<int>(Of(top, id)[0].wParam) : 0;
    };
  };
  pid_t registered = Start(listener("VexaFileOpen"));
  pid_t unregistered = Start(listener("VexaSomethingElse"));
  UINT id = RegisterWindowMessageA("VexaFileOpen");
  HWND here = Top();
  EXPECT_TRUE(PostMessageA(HWND_BROADCAST, id, 42, 0));
  EXPECT_EQ(ExitStatus(registered), 42);
  EXPECT_EQ(ExitStatus(unregistered), 0);
  Pump();
  EXPECT_EQ(Of(here, id).size(), 1u);
}

TEST_F(PeerTest, DdeConversationInitiateExecuteAcknowledgeTerminate) {
  pid_t server = Start([](auto ready) {
    ATOM app = GlobalAddAtomA("Vexa32");
    ATOM topic = GlobalAddAtomA("system");
    std::string command;
    bool ended = false;
    handler = [&](HWND self, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
      auto client = HandleFromValue<HWND>(wParam);
      if (message == WM_DDE_INITIATE && LOWORD(lParam) == app && HIWORD(lParam) == topic)
        SendMessageA(client, WM_DDE_ACK, HandleValue(self), MAKELPARAM(app, topic));
      if (message == WM_DDE_EXECUTE) {
        HGLOBAL block = HandleFromValue<HGLOBAL>(HIWORD(lParam));
        command = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
        PostMessageA(client, WM_DDE_ACK, HandleValue(self), MAKELPARAM(DDE_FACK, HIWORD(lParam)));
      }
      if (message == WM_DDE_TERMINATE) {
        PostMessageA(client, WM_DDE_TERMINATE, HandleValue(self), lParam);
        ended = true;
      }
      return false;
    };
    Top();
    ready();
    PumpUntil([&] { return ended; });
    return command == "[open(\"a.c\")]" ? 0 : 1;
  });

  HWND client = Top(0);
  ATOM app = GlobalAddAtomA("Vexa32");
  ATOM topic = GlobalAddAtomA("system");
  ATOM other = GlobalAddAtomA("PROGMAN");
  SendMessageA(HWND_BROADCAST, WM_DDE_INITIATE, HandleValue(client), MAKELPARAM(other, topic));
  EXPECT_TRUE(Of(client, WM_DDE_ACK).empty());  // another application: no answer
  SendMessageA(HWND_BROADCAST, WM_DDE_INITIATE, HandleValue(client), MAKELPARAM(app, topic));
  auto acks = Of(client, WM_DDE_ACK);
  ASSERT_EQ(acks.size(), 1u);  // answered during the send
  EXPECT_EQ(LOWORD(acks[0].lParam), app);
  EXPECT_EQ(HIWORD(acks[0].lParam), topic);
  auto serverWindow = HandleFromValue<HWND>(acks[0].wParam);

  const char text[] = "[open(\"a.c\")]";
  HGLOBAL command = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof text);
  std::memcpy(GlobalLock(command), text, sizeof text);
  GlobalUnlock(command);
  ASSERT_TRUE(PostMessageA(serverWindow, WM_DDE_EXECUTE, HandleValue(client),
                           MAKELPARAM(0, static_cast<WORD>(HandleValue(command)))));
  ASSERT_TRUE(PumpUntil([&] { return Of(client, WM_DDE_ACK).size() == 2; }));
  LPARAM ack = Of(client, WM_DDE_ACK)[1].lParam;
  EXPECT_TRUE(LOWORD(ack) & DDE_FACK);
  EXPECT_EQ(HIWORD(ack), HandleValue(command));  // our own block, named back
  GlobalFree(command);

  ASSERT_TRUE(PostMessageA(serverWindow, WM_DDE_TERMINATE, HandleValue(client), 0));
  ASSERT_TRUE(PumpUntil([&] { return !Of(client, WM_DDE_TERMINATE).empty(); }));
  EXPECT_EQ(ExitStatus(server), 0);
}

// A frame as the peer link writes it: magic, kind, reserved, target, message, wParam, lParam,
// data length.
std::string FrameBytes(DWORD magic, WORD kind, DWORD target, DWORD message, DWORD length) {
  std::string out;
  auto put = [&](std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  };
  put(magic, 4);
  put(kind, 2);
  put(0, 2);
  put(target, 4);
  put(message, 4);
  put(7, 8);
  put(0, 8);
  put(length, 4);
  return out;
}

TEST_F(PeerTest, DamagedOrOversizedFramesAreDropped) {
  UINT id = RegisterWindowMessageA("VexaFileReload");
  HWND top = Top();
  std::string socket = peer::PrivateFolder() + "/peer-" + std::to_string(::getpid()) + ".sock";
  auto deliver = [&](const std::string& bytes) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::shutdown(fd, SHUT_WR);
    testing::internal::CaptureStderr();
    peer::ServiceIncoming();
    std::string log = testing::internal::GetCapturedStderr();
    ::close(fd);
    Pump();
    return log;
  };
  const struct {
    const char* what;
    std::string bytes;
  } damaged[] = {
      {"wrong magic", FrameBytes(0x12345678, 1, 0xFFFF, id, 0)},
      {"unknown kind", FrameBytes(0x4D505856, 9, 0xFFFF, id, 0)},
      {"oversized", FrameBytes(0x4D505856, 1, 0xFFFF, id, 1u << 20)},
      {"cut short", FrameBytes(0x4D505856, 1, 0xFFFF, id, 0).substr(0, 20)},
      {"data missing", FrameBytes(0x4D505856, 1, 0xFFFF, id, 10)},
      {"a message with a pointer", FrameBytes(0x4D505856, 1, 0xFFFF, WM_SETTEXT, 0)},
  };
  for (const auto& c : damaged) {
    EXPECT_NE(deliver(c.bytes).find("malformed"), std::string::npos) << c.what;
    EXPECT_TRUE(Of(top, id).empty()) << c.what;
    EXPECT_TRUE(Of(top, WM_SETTEXT).empty()) << c.what;
  }
  deliver(FrameBytes(0x4D505856, 1, 0xFFFF, id, 0));
  ASSERT_EQ(Of(top, id).size(), 1u);  // the same frame, sound, arrives
  EXPECT_EQ(Of(top, id)[0].wParam, 7u);
}

TEST_F(PeerTest, SocketOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to become another user";
  std::string folder = peer::PrivateFolder();
  pid_t stranger = Start([&](auto ready) {
    std::string path = folder + "/peer-" + std::to_string(::getpid()) + ".sock";
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return 2;
    if (::setresuid(65534, 65534, 65534) != 0) return 3;
    ::listen(fd, 4);  // the socket's credentials are the listener's: nobody's
    ready();
    int conn = ::accept(fd, nullptr, nullptr);
    char buffer[64];
    ssize_t got = ::read(conn, buffer, sizeof buffer);
    return got > 0 ? 1 : 0;
  });
  UINT id = RegisterWindowMessageA("VexaFileOpen");
  testing::internal::CaptureStderr();
  PostMessageA(HWND_BROADCAST, id, 1, 0);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("another user"), std::string::npos);
  EXPECT_EQ(ExitStatus(stranger), 0);  // it was sent nothing
}

}  // namespace
