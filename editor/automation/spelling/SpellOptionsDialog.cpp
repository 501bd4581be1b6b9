/*
 * Lets the user pick the main dictionary and the rule options, and holds every choice back until
 * OK. The constructor binds the controls, lists the dictionaries of both folders and then copies
 * the checker's settings into the controls. Clicks and list choices touch nothing but the dialog's
 * own state, with changed_ noting that there is something to write. OnOk moves the settings into
 * the checker, applies and saves them, and Run hands the result to the caller.
 */
#include "editor/automation/spelling/SpellOptionsDialog.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "editor/automation/spelling/Dictionary.h"
#include "editor/automation/spelling/SpellChecker.h"
#include "editor/document/datafiles/CustomDictionaryFile.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kOpenFailed = 3115;
constexpr int kDamaged = 3116;

// The size test keeps the subtraction in range and turns away a bare ".dic". For "VexaEng.dic", 11
// characters long, the comparison starts at offset 7. The custom dictionary is left out because it
// cannot serve as the main one.
bool IsDictionaryFileName(const std::string& name) {
  return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".dic") == 0 &&
         strcasecmp(name.c_str(), SpellChecker::kCustomDictionaryName) != 0;
}

// The dictionary files of a folder, sorted so the list is the same on every run.
std::vector<std::string> DictionaryFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  if (folder.empty()) return names;
  // With the error code a folder that cannot be opened gives an empty range instead of an
  // exception, so the list just stays shorter.
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = item.path().filename().string();
    if (item.is_regular_file(error) && IsDictionaryFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

SpellOptionsDialog::SpellOptionsDialog(kit::Window* owner, SpellChecker& checker,
                                       MainStatusBar* statusBar)
    : HelpDialog(owner, kResource, kHelpId, true), statusBar_(statusBar), checker_(checker) {
  if (!Handle()) return;
  for (kit::CheckBox* box : {&capitals_, &numbers_, &html_, &character_, &english_, &underscore_})
    box->BindClick(this, &SpellOptionsDialog::OnBoxClicked);
  // The box shows the stored value but cannot be clicked, so OnOk writes the same value back.
  underscore_.Disable();
  list_.BindSelectionChange(this, &SpellOptionsDialog::OnSelect);
  list_.BindDoubleClick(this, &SpellOptionsDialog::OnDoubleClick);
  // The list must be filled first: InitValues looks up the current dictionary's name in entries_.
  FillList();
  InitValues();
}

bool SpellOptionsDialog::Run() {
  if (!Handle()) return false;
  RunModal();
  return result_;
}

bool SpellOptionsDialog::ReadDictionaryName(const std::string& path, std::string& name,
                                            MainStatusBar* statusBar) {
  const std::string fileName = std::filesystem::path(path).filename().string();
  CustomDictionaryFile file(path);
  if (!file.OpenAndReadHeader(RawFile::kReadOnly, RawFile::kReadWritePermission)) {
    ReportStatus(statusBar, TheMessageText().Format(kOpenFailed, fileName.c_str()), -1);
    return false;
  }
  // One byte more than the longest name. The whole field has to be read; a shorter read counts as
  // a damaged file.
  char field[Dictionary::kNameLength + 1] = {};
  if (!file.CheckHeader(CustomDictionaryFile::kKind) ||
      file.Read(field, sizeof field) != static_cast<int>(sizeof field)) {
    file.Close(false);
    ReportStatus(statusBar, TheMessageText().Format(kDamaged, fileName.c_str()), -1);
    return false;
  }
  file.Close(false);
  // Ends the string even when the stored field has no terminator, so the assignment below cannot
  // run past the array.
  field[Dictionary::kNameLength] = '\0';
  name = field;
  return true;
}

void SpellOptionsDialog::FillList() {
  WaitCursorScope wait;
  list_.Clear();
  entries_.clear();
  // qSpell first; the dictionary installed with the program is offered too, unless qSpell
  // has one of the same file name.
  for (const std::string* folder : {&checker_.SpellFolder(), &checker_.ProgramFolder()}) {
    DirectoryGuard guard(folder->c_str());
    for (const std::string& fileName : DictionaryFiles(*folder)) {
      const bool listed = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return strcasecmp(e.fileName.c_str(), fileName.c_str()) == 0;
      });
      std::string name;
      // The duplicate test comes first, so a file already listed is not opened again. A file that
      // fails to read is reported and passed over.
      if (listed || !ReadDictionaryName(*folder + fileName, name, statusBar_)) continue;
      const int item = list_.Add(name.c_str());
      // The size before push_back is the index the new entry is about to get: 0 for the first, 1
      // for the second.
      list_.SetItemData(item, static_cast<win::LPARAM>(entries_.size()));
      entries_.push_back({fileName, name});
    }
  }
}

