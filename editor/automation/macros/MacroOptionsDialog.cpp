/*
 * Lets the user add, change and delete the MacroMenu's entries, working directly on the live list.
 * The constructor does it all: it builds the controls, fills the list box and runs the dialog
 * until it closes. The list box holds only the menu texts, and the handlers get from a row to its
 * entry through FindByName, so both lists have to be changed together. Each change takes effect at
 * once and closing the dialog does not take it back; the caller asks Changed() whether to save.
 */
#include "editor/automation/macros/MacroOptionsDialog.h"

#include "editor/automation/macros/MacroFileDialog.h"
#include "editor/automation/macros/MacroMenu.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/DeletableList.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kMenuFull = 4154;
constexpr int kCannotLoad = 4158;
constexpr int kReplaceEntry = 3035;
constexpr int kSelectFile = 2927;

}  // namespace

MacroOptionsDialog::MacroOptionsDialog(win::HWND owner, MacroMenu& menu)
    : HelpDialog(owner, kResource, kHelpId, true), menu_(&menu) {
  list_ = std::make_unique<DeletableList>(this, kList);
  list_->BindSelectionChange(this, &MacroOptionsDialog::OnSelect);
  BindRegistered("VexaDeleteItem", this, &MacroOptionsDialog::OnDeleteKey);
  file_ = std::make_unique<kit::Edit>(this, kFileField);
  file_->SetLimit(static_cast<int>(MacroMenuEntry::kPathLength));
  file_->BindChange(this, &MacroOptionsDialog::OnFieldChange);
  text_ = std::make_unique<kit::Edit>(this, kTextField);
  text_->SetLimit(static_cast<int>(MacroMenuEntry::kTextLength));
  text_->BindChange(this, &MacroOptionsDialog::OnFieldChange);
  find_ = std::make_unique<kit::Button>(this, kFindButton);
  find_->BindClick(this, &MacroOptionsDialog::OnFind);
  add_ = std::make_unique<kit::Button>(this, kAddButton);
  add_->BindClick(this, &MacroOptionsDialog::OnAdd);
  update_ = std::make_unique<kit::Button>(this, kUpdateButton);
  update_->BindClick(this, &MacroOptionsDialog::OnUpdate);
  delete_ = std::make_unique<kit::Button>(this, kDeleteButton);
  delete_->BindClick(this, &MacroOptionsDialog::OnDelete);
  // Needs every control it touches, so it comes after they have all been created and bound.
  ClearFields();
  for (int i = 0; i < menu_->Count(); ++i) list_->Add(menu_->Entry(i).szItemText.c_str());
  // ClearFields has just set the flag, although the user has done nothing yet.
  changed_ = false;
  if (Handle()) RunModal();
}

MacroOptionsDialog::~MacroOptionsDialog() = default;

void MacroOptionsDialog::Report(const char* text, int beepKind) {
  menu_->Context().Report(text, beepKind);
}

void MacroOptionsDialog::ClearFields() {
  list_->Select(-1);
  file_->SetText("");
  text_->SetText("");
  add_->Disable();
  update_->Disable();
  delete_->Disable();
  file_->SetFocus();
  // The handlers for adding, updating, deleting and finding end up here, so the flag means that
  // the list may have changed. Picking a file with Find sets it too, without any entry being
  // edited.
  changed_ = true;
}

// Add needs both fields filled; Update needs a selected row as well. Delete is not handled here
// because it depends on the selection alone.
void MacroOptionsDialog::UpdateButtons() {
  if (!file_->Text().empty() && !text_->Text().empty()) {
    add_->Enable();
    if (list_->Selection() >= 0)
      update_->Enable();
    else
      update_->Disable();
  } else {
    add_->Disable();
    update_->Disable();
  }
}

win::LRESULT MacroOptionsDialog::OnFieldChange(const kit::Event&) {
  UpdateButtons();
  return 0;
}

win::LRESULT MacroOptionsDialog::OnSelect(const kit::Event&) {
  const int selected = list_->Selection();
  if (selected < 0) return 0;
  if (const MacroMenuEntry* entry = menu_->FindByName(list_->ItemText(selected))) {
    text_->SetText(entry->szItemText.c_str());
    file_->SetText(entry->szKeyMacroPath.c_str());
  }
  // Follows the SetText calls because a change event from them would enable both buttons through
  // UpdateButtons. They stay off until the user edits a field.
  add_->Disable();
  update_->Disable();
  delete_->Enable();
  return 0;
}

