// The backend with no display: scripted message-box and font answers, recorded beeps, keys set by
// hand.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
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
  BOOL ChooseFont(CHOOSEFONTA& choice) override;
  void MessageBeep(UINT type) override;
  SHORT GetAsyncKeyState(int virtualKey) override;
  UINT WaveOutDeviceCount() override;

  // The next boxes answer these, in order; then each answers its default button.
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  // The next font dialog picks this font and size; without one it is cancelled.
  void QueueFontChoice(const LOGFONTA& font, INT pointSize) {
    fontChoices_.push_back({font, pointSize});
  }
  // The records the font dialogs were opened with.
  const std::vector<CHOOSEFONTA>& FontDialogs() const { return fontDialogs_; }
  const std::vector<UINT>& Beeps() const { return beeps_; }
  void SetKeyDown(int virtualKey, bool down);
  void SetWaveOutDeviceCount(UINT count) { waveDevices_ = count; }
  void Clear();

 private:
  std::deque<int> answers_;
  std::vector<ShownBox> boxes_;
  std::deque<std::pair<LOGFONTA, INT>> fontChoices_;
  std::vector<CHOOSEFONTA> fontDialogs_;
  std::vector<UINT> beeps_;
  std::set<int> keysDown_;
  std::optional<UINT> waveDevices_;
};

// The program-wide null backend, used while no other is installed.
NullBackend& TheNullBackend();

}  // namespace win
