// The Program Manager's side of the DDE conversation: a hidden top-level window of the class
// "PROGMAN" that answers WM_DDE_INITIATE for the application and topic "PROGMAN", carries out
// each WM_DDE_EXECUTE through the `ProgramManager` and acknowledges it, and answers
// WM_DDE_TERMINATE.
#pragma once

#include <chrono>

#include "platform/progman/ProgramManager.h"
#include "platform/win/Types.h"

namespace progman {

class ProgmanServer {
 public:
  explicit ProgmanServer(DesktopFolders folders);
  ~ProgmanServer();
  ProgmanServer(const ProgmanServer&) = delete;
  ProgmanServer& operator=(const ProgmanServer&) = delete;

  // Makes the window and starts listening to other processes; false when either fails.
  bool Start();
  win::HWND Window() const { return window_; }

  // Takes messages and peer frames until nothing happened for `idle` after the last
  // conversation ended (or since the start, when none came).
  void Serve(std::chrono::milliseconds idle);

  // How many conversations are open.
  int OpenConversations() const { return open_; }

 private:
  static win::LRESULT WndProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                              win::LPARAM lParam);
  win::LRESULT OnMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
  void Initiate(win::HWND client, win::ATOM application, win::ATOM topic);
  void Execute(win::HWND client, win::LPARAM lParam);

  ProgramManager manager_;
  win::HWND window_ = nullptr;
  int open_ = 0;
  std::chrono::steady_clock::time_point lastActivity_;
};

}  // namespace progman
