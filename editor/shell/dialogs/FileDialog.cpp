/*
 * Runs the system's open and save dialogs and turns their result into names the editor can use.
 * Run reads the editor options, builds the flags and the request, shows the dialog, then splits
 * the result into full names and copies a marked list to the caller. One program-wide pointer
 * names the running dialog: it lets the static hook find its object and keeps a second run from
 * starting. The open and save classes only preset the kind, filter and flags.
 */
#include "editor/shell/dialogs/FileDialog.h"

#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "editor/document/charset/OemCharset.h"
#include "editor/document/helpers/ChooseEditorFont.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/WindowPlacement.h"
#include "platform/win/Gui.h"

namespace {

// Null unless a Run is in progress; the guard below sets and clears it.
FileDialog* running = nullptr;

struct ErrorText {
  win::DWORD code;
  int textId;
};

// Pairs extended error codes with message text ids; 0x3002, for example, gives text 26. A code not
// listed has no text.
constexpr ErrorText kErrorTexts[] = {
    {0xFFFF, 1},  {1, 2},       {2, 3},       {3, 4},       {4, 5},       {5, 6},
    {6, 7},       {7, 8},       {8, 9},       {9, 10},      {10, 11},     {11, 12},
    {0x1001, 13}, {0x1002, 14}, {0x1003, 15}, {0x1004, 16}, {0x1005, 17}, {0x1006, 18},
    {0x1007, 19}, {0x1008, 20}, {0x1009, 21}, {0x100A, 22}, {0x100B, 23}, {0x2001, 24},
    {0x3001, 25}, {0x3002, 26}, {0x3003, 27},
};

// The dialog that runs is known program-wide for as long as it runs.
class RunningDialog {
 public:
  explicit RunningDialog(FileDialog* dialog) { running = dialog; }
  // Clearing in the destructor covers every return from Run; a pointer left set would make all
  // later runs refuse to start.
  ~RunningDialog() { running = nullptr; }
  RunningDialog(const RunningDialog&) = delete;
  RunningDialog& operator=(const RunningDialog&) = delete;
};

class HelpIdScope {
 public:
  explicit HelpIdScope(int id) { CommonDialogHelpId = id; }
  // The value -1 is put back as soon as the dialog call returns, so the help id holds only while
  // that dialog is up.
  ~HelpIdScope() { CommonDialogHelpId = -1; }
  HelpIdScope(const HelpIdScope&) = delete;
  HelpIdScope& operator=(const HelpIdScope&) = delete;
};

}  // namespace

const char* const FileDialog::kDefaultFilters =
    "C/C++ Files (*.c, *.cpp)    |*.c;*.cpp;*.cxx|Header Files (*.h, *.hpp)   |*.h;*.hpp;*.hxx|"
    "RC Files (*.rc, *.dlg, *.rh)|*.rc;*.dlg;*.rh|Clipper Files (*.prg, *.ch) |*.prg;*.ch;|"
    "Pascal Files (*.pas, *.h)   |*.pas;*.ch;|Text Files (*.txt)          |*.txt|"
    "All Files (*.*)             |*.*|";

FileDialog* FileDialog::Running() { return running; }

FileDialog::FileDialog(win::HWND owner, int kind, const char* title, int helpId)
    : flags_(win::OFN_ENABLEHOOK | win::OFN_PATHMUSTEXIST | win::OFN_LONGNAMES),
      owner_(owner),
      kind_(kind),
      helpId_(helpId),
      title_(title ? title : "") {
  RefillInitialDirectory();
}

FileDialog::~FileDialog() {
  // Covers an object destroyed while it is still the running one.
  if (running == this) running = nullptr;
}

void FileDialog::RefillInitialDirectory() {
  // If the current directory cannot be read or does not fit in 256 bytes, the text is left empty.
  if (!::getcwd(initialDirectory_, sizeof initialDirectory_)) initialDirectory_[0] = '\0';
}

