// Messages between the user's processes over Unix-domain sockets in the private folder: the
// broadcast of registered messages, and the DDE conversation with windows of other processes.
// Each process that takes part listens on <private folder>/peer-<pid>.sock; a peer is accepted
// only when its socket belongs to the same user (SO_PEERCRED), and a frame that is malformed
// or too large, or holds a message other than a registered or a DDE one, is dropped and
// logged.
#pragma once

#include <cstddef>

#include "platform/win/Types.h"

namespace win::peer {

// Starts listening (once per process); false when the private folder cannot be used.
bool Listen();
// The listening socket, -1 while not listening (a presenter may wait on it).
int ListenerFd();
// Takes every frame that has arrived, without waiting: posted messages are queued, sent
// ones answered.
void ServiceIncoming();
// Waits up to the milliseconds given (-1: no limit) for a frame and takes what arrived.
void WaitForPeers(int timeoutMs);

// A window of another process, as this process addresses it (never a local window).
bool IsProxy(HWND hwnd);
LRESULT SendToProxy(HWND proxy, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostToProxy(HWND proxy, UINT message, WPARAM wParam, LPARAM lParam);
// The message to the top-level windows of every other process of the user that listens.
void BroadcastSend(UINT message, WPARAM wParam, LPARAM lParam);
void BroadcastPost(UINT message, WPARAM wParam, LPARAM lParam);

// The largest payload a frame may carry (a DDE command text).
inline constexpr std::size_t kMaxFrameData = 64 * 1024;

}  // namespace win::peer
