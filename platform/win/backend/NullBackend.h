// The backend with no display: scripted message-box answers, recorded beeps, keys set by hand.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/win/Backend.h"

namespace win {

class NullBackend : public Backend {
 public:
  struct ShownBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT style;
  };

  int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) override;
  void MessageBeep(UINT type) override;
  void ShowWaitCursor(HWND window, bool on) override;
  SHORT GetAsyncKeyState(int virtualKey) override;
  UINT WaveOutDeviceCount() override;

  // The next boxes answer these, in order; then each answers its default button.
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  const std::vector<UINT>& Beeps() const { return beeps_; }
  void SetKeyDown(int virtualKey, bool down);
  void SetWaveOutDeviceCount(UINT count) { waveDevices_ = count; }
  // The window showing the wait cursor, or nullptr.
  bool WaitCursorShown() const { return waitCursorShown_; }
  HWND WaitCursorWindow() const { return waitWindow_; }
  void Clear();

 private:
  std::deque<int> answers_;
  std::vector<ShownBox> boxes_;
  std::vector<UINT> beeps_;
  std::set<int> keysDown_;
  std::optional<UINT> waveDevices_;
  bool waitCursorShown_ = false;
  HWND waitWindow_ = nullptr;
};

// The program-wide null backend, used while no other is installed.
NullBackend& TheNullBackend();

}  // namespace win
