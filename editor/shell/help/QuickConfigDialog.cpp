/*
 * Shows a browsable folder on the left and the installed help files on the right, and keeps the
 * right list in step with the .QIX files of the help folder. That list is read from disk once, in
 * the constructor; afterwards AddHelpFile and RemoveHelpFile change the disk and the list
 * together. Both clear the selections when done, and the two buttons are enabled only while their
 * list has a usable selection.
 */
#include "editor/shell/help/QuickConfigDialog.h"

#include <strings.h>

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/files/ExistingName.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/shell/help/HelpKeywordFile.h"
#include "editor/shell/help/QuickHelp.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/dos/FileFinder.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kProcessingError = 4122;
constexpr int kReadOnlyIndex = 4129;
// The reason of each failed build, by its status.
constexpr int kBuildReasons[] = {0, 4132, 4123, 4124, 4125, 4139};

// The name with its extension replaced (or the extension added).
std::string WithExtension(const std::string& name, const char* extension) {
  // A dot counts only after the last slash: in "a.b/readme" the dot at 1 lies before the slash at
  // 3, so the extension is added, not replaced.
  const std::size_t dot = name.find_last_of('.');
  const std::size_t slash = name.find_last_of('/');
  const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasDot ? name.substr(0, dot) : name) + extension;
}

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

QuickConfigDialog::QuickConfigDialog(win::HWND owner, MainStatusBar* statusBar)
    : HelpDialog(owner, kResource, kHelpId, true),
      statusBar_(statusBar),
      files_(this, kFiles),
      selected_(this, kSelected) {
  files_.BindSelectionChange(this, &QuickConfigDialog::OnFileSelected);
  files_.BindDoubleClick(this, &QuickConfigDialog::OnFileDoubleClick);
  selected_.BindSelectionChange(this, &QuickConfigDialog::OnSelectedChanged);
  WaitCursorScope wait;
  EnableButton(kAdd, false);
  EnableButton(kRemove, false);
  ListHelpFiles("*.hlp");
  ListInstalled();
}

void QuickConfigDialog::EnableButton(int id, bool on) {
  if (win::HWND button = win::GetDlgItem(Handle(), id))
    win::EnableWindow(button, on ? win::TRUE : win::FALSE);
}

void QuickConfigDialog::ListHelpFiles(const char* pathSpec) {
  std::string spec = pathSpec;
  // DlgDirListA may write to the string it is given, so it gets a private copy with 260 spare zero
  // bytes, not the caller's constant.
  spec.resize(spec.size() + 260, '\0');
  win::DlgDirListA(Handle(), spec.data(), kFiles, kPath, win::DDL_DRIVES | win::DDL_DIRECTORY);
}

void QuickConfigDialog::ListInstalled() {
  selected_.Clear();
  const std::string folder = QuickHelp::HelpFolder();
  DirectoryGuard guard(folder.c_str());
  // The pattern below has no folder of its own, so without the change of folder it would list the
  // indexes of whatever folder is current.
  if (!guard.Changed()) return;
  dos::FileFinder finder;
  // Each index stands for its help file; the name keeps its case (only the extension is
  // the help file's).
  for (bool found = finder.FindFirst("*.QIX"); found; found = finder.FindNext())
    selected_.Add(WithExtension(finder.Found().name, ".hlp").c_str());
}

void QuickConfigDialog::ClearSelections() {
  files_.Select(-1);
  selected_.Select(-1);
}

bool QuickConfigDialog::SelectedFile(std::string& name) {
  // The buffer starts empty, so a call that writes nothing gives an empty name, which the callers
  // take as no selection.
  char buffer[4096] = "";
  const bool folder = win::DlgDirSelectExA(Handle(), buffer, sizeof buffer, kFiles) != 0;
  name = buffer;
  return folder;
}

win::LRESULT QuickConfigDialog::OnFileSelected(const kit::Event&) {
  std::string name;
  const bool folder = SelectedFile(name);
  // A folder or drive can be opened by a double click but not added.
  EnableButton(kAdd, !folder && !name.empty());
  return 0;
}

win::LRESULT QuickConfigDialog::OnFileDoubleClick(const kit::Event&) {
  std::string name;
  if (SelectedFile(name)) {
    ListHelpFiles((name + "*.hlp").c_str());  // into the folder, listing its help files
    // The new listing has no selection yet, so there is nothing to add.
    EnableButton(kAdd, false);
  } else if (!name.empty()) {
    AddHelpFile(name);
  }
  return 1;
}

win::LRESULT QuickConfigDialog::OnSelectedChanged(const kit::Event&) {
  EnableButton(kRemove, selected_.Selection() >= 0);
  return 0;
}

int QuickConfigDialog::AddHelpFile(const std::string& helpName) {
  WaitCursorScope wait;
  // BuildHelpKeywordFile may append ".HLP" to its argument; the copy keeps helpName as the user
  // chose it for the message and the list.
  std::string help = helpName;
  const std::string index = QuickHelp::HelpFolder() + WithExtension(helpName, ".QIX");
  const int status = BuildHelpKeywordFile(help, index);
  if (status != kHelpIndexBuilt) {
    std::string text = TheMessageText().Format(kProcessingError, Upper(helpName).c_str());
    // The status is the index into the table: 4 (kHelpKeywordsMissing) adds message 4125. A status
    // outside the table shows the general text alone.
    if (status > 0 && status < static_cast<int>(std::size(kBuildReasons)))
      text += TheMessageText().Load(kBuildReasons[status]);
    ShowMessageBox(text.c_str(), "Vexa Error", win::MB_OK | win::MB_ICONHAND);
  } else {
    // Adding a file that is already installed rebuilds its index but must not give it a second
    // row; names differing only in case are the same file here.
    bool listed = false;
    for (int n = 0; n < selected_.Count() && !listed; ++n)
      listed = strcasecmp(selected_.ItemText(n).c_str(), helpName.c_str()) == 0;
    if (!listed) selected_.Add(helpName.c_str());
  }
  ClearSelections();
  EnableButton(kAdd, false);
  return status == kHelpIndexBuilt ? 1 : 0;
}

void QuickConfigDialog::RemoveHelpFile(int entry) {
  if (entry < 0 || entry >= selected_.Count()) return;
  const std::string name = selected_.ItemText(entry);
  const std::string folder = QuickHelp::HelpFolder();
  // AddHelpFile creates the index with ".QIX" while ".qix" is asked for here, so ExistingName is
  // needed to find the name as it stands on disk.
  const std::string index = folder + ExistingName(folder, WithExtension(name, ".qix"));
  // A read-only index stays where it is: removing it must be allowed by the file itself.
  std::error_code error;
  // On POSIX systems deleting a file depends on the rights of its folder, so remove alone would
  // not respect a read-only index; the owner's write bit is tested first.
  const auto permissions = std::filesystem::status(index, error).permissions();
  const bool writable =
      !error && (permissions & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
  if (!writable || !std::filesystem::remove(index, error))
    ReportStatus(statusBar_, TheMessageText().Format(kReadOnlyIndex, name.c_str()), -1);
  selected_.Delete(entry);
  ClearSelections();
  EnableButton(kRemove, false);
}

int QuickConfigDialog::OnCommand(int id) {
  if (id == kAdd) {
    std::string name;
    if (!SelectedFile(name) && !name.empty()) AddHelpFile(name);
    return 1;
  }
  if (id == kRemove) {
    // Without a selection this passes a negative entry, which RemoveHelpFile ignores.
    RemoveHelpFile(selected_.Selection());
    return 1;
  }
  return HelpDialog::OnCommand(id);
}
