#include "platform/win/peer/PeerLink.h"

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/win/clipboard/GlobalMemory.h"
#include "platform/win/debug/DebugOutput.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/peer/Dde.h"
#include "platform/win/peer/PrivateFolder.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/WindowObject.h"

namespace win::peer {

namespace {

constexpr DWORD kMagic = 0x4D505856;  // "VXPM"
constexpr std::size_t kHeaderSize = 36;
constexpr int kFrameWaitMs = 1000;  // a peer that connects must deliver its frame in time
constexpr int kReplyWaitMs = 5000;  // a peer that hangs does not hang us for longer
constexpr std::uintptr_t kBroadcastTarget = 0xFFFF;
constexpr std::uintptr_t kFirstProxy = 0x40000000;

enum FrameKind : WORD { kPost = 1, kSend = 2, kReply = 3 };

// Header, little-endian, field by field: magic, kind, reserved, target window, message,
// wParam (64), lParam (64), data length; then the data (a DDE command's memory block).
struct Frame {
  WORD kind = 0;
  DWORD target = 0;
  DWORD message = 0;
  std::uint64_t wParam = 0;
  std::uint64_t lParam = 0;
  std::vector<BYTE> data;
};

void Put(std::vector<BYTE>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

std::uint64_t Get(const BYTE* in, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return value;
}

std::vector<BYTE> Encode(const Frame& f) {
  std::vector<BYTE> out;
  Put(out, kMagic, 4);
  Put(out, f.kind, 2);
  Put(out, 0, 2);
  Put(out, f.target, 4);
  Put(out, f.message, 4);
  Put(out, f.wParam, 8);
  Put(out, f.lParam, 8);
  Put(out, f.data.size(), 4);
  out.insert(out.end(), f.data.begin(), f.data.end());
  return out;
}

struct Proxy {
  int pid = 0;
  std::uintptr_t remote = 0;
};

// A memory block made here from a peer's DDE command: the peer's handle, to answer with.
struct Imported {
  int pid = 0;
  WORD remote = 0;
};

struct Link {
  int ownerPid = 0;  // the process that opened the listener (not a forked child)
  int listener = -1;
  std::string folder;
  std::string path;
  std::vector<Proxy> proxies;
  std::map<WORD, Imported> imported;

  ~Link() {
    if (listener >= 0 && ownerPid == ::getpid()) {
      ::close(listener);
      ::unlink(path.c_str());
    }
  }
};

Link& TheLink() {
  static Link link;
  if (link.ownerPid != 0 && link.ownerPid != ::getpid()) {
    // A forked child: the listener is the parent's; start afresh.
    if (link.listener >= 0) ::close(link.listener);
    link.listener = -1;
    link.ownerPid = 0;
    link.proxies.clear();
    link.imported.clear();
  }
  return link;
}

void Log(const std::string& text) { OutputDebugString(("vexa: " + text + "\n").c_str()); }

std::string SocketPath(const std::string& folder, int pid) {
  return folder + "/peer-" + std::to_string(pid) + ".sock";
}

bool SameUser(int fd, int* pid) {
  ucred cred{};
  socklen_t size = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) return false;
  if (pid) *pid = cred.pid;
  return cred.uid == ::geteuid();
}

int Remaining(std::chrono::steady_clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool ReadExactly(int fd, BYTE* out, std::size_t size,
                 std::chrono::steady_clock::time_point deadline) {
  std::size_t done = 0;
  while (done < size) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, Remaining(deadline)) <= 0) return false;
    ssize_t got = ::recv(fd, out + done, size - done, 0);
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteAll(int fd, const std::vector<BYTE>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// One frame, checked before anything of it is used.
bool ReadFrame(int fd, Frame& f, int waitMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  BYTE head[kHeaderSize];
  if (!ReadExactly(fd, head, sizeof head, deadline)) return false;
  if (Get(head, 4) != kMagic) return false;
  f.kind = static_cast<WORD>(Get(head + 4, 2));
  if (f.kind != kPost && f.kind != kSend && f.kind != kReply) return false;
  f.target = static_cast<DWORD>(Get(head + 8, 4));
  f.message = static_cast<DWORD>(Get(head + 12, 4));
  f.wParam = Get(head + 16, 8);
  f.lParam = Get(head + 24, 8);
  std::uint64_t length = Get(head + 32, 4);
  if (length > kMaxFrameData) return false;
  f.data.resize(static_cast<std::size_t>(length));
  return length == 0 || ReadExactly(fd, f.data.data(), f.data.size(), deadline);
}

HWND ProxyFor(int pid, std::uintptr_t remote) {
  Link& link = TheLink();
  for (std::size_t i = 0; i < link.proxies.size(); ++i)
    if (link.proxies[i].pid == pid && link.proxies[i].remote == remote)
      return HandleFromValue<HWND>(kFirstProxy + i);
  link.proxies.push_back({pid, remote});
  return HandleFromValue<HWND>(kFirstProxy + link.proxies.size() - 1);
}

const Proxy* FindProxy(HWND hwnd) {
  std::uintptr_t value = HandleValue(hwnd);
  Link& link = TheLink();
  if (value < kFirstProxy || value - kFirstProxy >= link.proxies.size()) return nullptr;
  return &link.proxies[value - kFirstProxy];
}

bool IsDde(UINT message) { return message >= WM_DDE_FIRST && message <= WM_DDE_LAST; }

// What leaves for process pid: a DDE command carries its text; an acknowledgement of a
// command that came from that peer names the peer's own block (ours is freed).
Frame Outgoing(int pid, WORD kind, std::uintptr_t target, UINT message, WPARAM wParam,
               LPARAM lParam) {
  Frame f{kind,   static_cast<DWORD>(target),         message,
          wParam, static_cast<std::uint64_t>(lParam), {}};
  if (message == WM_DDE_EXECUTE) {
    HGLOBAL block = HandleFromValue<HGLOBAL>(HIWORD(static_cast<std::uintptr_t>(lParam)));
    if (auto* bytes = static_cast<const BYTE*>(GlobalLock(block))) {
      std::size_t size = std::min(GlobalSize(block), kMaxFrameData);
      f.data.assign(bytes, bytes + size);
      GlobalUnlock(block);
    }
  } else if (message == WM_DDE_ACK) {
    Link& link = TheLink();
    WORD handle = HIWORD(static_cast<std::uintptr_t>(lParam));
    auto it = link.imported.find(handle);
    if (it != link.imported.end() && it->second.pid == pid) {
      f.lParam = MAKELPARAM(LOWORD(static_cast<std::uintptr_t>(lParam)), it->second.remote);
      GlobalFree(HandleFromValue<HGLOBAL>(handle));
      link.imported.erase(it);
    }
  }
  return f;
}

// What arrives from process pid, in this process's terms.
void Incoming(int pid, Frame& f, WPARAM& wParam, LPARAM& lParam) {
  wParam = static_cast<WPARAM>(f.wParam);
  lParam = static_cast<LPARAM>(f.lParam);
  if (!IsDde(f.message)) return;
  if (wParam) wParam = HandleValue(ProxyFor(pid, wParam));
  if (f.message == WM_DDE_EXECUTE) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, f.data.size());
    if (!block) return;
    if (!f.data.empty()) std::memcpy(GlobalLock(block), f.data.data(), f.data.size());
    GlobalUnlock(block);
    WORD local = static_cast<WORD>(HandleValue(block));
    TheLink().imported[local] = {pid, HIWORD(static_cast<std::uintptr_t>(lParam))};
    lParam = MAKELPARAM(LOWORD(static_cast<std::uintptr_t>(lParam)), local);
  }
}

// A registered message reaches only processes that registered it.
bool Wanted(UINT message) {
  return message < WM_REGISTERED_FIRST || detail::IsRegisteredHere(message);
}

// What may come from another process: registered messages (their parameters are plain
// numbers) and the DDE messages (whose handles are carried and checked here). Any other
// message could hold a pointer of the sender's.
bool Carried(UINT message) { return message >= WM_REGISTERED_FIRST || IsDde(message); }

LRESULT Deliver(int pid, Frame& f) {
  WPARAM wParam;
  LPARAM lParam;
  if (f.target == kBroadcastTarget && !Wanted(f.message)) return 0;
  Incoming(pid, f, wParam, lParam);
  if (f.target == kBroadcastTarget) {
    for (HWND top : detail::WindowTable::Get().TopLevels()) {
      detail::WindowObject* w = detail::Find(top);
      if (!w) continue;
      if (f.kind == kSend) {
        SendMessageA(top, f.message, wParam, lParam);
      } else if (!w->owner) {
        PostMessageA(top, f.message, wParam, lParam);
      }
    }
    return 0;
  }
  HWND target = HandleFromValue<HWND>(f.target);
  if (!detail::Find(target)) return 0;
  if (f.kind == kSend) return SendMessageA(target, f.message, wParam, lParam);
  PostMessageA(target, f.message, wParam, lParam);
  return 0;
}

void TakeConnection(int fd) {
  int pid = 0;
  if (!SameUser(fd, &pid)) {
    Log("refused a connection from another user");
    return;
  }
  Frame f;
  if (!ReadFrame(fd, f, kFrameWaitMs) || f.kind == kReply || !Carried(f.message)) {
    Log("dropped a malformed frame from process " + std::to_string(pid));
    return;
  }
  LRESULT result = Deliver(pid, f);
  if (f.kind == kSend) {
    Frame reply{kReply, 0, 0, 0, static_cast<std::uint64_t>(result), {}};
    WriteAll(fd, Encode(reply));
  }
}

// Connects to the listener of process pid; -1 when it is gone (its socket is then removed)
// or belongs to someone else.
int Connect(const std::string& folder, int pid) {
  std::string path = SocketPath(folder, pid);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // A peer that hangs with a full backlog must not hang us: the connect and the writes wait
  // this long at most.
  timeval limit{kFrameWaitMs / 1000, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (errno == ECONNREFUSED) ::unlink(path.c_str());  // its process died
    ::close(fd);
    return -1;
  }
  if (!SameUser(fd, nullptr)) {
    Log("refused the socket " + path + " of another user");
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends a frame to process pid; for a send, waits for the answer while taking the frames
// that arrive meanwhile (the peer may send to us before it answers).
bool Transmit(int pid, const Frame& f, LRESULT* result) {
  std::string folder = PrivateFolder();
  if (folder.empty()) return false;
  int fd = Connect(folder, pid);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, Encode(f));
  if (ok && f.kind == kSend) {
    ok = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyWaitMs);
    for (;;) {
      pollfd p[2] = {{fd, POLLIN, 0}, {TheLink().listener, POLLIN, 0}};
      int ready = ::poll(p, p[1].fd >= 0 ? 2 : 1, Remaining(deadline));
      if (ready <= 0) break;
      if (p[1].revents & POLLIN) ServiceIncoming();
      if (p[0].revents & (POLLIN | POLLHUP)) {
        Frame reply;
        if (ReadFrame(fd, reply, kFrameWaitMs) && reply.kind == kReply) {
          if (result) *result = static_cast<LRESULT>(reply.lParam);
          ok = true;
        } else {
          Log("dropped a malformed answer from process " + std::to_string(pid));
        }
        break;
      }
    }
  }
  ::close(fd);
  return ok;
}

std::vector<int> OtherPeers() {
  std::vector<int> pids;
  std::string folder = PrivateFolder();
  if (folder.empty()) return pids;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return pids;
  while (dirent* entry = ::readdir(dir)) {
    int pid = 0;
    char tail = 0;
    if (std::sscanf(entry->d_name, "peer-%d.soc%c", &pid, &tail) == 2 && tail == 'k' && pid > 0 &&
        pid != ::getpid())
      pids.push_back(pid);
  }
  ::closedir(dir);
  return pids;
}

void Broadcast(WORD kind, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Carried(message)) return;
  Listen();  // peers that answer (a DDE acknowledgement) must reach us
  for (int pid : OtherPeers()) {
    Frame f = Outgoing(pid, kind, kBroadcastTarget, message, wParam, lParam);
    LRESULT ignored = 0;
    Transmit(pid, f, &ignored);
  }
}

}  // namespace