// Works on a copy of the path and fills entry only once the file has been found, so on failure the
// caller's entry is untouched.
bool MacroOptionsDialog::ReadFields(MacroMenuEntry& entry) {
  std::string path = file_->Text();
  if (!ResolveMacroFile(path)) {
    Report(TheMessageText().Format(kCannotLoad, file_->Text().c_str()), -1);
    file_->SetFocus();
    return false;
  }
  entry.szItemText = text_->Text().substr(0, MacroMenuEntry::kTextLength);
  entry.szKeyMacroPath = path;
  return true;
}

win::LRESULT MacroOptionsDialog::OnAdd(const kit::Event&) {
  if (menu_->Count() >= MacroMenu::kMaxEntries) {
    Report(TheMessageText().Load(kMenuFull), 64);
    return 1;
  }
  const std::string text = text_->Text();
  if (const MacroMenuEntry* existing = menu_->FindByName(text)) {
    if (MessageBoxFor(Handle(), TheMessageText().Load(kReplaceEntry), "Vexa",
                      win::MB_YESNO | win::MB_ICONQUESTION) != win::IDYES)
      return 1;
    for (int i = 0; i < list_->Count(); ++i)
      if (list_->ItemText(i) == text) {
        list_->Delete(i);
        // One row goes for the one entry FindByName found; stopping here also avoids going on with
        // row numbers that the deletion has shifted.
        break;
      }
    menu_->Remove(existing);
  }
  MacroMenuEntry entry;
  // The row is added only after the menu has accepted the entry, so a bad file name or a full list
  // leaves no row without an entry.
  if (ReadFields(entry) && menu_->Add(entry)) {
    const int at = list_->Add(entry.szItemText.c_str());
    list_->Select(at);
  }
  ClearFields();
  UpdateButtons();
  return 1;
}

win::LRESULT MacroOptionsDialog::OnUpdate(const kit::Event&) {
  const int selected = list_->Selection();
  if (selected >= 0) {
    MacroMenuEntry* entry = menu_->FindByName(list_->ItemText(selected));
    MacroMenuEntry read;
    // The entry keeps its texts unless the new ones are good.
    if (entry != nullptr && ReadFields(read)) {
      *entry = read;
      list_->Delete(selected);
      list_->Insert(selected, read.szItemText.c_str());
    }
  }
  ClearFields();
  UpdateButtons();
  return 1;
}

void MacroOptionsDialog::DeleteSelected() {
  const int selected = list_->Selection();
  if (selected >= 0) {
    // Copied before the row is deleted, since the text is the only link from the row to its entry.
    const std::string text = list_->ItemText(selected);
    list_->Delete(selected);
    menu_->Remove(menu_->FindByName(text));
  }
  ClearFields();
  UpdateButtons();
}

win::LRESULT MacroOptionsDialog::OnDelete(const kit::Event&) {
  DeleteSelected();
  return 1;
}

win::LRESULT MacroOptionsDialog::OnDeleteKey(const kit::Event&) {
  DeleteSelected();
  return 1;
}

win::LRESULT MacroOptionsDialog::OnFind(const kit::Event&) {
  const EditorOptions* options = EditorOptions::Instance();
  // Without options or a folder the guard is given null.
  const DynString* folder = options ? options->Folder(EditorOptions::kMacrosFolder) : nullptr;
  DirectoryGuard guard(folder ? folder->Text() : nullptr);
  Report(TheMessageText().Format(kSelectFile, "macro", "used."), 0);
  std::string path;
  const win::HWND frame = menu_->Context().frame ? menu_->Context().frame->Window() : Handle();
  if (!AskMacroFileName(frame, false, "Load Macro", kKeyMacroFilter, path, kLoadKeyMacroHelp))
    return 1;
  // Has to come before SetText, as it empties the file field too. It also drops the selection, so
  // the chosen file can be added as a new entry but not used to update one. A cancelled dialog
  // returns earlier and leaves the fields as they were.
  ClearFields();
  file_->SetText(path.c_str());
  UpdateButtons();
  text_->SetFocus();
  return 1;
}
