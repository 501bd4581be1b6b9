#include "platform/win/backend/NullBackend.h"

#include "platform/win/commdlg/CommonDialogs.h"

namespace win {

int NullBackend::MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  boxes_.push_back({owner, text ? text : "", caption ? caption : "Error", style});
  if (answers_.empty()) return DefaultMessageBoxAnswer(style);
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

BOOL NullBackend::ChooseFont(CHOOSEFONTA& choice) {
  fontDialogs_.push_back(choice);
  if (fontChoices_.empty()) return FALSE;
  if (choice.lpLogFont) *choice.lpLogFont = fontChoices_.front().first;
  choice.iPointSize = fontChoices_.front().second;
  fontChoices_.pop_front();
  return TRUE;
}

BOOL NullBackend::FileDialog(FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (fileAnswers_.empty()) return FALSE;
  FileAnswer answer = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  if (answer.pressF1) detail::CommonDialogHelpKey();
  request.chosenFolder = answer.folder;
  request.names = answer.names;
  request.chosenFilter = answer.filter;
  request.readOnlyChecked = answer.readOnly;
  return TRUE;
}

BOOL NullBackend::PrintDialog(PrintDialogRequest& request) {
  printDialogs_.push_back(request);
  if (printAnswers_.empty()) return FALSE;
  PrintAnswer answer = std::move(printAnswers_.front());
  printAnswers_.pop_front();
  if (!answer.printer.empty()) request.printer = answer.printer;
  request.outputFile = answer.outputFile;
  request.selection = answer.selection;
  request.pageNumbers = answer.pageNumbers;
  request.fromPage = answer.fromPage;
  request.toPage = answer.toPage;
  request.copies = answer.copies;
  return TRUE;
}

void NullBackend::MessageBeep(UINT type) { beeps_.push_back(type); }

SHORT NullBackend::GetAsyncKeyState(int virtualKey) {
  return keysDown_.count(virtualKey) ? SHORT(0x8000) : Backend::GetAsyncKeyState(virtualKey);
}

UINT NullBackend::WaveOutDeviceCount() {
  return waveDevices_ ? *waveDevices_ : Backend::WaveOutDeviceCount();
}

void NullBackend::SetKeyDown(int virtualKey, bool down) {
  if (down)
    keysDown_.insert(virtualKey);
  else
    keysDown_.erase(virtualKey);
}

void NullBackend::Clear() {
  answers_.clear();
  boxes_.clear();
  fontChoices_.clear();
  fontDialogs_.clear();
  fileAnswers_.clear();
  fileDialogs_.clear();
  printAnswers_.clear();
  printDialogs_.clear();
  beeps_.clear();
  keysDown_.clear();
  waveDevices_.reset();
}

NullBackend& TheNullBackend() {
  static NullBackend backend;
  return backend;
}

}  // namespace win
