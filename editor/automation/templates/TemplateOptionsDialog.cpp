/*
 * Manages the template sets that a TemplateSetList owns; the list items hold raw pointers to them.
 * New and Edit run the template editor on a set and then save it, while Delete removes the file
 * and then the set. File work comes before the change to the list, so a failed save or removal
 * leaves the items as they were. changed_ is set only after the file operation has succeeded, and
 * filling the list resets it.
 */
#include "editor/automation/templates/TemplateOptionsDialog.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "editor/automation/templates/EditTemplateDialog.h"
#include "editor/automation/templates/TemplateSetList.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/shell/dialogs/ListLines.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Backend.h"

namespace {

constexpr int kCannotUpdate = 4129;
constexpr int kAlreadyExists = 2942;
constexpr int kConfirmDelete = 2943;
constexpr int kCannotDeleteDefault = 2944;
constexpr int kInvalidName = 2945;
constexpr char kDefaultItem[] = "<Default>";
constexpr char kDefaultTag[] = "QDT";

// Comparing the sizes first keeps the loop inside both texts. The casts matter because toupper is
// undefined for negative char values.
bool SameNoCase(const std::string& a, const char* b) {
  const std::size_t length = std::strlen(b);
  if (a.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool AskYesNo(const char* text) {
  return MessageBoxFor(nullptr, text, "Vexa", win::MB_YESNO) == win::IDYES;
}

}  // namespace

TemplateOptionsDialog::TemplateOptionsDialog(kit::Window* owner, TemplateSetList& sets,
                                             MainStatusBar* statusBar)
    : HelpDialog(owner, kResource, kHelpId, true),
      statusBar_(statusBar),
      sets_(sets),
      name_(this, 3501),
      description_(this, 2602),
      list_(this, 3502),
      new_(this, 2501),
      edit_(this, 1202),
      delete_(this, 2002) {
  // Three characters are also what TemplateFileName takes from a tag, so two different names typed
  // here do not share a file through shortening.
  name_.SetLimit(kNameLimit);
  name_.SetText("");
  name_.BindChange(this, &TemplateOptionsDialog::OnNameChange);
  list_.BindSelectionChange(this, &TemplateOptionsDialog::OnSelect);
  list_.BindDoubleClick(this, &TemplateOptionsDialog::OnEdit);
  Bind(DeletableList::DeleteItemMessage(), this, &TemplateOptionsDialog::OnDelete);
  new_.BindClick(this, &TemplateOptionsDialog::OnNew);
  edit_.BindClick(this, &TemplateOptionsDialog::OnEdit);
  delete_.BindClick(this, &TemplateOptionsDialog::OnDelete);
  new_.Disable();
  edit_.Disable();
  delete_.Disable();
  FillList();
}

TemplateOptionsDialog::~TemplateOptionsDialog() = default;

void TemplateOptionsDialog::FillList() {
  changed_ = false;
  list_.Clear();
  // Without any set the list shows a lone default item that is given no set pointer, and the
  // fields and focus are left alone.
  if (sets_.Sets().empty()) {
    list_.Add(kDefaultItem);
    return;
  }
  WaitCursorScope wait;
  name_.SetText("");
  description_.SetText("");
  for (const auto& set : sets_.Sets()) {
    const int index = list_.Add(set->szSetName);
    // The sets stay owned by sets_, so an item has to be deleted before its set is removed.
    list_.SetItemData(index, reinterpret_cast<win::LPARAM>(set.get()));
  }
  name_.SetFocus();
}

TemplateSet* TemplateOptionsDialog::SetAt(int index) {
  // Callers pass a selection or a search result straight in, and -1 for "none" becomes null.
  if (index < 0) return nullptr;
  return reinterpret_cast<TemplateSet*>(list_.ItemData(index));
}

void TemplateOptionsDialog::ReportError(const char* text) { ReportStatus(statusBar_, text, -1, 0); }

void TemplateOptionsDialog::UpdateNewButton() {
  name_.Text().empty() ? new_.Disable() : new_.Enable();
}

void TemplateOptionsDialog::ShowDescription() {
  const TemplateSet* set = SetAt(list_.Selection());
  description_.SetText(set ? set->szDescription : "");
}

// The editor writes into the set only on OK, so after false the set is unchanged.
bool TemplateOptionsDialog::RunEditor(TemplateSet& set, bool creating) {
  if (creating) {
    NewTemplateDialog dialog(this, set, statusBar_);
    dialog.RunModal();
    return dialog.Confirmed();
  }
  EditTemplateDialog dialog(this, set, statusBar_);
  dialog.RunModal();
  return dialog.Confirmed();
}

win::LRESULT TemplateOptionsDialog::OnNameChange(const kit::Event&) {
  UpdateNewButton();
  return 1;
}

win::LRESULT TemplateOptionsDialog::OnSelect(const kit::Event&) {
  edit_.Enable();
  delete_.Enable();
  // Choosing an existing set drops a half-typed name, which makes UpdateNewButton disable New.
  name_.SetText("");
  ShowDescription();
  UpdateNewButton();
  return 1;
}

// Creates a set under the typed name, in upper case. The set being replaced stays in place until
// the new one has been confirmed in the editor and saved, so declining the question, cancelling or
// a failed save keeps it.
win::LRESULT TemplateOptionsDialog::OnNew(const kit::Event&) {
  std::string name = name_.Text();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name.empty()) return 1;
  // "<" is kept for the default item's name. "qdt" is refused in any case because its file would
  // be VEXAQDT.TPL, the default set's own.
  if (name.find('<') != std::string::npos || SameNoCase(name, kDefaultTag)) {
    ReportError(TheMessageText().Format(kInvalidName, name.c_str()));
    name_.SelectAll();
    name_.SetFocus();
    return 1;
  }
  const int existing = FindExactLine(list_, name);
  if (existing >= 0 && !AskYesNo(TheMessageText().Format(kAlreadyExists, name.c_str()))) return 1;
  TemplateSet* replaced = SetAt(existing);

  auto set = std::make_unique<TemplateSet>(statusBar_, false);
  // The field's limit of 3 keeps the copy well within the 10 zeroed bytes, so the name is already
  // terminated.
  std::memcpy(set->szSetName, name.c_str(), name.size());
  if (!RunEditor(*set, true)) {
    name_.SetFocus();
    return 1;
  }
  const std::string path = TemplateFileName(name);
  if (!set->Save(path)) {
    ReportError(TheMessageText().Format(kCannotUpdate, path.c_str()));
    return 1;
  }
  // The new set takes the old one's place: its file was just written over.
  if (existing >= 0) {
    list_.Delete(existing);
    if (replaced != nullptr) sets_.Remove(replaced);
  }
  const int index = list_.Add(name.c_str());
  // The pointer is taken before ownership moves to sets_; the move does not change the set's
  // address.
  list_.SetItemData(index, reinterpret_cast<win::LPARAM>(set.get()));
  list_.Select(index);
  sets_.Add(std::move(set));
  name_.SetText("");
  UpdateNewButton();
  // This reads the list's selection, so it has to follow Select.
  ShowDescription();
  name_.SetFocus();
  changed_ = true;
  return 1;
}

win::LRESULT TemplateOptionsDialog::OnEdit(const kit::Event&) {
  const int selection = list_.Selection();
  TemplateSet* set = SetAt(selection);
  // A double click gets here without the Edit button, and the lone default item has no set behind
  // it.
  if (set == nullptr) {
    AlertBeep(16);
    return 1;
  }
  // The default set needs its tag: its item text "<Default>" would give VEXA<DE.TPL instead of
  // VEXAQDT.TPL.
  const std::string path =
      TemplateFileName(set == sets_.Default() ? kDefaultTag : list_.ItemText(selection));
  name_.SetText("");
  UpdateNewButton();
  if (!RunEditor(*set, false)) return 1;
  ShowDescription();
  if (!set->Save(path)) {
    ReportError(TheMessageText().Format(kCannotUpdate, path.c_str()));
    return 1;
  }
  changed_ = true;
  return 1;
}

// Deletes the selected set after a confirmation. The default set is refused here, since selecting
// it enables the button like any other item.
win::LRESULT TemplateOptionsDialog::OnDelete(const kit::Event&) {
  const int selection = list_.Selection();
  if (selection < 0) return 1;
  TemplateSet* set = SetAt(selection);
  if (set == nullptr || set == sets_.Default()) {
    ReportError(TheMessageText().Load(kCannotDeleteDefault));
    return 1;
  }
  const std::string text = list_.ItemText(selection);
  if (!AskYesNo(TheMessageText().Format(kConfirmDelete, text.c_str()))) return 1;
  const std::string path = TemplateFileName(text);
  // The file goes first: if it cannot be removed, the item and the set both stay.
  if (std::remove(path.c_str()) != 0) {
    ReportError(TheMessageText().Format(kCannotUpdate, path.c_str()));
    return 1;
  }
  description_.SetText("");
  list_.Delete(selection);
  SelectAfterRemoval(list_, selection);
  // Freed last, when no item points at it any more. If the set was the current one, Remove makes
  // the default current.
  sets_.Remove(set);
  changed_ = true;
  return 1;
}
