// The installer's three dialogs: the install directory (2), the next disk (3) and the
// progress of the installation (4), with the meter of the progress library as control 200.
#pragma once

#include <string>

#include "platform/kit/Control.h"
#include "platform/kit/Dialog.h"
#include "platform/kit/Edit.h"
#include "setup/inf/SetupInf.h"

namespace setup {

// Paths here are longer than DOS's 66 characters: the edits take a whole path.
inline constexpr int kPathLimit = 4095;
// The progress dialog's message that shows the Program Manager step.
inline constexpr win::UINT kShowProgmanStage = 1692;

// Centred across and a third of the way down the screen.
void PlaceSetupDialog(kit::Dialog& dialog);

// The full path of a typed directory: relative to the current folder, "~/" the home folder,
// "." and ".." taken out; false when it is not a usable path.
bool ParseDirectoryName(const std::string& typed, std::string& full);

// A dialog that asks for a path in one edit, captioned and placed as the installer's dialogs
// are; OK is enabled only while the edit holds text.
class PathDialog : public kit::Dialog {
 protected:
  PathDialog(int resourceId, int editId, const SetupInf& inf, const std::string& text);
  std::string Typed() const { return edit_.Text(); }
  void FocusEdit() { edit_.SetFocus(); }

 private:
  win::LRESULT OnChange(const kit::Event&);

  kit::Edit edit_;
  kit::Button ok_{this, 1};
};

class InstallDirDialog : public PathDialog {
 public:
  InstallDirDialog(const SetupInf& inf, const std::string& directory);
  // After OK: the full path chosen.
  const std::string& Directory() const { return directory_; }

 protected:
  int OnOk() override;

 private:
  std::string directory_;
};

class InsertDiskDialog : public PathDialog {
 public:
  InsertDiskDialog(const SetupInf& inf, const std::string& prompt, const std::string& folder);
  // After OK: the folder typed.
  const std::string& Folder() const { return folder_; }

 protected:
  int OnOk() override;

 private:
  std::string folder_;
};

class ProgressDialog : public kit::Dialog {
 public:
  explicit ProgressDialog(const SetupInf& inf);

  bool Cancelled() const { return cancelled_; }
  void ShowProgress();  // shown with Cancel enabled, empty texts and the meter at 0 of 0
  void SetStage(const std::string& text);
  void SetDetail(const std::string& text);
  void SetRange(int highest);
  void SetPosition(int position);

 protected:
  int OnOk() override;
  int OnCancel() override;

 private:
  int AskCancel();
  win::LRESULT OnProgmanStage(const kit::Event&);

  bool cancelled_ = false;
  kit::Button cancel_{this, 2};
};

}  // namespace setup
