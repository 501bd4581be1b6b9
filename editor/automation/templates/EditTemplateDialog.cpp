/*
 * Edits one template set through private copies of its records, so the set stays as it was until
 * OK. Each list item carries a raw pointer to a copy that records_ owns, and the two must be added
 * to and removed from together. Selecting an item loads its copy into the two fields; Add, Delete
 * and Update then change the list and not the set. OK walks the list in its displayed order and
 * writes everything into the set, and the caller learns of it from Confirmed().
 */
#include "editor/automation/templates/EditTemplateDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/TextHelpers.h"
#include "editor/shell/dialogs/ListLines.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/dialog/Dialog.h"

namespace {

constexpr int kBadKeyword = 2933;
constexpr int kBlankInKeyword = 2935;
constexpr int kTabColumn = 42;

void EnableIf(kit::Window& window, bool on) { on ? window.Enable() : window.Disable(); }

}  // namespace

EditTemplateDialog::EditTemplateDialog(kit::Window* owner, TemplateSet& set,
                                       MainStatusBar* statusBar)
    : EditTemplateDialog(owner, set, statusBar, "Edit Template", kHelpId) {}

EditTemplateDialog::EditTemplateDialog(kit::Window* owner, TemplateSet& set,
                                       MainStatusBar* statusBar, const char* caption, int helpId)
    : HelpDialog(owner, kResource, helpId, true),
      set_(set),
      statusBar_(statusBar),
      ignoreCase_(this, 2811),
      keyword_(this, 2201),
      body_(this, 2202),
      list_(this, 2203),
      description_(this, 3702),
      add_(this, 2001),
      delete_(this, 2002),
      update_(this, 91),
      useDefaults_(this, 3701) {
  SetText(caption);
  for (kit::Edit* edit : {&keyword_, &body_, &description_})
    edit->BindChange(this, &EditTemplateDialog::OnFieldChange);
  list_.BindSelectionChange(this, &EditTemplateDialog::OnSelectEvent);
  Bind(DeletableList::DeleteItemMessage(), this, &EditTemplateDialog::OnDeleteKey);
  add_.BindClick(this, &EditTemplateDialog::OnAddClick);
  delete_.BindClick(this, &EditTemplateDialog::OnDeleteClick);
  update_.BindClick(this, &EditTemplateDialog::OnUpdateClick);
  keyword_.SetLimit(TemplateRecord::kKeywordLimit);
  body_.SetLimit(TemplateRecord::kBodyLimit);
  description_.SetLimit(TemplateSet::kDescriptionSize);
  // The low word of the base units is the average character width. The division comes first and
  // drops the remainder: a width of 8 gives 8 / 4 * 42 = 84, and a width of 10 gives 84 too.
  const int tabStop = static_cast<int>(win::GetDialogBaseUnits() & 0xFFFF) / 4 * kTabColumn;
  list_.SetTabStops(1, &tabStop);
  add_.Disable();
  delete_.Disable();
  update_.Disable();
  Fill();
}

EditTemplateDialog::~EditTemplateDialog() = default;

// Inside this constructor kHelpId is the class's own 81, which hides the base's 82; the dialog
// resource is the same for both.
NewTemplateDialog::NewTemplateDialog(kit::Window* owner, TemplateSet& set, MainStatusBar* statusBar)
    : EditTemplateDialog(owner, set, statusBar, "New Template", kHelpId) {}

// OnAdd compares these texts to find duplicates, so keyword and body must both be in them in full.
// "if" is filled up with eight blanks before the tab.
std::string EditTemplateDialog::ItemText(const TemplateRecord& record) {
  std::string text(record.szKeyword);
  text.resize(TemplateRecord::kKeywordLimit, ' ');
  return text + "\t" + record.szBody;
}

void EditTemplateDialog::Fill() {
  changed_ = false;
  // The items go before the records, because their item data points at them.
  list_.Clear();
  records_.clear();
  // The default set has no other set to fall back on, so the box is cleared and locked, and OK
  // then stores 0 for it.
  if (set_.sDefault) {
    useDefaults_.SetChecked(false);
    useDefaults_.Disable();
  } else {
    useDefaults_.SetChecked(set_.sUseDefaults != 0);
  }
  ignoreCase_.SetChecked(set_.sIgnoreCase != 0);
  description_.SetText(set_.szDescription);
  for (const TemplateRecord& record : set_.pTemplates)
    AddItem(std::make_unique<TemplateRecord>(record));
}

void EditTemplateDialog::AddItem(std::unique_ptr<TemplateRecord> record) {
  const int index = list_.Add(ItemText(*record).c_str());
  // The pointer stays valid while records_ grows: the vector moves its unique_ptrs, not the
  // records they hold.
  list_.SetItemData(index, reinterpret_cast<win::LPARAM>(record.get()));
  records_.push_back(std::move(record));
}

TemplateRecord* EditTemplateDialog::RecordAt(int index) {
  return reinterpret_cast<TemplateRecord*>(list_.ItemData(index));
}

void EditTemplateDialog::RemoveItem(int index) {
  // The pointer is read while the item still exists, and the record is freed only once no item
  // refers to it.
  TemplateRecord* record = RecordAt(index);
  list_.Delete(index);
  std::erase_if(records_, [record](const auto& held) { return held.get() == record; });
}

void EditTemplateDialog::ReportError(const char* text) { ReportStatus(statusBar_, text, -1, 0); }