void SpellOptionsDialog::InitValues() {
  changed_ = false;
  chosen_ = -1;
  capitals_.SetChecked(checker_.rules.capitals != 0);
  numbers_.SetChecked(checker_.rules.numbers != 0);
  html_.SetChecked(checker_.fHTML != 0);
  character_.SetChecked(checker_.rules.character != 0);
  english_.SetChecked(checker_.rules.english != 0);
  underscore_.SetChecked(checker_.rules.underscore != 0);
  win::SetDlgItemTextA(Handle(), 3801, "");
  setDefault_.Disable();
  // The name field stays blank when the checker's current file is not among the entries.
  for (const Entry& entry : entries_) {
    if (strcasecmp(entry.fileName.c_str(), checker_.DictionaryFileName().c_str()) == 0) {
      win::SetDlgItemTextA(Handle(), 3801, entry.name.c_str());
      break;
    }
  }
  list_.Select(-1);
}

win::LRESULT SpellOptionsDialog::OnSelect(const kit::Event&) {
  if (list_.Selection() >= 0)
    setDefault_.Enable();
  else
    setDefault_.Disable();
  return 0;
}

win::LRESULT SpellOptionsDialog::OnDoubleClick(const kit::Event&) {
  SetAsDefault();
  return 0;
}

win::LRESULT SpellOptionsDialog::OnBoxClicked(const kit::Event&) {
  changed_ = true;
  return 0;
}

// Notes the selected entry as the new main dictionary and shows its name; the checker hears of it
// in OnOk.
void SpellOptionsDialog::SetAsDefault() {
  const int selected = list_.Selection();
  if (selected < 0) return;
  const auto index = static_cast<std::size_t>(list_.ItemData(selected));
  // A negative item value becomes a huge number in the cast and is turned away here as well.
  if (index >= entries_.size()) return;
  win::SetDlgItemTextA(Handle(), 3801, entries_[index].name.c_str());
  list_.Select(-1);
  chosen_ = static_cast<int>(index);
  setDefault_.Disable();
  changed_ = true;
}

int SpellOptionsDialog::OnCommand(int id) {
  if (id == 3802) {
    SetAsDefault();
    return 1;
  }
  return HelpDialog::OnCommand(id);
}

int SpellOptionsDialog::OnOk() {
  // A box clicked on and off again still counts as a change, since the clicks are noted and not
  // the values compared.
  if (changed_) {
    checker_.rules.capitals = capitals_.IsChecked() ? 1 : 0;
    checker_.rules.numbers = numbers_.IsChecked() ? 1 : 0;
    checker_.fHTML = html_.IsChecked() ? 1 : 0;
    checker_.rules.character = character_.IsChecked() ? 1 : 0;
    checker_.rules.english = english_.IsChecked() ? 1 : 0;
    checker_.rules.underscore = underscore_.IsChecked() ? 1 : 0;
    // The rules are set before this call because it hands them on to the dictionaries. A null
    // name, passed when no entry was chosen, keeps the current dictionary.
    checker_.ApplySpellOptions(chosen_ >= 0 ? entries_[chosen_].fileName.c_str() : nullptr);
    checker_.SaveSpellOptions();
  }
  result_ = changed_;
  EndDialog(win::IDOK);
  return 1;
}

int SpellOptionsDialog::OnCancel() {
  result_ = false;
  return HelpDialog::OnCancel();
}
