// The common file dialogs of the editor: the filter list, the options that shape each run,
// the multiple selection handed back as the folder and the names separated by byte 4, and
// the texts of the dialog's extended errors.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Types.h"
#include "platform/win/commdlg/CommonDialogs.h"

class FileDialog {
 public:
  static constexpr int kNameLength = 256;
  // Between the folder and the names of a multiple selection.
  static constexpr char kNameSeparator = '\x04';
  enum : int { kOpen = 0, kSave = 1 };
  // The frame's filter list, labels padded as stored.
  static const char* const kDefaultFilters;

  virtual ~FileDialog();
  FileDialog(const FileDialog&) = delete;
  FileDialog& operator=(const FileDialog&) = delete;

  // The extra text followed by the default text (when useDefault is set), "|" separated.
  void SetFilter(const char* defaultText, const char* extraText, int useDefault);
  void SetFileName(const char* text);
  void SetExplorerStyle(int on) { explorer_ = on != 0; }
  void SetOemNames(int on) { oemNames_ = on != 0; }
  void SetReadOnly(int on) { readOnly_ = on != 0; }
  void SetFileMustExist(int on) { fileMustExist_ = on != 0; }

  // Runs the dialog; the chosen name (or folder and names) goes into buffer, at most size
  // characters with its terminating zero. Always 0: success shows in Succeeded().
  int Run(char* buffer, int size);
  bool Succeeded() const { return succeeded_; }
  // The full names of the last successful run, as the dialog listed them.
  const std::vector<std::string>& ChosenNames() const { return chosen_; }
  // The message box of an extended error; codes without a text show nothing.
  void ShowError(win::DWORD code);
  // The string-table id of an extended error's text; 0 for none.
  static int ErrorTextId(win::DWORD code);

  const std::string& Filter() const { return filter_; }  // zero bytes between the parts
  const std::string& DefaultPattern() const { return defaultPattern_; }
  const char* InitialDirectory() const { return initialDirectory_; }
  int Kind() const { return kind_; }
  bool ReadOnlyChecked() const { return readOnly_; }
  // The file dialog that runs now; null when none does.
  static FileDialog* Running();

 protected:
  FileDialog(win::HWND owner, int kind, const char* title, int helpId);
  win::DWORD flags_ = 0;
  bool multipleSelection_ = false;

 private:
  static win::UINT_PTR Hook(win::HWND dialog, win::UINT message, win::WPARAM, win::LPARAM);
  void TakeOptions();
  void RefillInitialDirectory();
  void MarkMultipleSelection();

  win::HWND owner_ = nullptr;
  win::HWND dialogWindow_ = nullptr;
  int kind_ = kOpen;
  int helpId_ = -1;
  std::string title_;
  char file_[kNameLength] = "";
  char initialDirectory_[kNameLength] = "";
  std::string filter_;
  std::string defaultPattern_ = "*.*";
  bool oemNames_ = false;
  bool readOnly_ = false;
  bool fileMustExist_ = false;
  bool explorer_ = false;
  bool succeeded_ = false;
  std::vector<std::string> chosen_;
};

class OpenFileDialog : public FileDialog {
 public:
  static constexpr int kHelpId = 50;
  // A null filter leaves the list empty until SetFilter.
  OpenFileDialog(win::HWND owner, const char* title, const char* filter, int multipleSelection,
                 int fileMustExist);
};

class SaveFileDialog : public FileDialog {
 public:
  static constexpr int kHelpId = 51;
  SaveFileDialog(win::HWND owner, const char* title, const char* filter);
};

// The dialog's list (one full name, or the folder and each name, each ended by a zero byte
// and the list by an empty name) as full names, read as that and never past its end.
std::vector<std::string> SplitMultipleSelection(const char* list);