// Delete needs a selection, Add needs both fields filled, and Update needs all of that. With an
// item selected and the body emptied, just Delete stays enabled.
void EditTemplateDialog::UpdateButtons() {
  const bool selected = list_.Selection() >= 0;
  EnableIf(delete_, selected);
  const bool complete = !keyword_.Text().empty() && !body_.Text().empty();
  EnableIf(add_, complete);
  EnableIf(update_, complete && selected);
}

void EditTemplateDialog::ClearForNext() {
  keyword_.SetText("");
  body_.SetText("");
  list_.Select(-1);
  // The buttons are disabled after the fields are emptied, so an OnFieldChange set off by SetText
  // cannot leave one of them enabled.
  add_.Disable();
  delete_.Disable();
  update_.Disable();
  keyword_.SetFocus();
  changed_ = true;
}

// Copies the selected record into the fields. Typing there afterwards leaves the record alone
// until Update. Without a selection the fields keep their text.
int EditTemplateDialog::OnSelect() {
  const int selection = list_.Selection();
  if (selection < 0) {
    delete_.Disable();
    return 1;
  }
  if (const TemplateRecord* record = RecordAt(selection)) {
    keyword_.SetText(record->szKeyword);
    body_.SetText(record->szBody);
  }
  UpdateButtons();
  return 1;
}

// Checks the keyword, builds a record from the fields and lists it unless an identical line
// exists. The same keyword with a different body counts as a new template. When the input is
// refused or already listed, the fields keep their body text and changed_ is not touched.
int EditTemplateDialog::OnAdd() {
  std::string keyword = keyword_.Text();
  keyword.resize(std::min<std::size_t>(keyword.size(), TemplateRecord::kKeywordLimit));
  TrimTrailingBlanks(keyword.data());
  // The trimming works on the character buffer, so the string's size has to be brought back in
  // line with the terminator: "if" followed by two blanks goes from size 4 to 2. That size becomes
  // sKeywordLength.
  keyword.resize(std::strlen(keyword.c_str()));
  if (keyword.empty()) {
    keyword_.SetText(keyword.c_str());
    keyword_.SetFocus();
    ReportError(TheMessageText().Load(kBadKeyword));
    return 1;
  }
  // Trailing blanks are gone by now, so this refuses leading and inner ones, as in "for each".
  if (keyword.find_first_of(" \t") != std::string::npos) {
    ReportError(TheMessageText().Load(kBlankInKeyword));
    keyword_.SelectAll();
    keyword_.SetFocus();
    return 1;
  }
  // The new record is zero-filled and both copies stop one byte short of their fields at most, so
  // the texts are terminated without further work.
  auto record = std::make_unique<TemplateRecord>();
  record->sKeywordLength = static_cast<std::uint16_t>(keyword.size());
  std::memcpy(record->szKeyword, keyword.c_str(), keyword.size());
  const std::string body = body_.Text();
  std::memcpy(record->szBody, body.c_str(),
              std::min<std::size_t>(body.size(), TemplateRecord::kBodyLimit));
  // The same keyword with the same expansion is there already: show it, add nothing.
  const std::string text = ItemText(*record);
  if (const int same = FindExactLine(list_, text); same >= 0) {
    list_.Select(same);
    return 1;
  }
  AddItem(std::move(record));
  ClearForNext();
  return 1;
}

int EditTemplateDialog::OnDelete() {
  const int selection = list_.Selection();
  // The Delete key in the list also leads here and does not pass through the button, so a
  // selection is not certain.
  if (selection < 0) return 1;
  RemoveItem(selection);
  ClearForNext();
  return 1;
}

int EditTemplateDialog::OnUpdate() {
  const int selection = list_.Selection();
  if (selection < 0) return 1;
  // The old item goes first; otherwise OnAdd would find an unchanged template as a duplicate of
  // itself.
  RemoveItem(selection);
  return OnAdd();
}

int EditTemplateDialog::OnOK() {
  if (!Validate()) return 1;
  std::string description = description_.Text();
  // One of the 35 bytes is kept for the terminator, so at most 34 characters are stored.
  if (description.size() > TemplateSet::kDescriptionSize - 1)
    description.resize(TemplateSet::kDescriptionSize - 1);
  // Save writes the whole field, so the rest of a longer earlier description is wiped first.
  std::memset(set_.szDescription, 0, sizeof set_.szDescription);
  std::memcpy(set_.szDescription, description.c_str(), description.size());
  set_.sUseDefaults = useDefaults_.IsChecked() ? 1 : 0;
  set_.sIgnoreCase = ignoreCase_.IsChecked() ? 1 : 0;
  const int count = list_.Count();
  // This empties the set's own records. The loop can still fill them because the items point at
  // the private copies.
  set_.SetCount(count);
  for (int i = 0; i < count; ++i)
    if (const TemplateRecord* record = RecordAt(i)) set_.SetRecord(*record, i);
  confirmed_ = true;
  EndDialog(1);
  return 1;
}

win::LRESULT EditTemplateDialog::OnFieldChange(const kit::Event&) {
  UpdateButtons();
  return 1;
}

win::LRESULT EditTemplateDialog::OnSelectEvent(const kit::Event&) { return OnSelect(); }
win::LRESULT EditTemplateDialog::OnAddClick(const kit::Event&) { return OnAdd(); }
win::LRESULT EditTemplateDialog::OnDeleteClick(const kit::Event&) { return OnDelete(); }
win::LRESULT EditTemplateDialog::OnUpdateClick(const kit::Event&) { return OnUpdate(); }
win::LRESULT EditTemplateDialog::OnDeleteKey(const kit::Event&) { return OnDelete(); }
