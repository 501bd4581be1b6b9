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
  BOOL FileDialog(FileDialogRequest& request) override;
  BOOL PrintDialog(PrintDialogRequest& request) override;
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
  // The next file dialog answers this (folder, names, filter, read-only box); without one it
  // is cancelled. The answer may press F1 first (in the dialog's file name box).
  struct FileAnswer {
    std::string folder;
    std::vector<std::string> names;
    int filter = 1;
    bool readOnly = false;
    bool pressF1 = false;
  };
  void QueueFileAnswer(FileAnswer answer) { fileAnswers_.push_back(std::move(answer)); }
  const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  // The next print dialog confirms with this (printer, range, copies); else cancelled.
  struct PrintAnswer {
    std::string printer;
    std::string outputFile;
    bool selection = false;
    bool pageNumbers = false;
    int fromPage = 1;
    int toPage = 1;
    int copies = 1;
  };
  void QueuePrintAnswer(PrintAnswer answer) { printAnswers_.push_back(std::move(answer)); }
  const std::vector<PrintDialogRequest>& PrintDialogs() const { return printDialogs_; }
  const std::vector<UINT>& Beeps() const { return beeps_; }
  void SetKeyDown(int virtualKey, bool down);
  void SetWaveOutDeviceCount(UINT count) { waveDevices_ = count; }
  void Clear();

 private:
  std::deque<int> answers_;
  std::vector<ShownBox> boxes_;
  std::deque<std::pair<LOGFONTA, INT>> fontChoices_;
  std::vector<CHOOSEFONTA> fontDialogs_;
  std::deque<FileAnswer> fileAnswers_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::deque<PrintAnswer> printAnswers_;
  std::vector<PrintDialogRequest> printDialogs_;
  std::vector<UINT> beeps_;
  std::set<int> keysDown_;
  std::optional<UINT> waveDevices_;
};

// The program-wide null backend, used while no other is installed.
NullBackend& TheNullBackend();

}  // namespace win