bool Listen() {
  Link& link = TheLink();
  std::string folder = PrivateFolder();
  if (link.listener >= 0 && folder == link.folder) return true;
  if (link.listener >= 0) {  // the private folder moved (tests): listen in the new one
    ::close(link.listener);
    ::unlink(link.path.c_str());
    link.listener = -1;
  }
  if (folder.empty()) return false;
  std::string path = SocketPath(folder, ::getpid());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  ::unlink(path.c_str());  // left by an earlier process with our id
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 16) != 0) {
    ::close(fd);
    return false;
  }
  link.listener = fd;
  link.folder = folder;
  link.path = path;
  link.ownerPid = ::getpid();
  return true;
}

int ListenerFd() { return TheLink().listener; }

void ServiceIncoming() {
  for (;;) {
    int listener = TheLink().listener;
    if (listener < 0) return;
    int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    TakeConnection(fd);
    ::close(fd);
  }
}

void WaitForPeers(int timeoutMs) {
  int listener = TheLink().listener;
  if (listener < 0) return;
  pollfd p{listener, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) > 0) ServiceIncoming();
}

bool IsProxy(HWND hwnd) { return FindProxy(hwnd) != nullptr; }

LRESULT SendToProxy(HWND proxy, UINT message, WPARAM wParam, LPARAM lParam) {
  const Proxy* p = FindProxy(proxy);
  if (!p) return 0;
  Proxy to = *p;
  LRESULT result = 0;
  Transmit(to.pid, Outgoing(to.pid, kSend, to.remote, message, wParam, lParam), &result);
  return result;
}

BOOL PostToProxy(HWND proxy, UINT message, WPARAM wParam, LPARAM lParam) {
  const Proxy* p = FindProxy(proxy);
  if (!p) return FALSE;
  Proxy to = *p;
  return Transmit(to.pid, Outgoing(to.pid, kPost, to.remote, message, wParam, lParam), nullptr)
             ? TRUE
             : FALSE;
}

void BroadcastSend(UINT message, WPARAM wParam, LPARAM lParam) {
  Broadcast(kSend, message, wParam, lParam);
}

void BroadcastPost(UINT message, WPARAM wParam, LPARAM lParam) {
  Broadcast(kPost, message, wParam, lParam);
}

}  // namespace win::peer