void FileDialog::SetFilter(const char* defaultText, const char* extraText, int useDefault) {
  // The extra filters come first, so the dialog's first entry and the default pattern are the
  // caller's own when given.
  filter_ = extraText ? extraText : "";
  if (useDefault && defaultText) filter_ += defaultText;
  const std::size_t bar = filter_.find('|');
  if (filter_.empty() || bar == std::string::npos) {
    defaultPattern_ = "*.*";
  } else {
    const std::size_t end = filter_.find('|', bar + 1);
    // The default pattern is the text between the first two bars. In Text|*.txt|All|*.*| the bars
    // are at 4 and 10, so 5 characters from index 5 give *.txt.
    defaultPattern_ = filter_.substr(bar + 1, end == std::string::npos ? end : end - bar - 1);
  }
  // Done last, because the search above needs the bars. The final bar becomes a zero byte that,
  // with the string's own terminator, ends the list.
  std::replace(filter_.begin(), filter_.end(), '|', '\0');
}

void FileDialog::SetFileName(const char* text) {
  std::memset(file_, 0, sizeof file_);
  // At most 255 characters are copied, so the last byte stays zero.
  if (text) std::strncpy(file_, text, sizeof file_ - 1);
}

void FileDialog::TakeOptions() {
  const EditorOptions* options = EditorOptions::Instance();
  // Without options the values given through the setters stay; otherwise the options replace them
  // on each run.
  if (options == nullptr) return;
  oemNames_ = options->oemRead != 0;
  readOnly_ = options->fileReadOnly != 0;
  fileMustExist_ = options->fileMustExist != 0;
  explorer_ = options->useExplorer != 0;
}

win::UINT_PTR FileDialog::Hook(win::HWND dialog, win::UINT message, win::WPARAM, win::LPARAM) {
  // The hook is static and gets no object from the request, so it reaches the dialog through the
  // running pointer.
  if (message != win::WM_INITDIALOG || running == nullptr) return 0;
  running->dialogWindow_ = dialog;
  if (!running->explorer_) CenterOverOwner(dialog);
  return 0;
}

int FileDialog::Run(char* buffer, int size) {
  // Results of the last run are cleared first, so a refused run also shows as not succeeded.
  succeeded_ = false;
  chosen_.clear();
  if (running != nullptr || buffer == nullptr || size <= 0) return 0;
  RunningDialog guard(this);
  // A save starts where the caller stands (Save As changes to the document's folder).
  if (kind_ == kSave) RefillInitialDirectory();
  TakeOptions();
  // A local copy is changed, so one run's options do not remain in flags_ for the next.
  win::DWORD flags = flags_ | win::OFN_PATHMUSTEXIST;
  flags = readOnly_ ? (flags | win::OFN_READONLY) : (flags & ~win::OFN_READONLY);
  flags = fileMustExist_ ? (flags | win::OFN_FILEMUSTEXIST) : (flags & ~win::OFN_FILEMUSTEXIST);
  if (!explorer_ && multipleSelection_) flags |= win::OFN_ALLOWMULTISELECT;
  // The names always come back as a list ended by an empty name, whatever the style: with
  // blanks between them a name holding a blank could not be told apart.
  flags |= win::OFN_EXPLORER;
  // A save never starts with the read-only box checked.
  if (kind_ == kSave) flags &= ~win::OFN_READONLY;

  std::memset(file_, 0, sizeof file_);
  if (!explorer_) {
    const char* start = kind_ == kSave ? buffer : defaultPattern_.c_str();
    // A save proposes the caller's name, an open the default pattern. At most 255 characters are
    // taken, and the cleared buffer supplies the terminating zero.
    std::strncpy(file_, start, std::min<std::size_t>(sizeof file_ - 1, strnlen(start, size)));
  }
  win::OPENFILENAMEA request;
  request.hwndOwner = owner_;
  request.lpstrFilter = filter_.empty() ? nullptr : filter_.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = file_;
  request.nMaxFile = sizeof file_;
  request.lpstrInitialDir = initialDirectory_;
  request.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
  request.lpstrDefExt = "";
  request.lpfnHook = &FileDialog::Hook;
  request.Flags = flags;
  win::BOOL chosen = win::FALSE;
  {
    HelpIdScope help(helpId_);
    chosen = kind_ == kSave ? win::GetSaveFileNameA(&request) : win::GetOpenFileNameA(&request);
  }
  dialogWindow_ = nullptr;
  if (!chosen) {
    // An error code of 0 means the user cancelled, and no message is shown.
    if (const win::DWORD error = win::CommDlgExtendedError()) ShowError(error);
    return 0;
  }
  succeeded_ = true;
  // Must come before MarkMultipleSelection, which overwrites the zero bytes this split depends on.
  chosen_ = SplitMultipleSelection(file_);
  if (kind_ == kOpen) readOnly_ = (request.Flags & win::OFN_READONLY) != 0;
  MarkMultipleSelection();
  // A small caller buffer gets a shortened text, always terminated; ChosenNames still holds the
  // full names.
  const std::size_t length = std::min<std::size_t>(strnlen(file_, sizeof file_), size - 1);
  std::memcpy(buffer, file_, length);
  buffer[length] = '\0';
  std::memset(file_, 0, sizeof file_);
  // The dialog can change the current directory, so the next run starts from where this one ended.
  RefillInitialDirectory();
  if (kind_ == kOpen)
    if (EditorOptions* options = EditorOptions::Instance()) options->fileReadOnly = readOnly_;
  if (oemNames_) {
    // Both forms of the result are converted in place, so the buffer and ChosenNames stay in the
    // same character set.
    OemToAnsiBuffer(buffer, static_cast<int>(length));
    for (std::string& name : chosen_) OemToAnsiBuffer(name.data(), static_cast<int>(name.size()));
  }
  return 0;
}

void FileDialog::MarkMultipleSelection() {
  // folder\0name\0name\0\0 becomes folder\4name\4name; one full name stays as it is.
  file_[kNameLength - 1] = '\0';
  const std::size_t first = strnlen(file_, kNameLength);
  // A zero byte right after the first terminator means a single name, with nothing to join.
  if (first + 1 >= kNameLength || file_[first + 1] == '\0') return;
  // With /src, a.c and b.c the zeros at 4 and 8 become separators. At 12 the next byte is zero
  // too, so the loop stops and leaves the terminator.
  for (std::size_t i = first; i + 1 < kNameLength && file_[i] == '\0';) {
    if (file_[i + 1] == '\0') break;
    file_[i] = kNameSeparator;
    i += 1 + strnlen(file_ + i + 1, kNameLength - i - 1);
  }
}

int FileDialog::ErrorTextId(win::DWORD code) {
  for (const ErrorText& row : kErrorTexts)
    if (row.code == code) return row.textId;
  return 0;
}

void FileDialog::ShowError(win::DWORD code) {
  const int id = ErrorTextId(code);
  // Codes without a text are dropped silently.
  if (id == 0) return;
  const std::string text = std::string(TheMessageText().Load(id)) + ".";
  MessageBoxFor(owner_, text.c_str(), "Vexa Error", win::MB_OK | win::MB_ICONHAND);
}

OpenFileDialog::OpenFileDialog(win::HWND owner, const char* title, const char* filter,
                               int multipleSelection, int fileMustExist)
    : FileDialog(owner, kOpen, title, kHelpId) {
  // The caller's filters are put in front of the default list.
  if (filter) SetFilter(kDefaultFilters, filter, 1);
  multipleSelection_ = multipleSelection != 0;
  if (multipleSelection_) flags_ |= win::OFN_ALLOWMULTISELECT;
  if (fileMustExist) flags_ |= win::OFN_FILEMUSTEXIST;
  // Run sets or clears the must-exist flag from this member, so the flag alone would not last.
  SetFileMustExist(fileMustExist);
}

SaveFileDialog::SaveFileDialog(win::HWND owner, const char* title, const char* filter)
    : FileDialog(owner, kSave, title, kHelpId) {
  if (filter) SetFilter(kDefaultFilters, filter, 1);
  // The system dialog asks before an existing file is chosen for saving.
  flags_ |= win::OFN_OVERWRITEPROMPT;
}

std::vector<std::string> SplitMultipleSelection(const char* list) {
  std::vector<std::string> parts;
  // Each step skips a name and its zero byte; the empty name at the end stops the loop. The list
  // must therefore end with two zero bytes.
  for (const char* p = list; *p; p += std::strlen(p) + 1) parts.emplace_back(p);
  // A single part is already a full name, and an empty list gives no names.
  if (parts.size() <= 1) return parts;
  std::vector<std::string> names;
  // Part 0 is the folder: /src, a.c and b.c give /src/a.c and /src/b.c.
  for (std::size_t i = 1; i < parts.size(); ++i)
    names.push_back((std::filesystem::path(parts[0]) / parts[i]).string());
  return names;
}
