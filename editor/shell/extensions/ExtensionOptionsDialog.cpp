/*
 * Manages the profile files of the configuration folder, one document type per file: they are
 * loaded into records_ at construction, listed, and then created, cloned, edited or deleted.
 * records_ owns the records and the list items hold plain pointers to them, so an item and its
 * record must go together. The handlers change the file first and, when that succeeds, update the
 * list and records as needed, remove the extension from the shared table and set changed_. Unlike
 * the forms it opens, this dialog reports a failed file operation in the status bar and stays
 * open.
 */
#include "editor/shell/extensions/ExtensionOptionsDialog.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/doctypes/ProfilePath.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/ListLines.h"
#include "editor/shell/extensions/EditExtensionDialog.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Backend.h"

namespace {

constexpr int kReplaceQuestion = 3103;
constexpr int kDeleteQuestion = 3104;
constexpr int kCannotUpdate = 4129;
constexpr std::size_t kRecordsGrowBy = 5;

// The name must be longer than the suffix: "c.prf" passes in either case, but a bare ".prf" does
// not.
bool IsProfileFile(const std::string& name) {
  return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".PRF") == 0;
}

bool AskYesNo(const char* text) {
  return MessageBoxFor(nullptr, text, "Vexa", win::MB_YESNO) == win::IDYES;
}

void EnableIf(kit::Window& window, bool on) { on ? window.Enable() : window.Disable(); }

}  // namespace

ExtensionOptionsDialog::ExtensionOptionsDialog(kit::Window* owner, MainStatusBar* statusBar,
                                               DocumentTypeTable* table)
    : HelpDialog(owner, kResource, kHelpId, true),
      statusBar_(statusBar),
      table_(table),
      extension_(this, 1201),
      description_(this, 2602),
      list_(this, 2502),
      new_(this, 2501),
      clone_(this, 2603),
      edit_(this, 1202),
      delete_(this, 2002) {
  extension_.SetLimit(kExtensionLimit);
  extension_.BindChange(this, &ExtensionOptionsDialog::OnExtensionChange);
  list_.BindSelectionChange(this, &ExtensionOptionsDialog::OnSelect);
  list_.BindDoubleClick(this, &ExtensionOptionsDialog::OnEdit);
  Bind(DeletableList::DeleteItemMessage(), this, &ExtensionOptionsDialog::OnDelete);
  new_.BindClick(this, &ExtensionOptionsDialog::OnNew);
  clone_.BindClick(this, &ExtensionOptionsDialog::OnClone);
  edit_.BindClick(this, &ExtensionOptionsDialog::OnEdit);
  delete_.BindClick(this, &ExtensionOptionsDialog::OnDelete);
  // Nothing is typed or selected at the start. UpdateButtons later governs New and Clone, and
  // OnSelect enables Edit and Delete.
  for (kit::Button* button : {&new_, &edit_, &delete_, &clone_}) button->Disable();
  // FillList lists what LoadProfiles has put into records_, so the order matters.
  LoadProfiles();
  FillList();
}

ExtensionOptionsDialog::~ExtensionOptionsDialog() = default;

void ExtensionOptionsDialog::LoadProfiles() {
  WaitCursorScope wait;
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kConfigFolder) : nullptr;
  if (folder == nullptr) return;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an empty range instead of
  // an exception, and the dialog starts with no records.
  for (const auto& entry : std::filesystem::directory_iterator(folder->Text(), error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || !IsProfileFile(name)) continue;
    auto record = std::make_unique<DocumentType>(false);
    // A profile that fails to load is left out of the list, and its record is freed here.
    if (!record->Load(entry.path().string().c_str())) continue;
    // When the vector is full, room is made for five more. Growing it moves only the owning
    // pointers, so the record addresses held by list items stay valid.
    if (records_.size() == records_.capacity()) records_.reserve(records_.size() + kRecordsGrowBy);
    records_.push_back(std::move(record));
  }
}

void ExtensionOptionsDialog::FillList() {
  changed_ = false;
  list_.Clear();
  if (records_.empty()) return;
  WaitCursorScope wait;
  for (const auto& record : records_) {
    const int index = list_.Add(record->Extension());
    // The item carries the record's address, which RecordAt turns back into a pointer. This ties a
    // line to its record whatever position the list gives it.
    list_.SetItemData(index, reinterpret_cast<win::LPARAM>(record.get()));
  }
  description_.SetText("");
  extension_.SetFocus();
}

// Compares without regard to case and over at most kExtensionLength characters, and gives null
// when no record matches.
DocumentType* ExtensionOptionsDialog::FindRecord(const char* extension) {
  for (const auto& record : records_)
    if (strncasecmp(record->Extension(), extension, DocumentType::kExtensionLength) == 0)
      return record.get();
  return nullptr;
}

// A negative index, which is what the list reports without a selection, gives null. Callers can
// therefore pass Selection() straight in and test only the result.
DocumentType* ExtensionOptionsDialog::RecordAt(int index) {
  return index < 0 ? nullptr : reinterpret_cast<DocumentType*>(list_.ItemData(index));
}

void ExtensionOptionsDialog::ReportError(const char* text) {
  ReportStatus(statusBar_, text, -1, 0);
}

// New needs a typed extension, and Clone needs a selected source as well. As OnSelect clears the
// field, the source has to be picked before the new name is typed.
void ExtensionOptionsDialog::UpdateButtons() {
  const bool typed = !extension_.Text().empty();
  EnableIf(new_, typed);
  EnableIf(clone_, typed && list_.Selection() >= 0);
}

void ExtensionOptionsDialog::ShowDescription() {
  const DocumentType* record = RecordAt(list_.Selection());
  description_.SetText(record ? record->Description() : "");
}

void ExtensionOptionsDialog::DropFromTable(const char* extension) {
  if (table_ != nullptr) table_->Remove(extension);
}

bool ExtensionOptionsDialog::RunEditor(DocumentType& record, Form form) {
  if (form == Form::kNew) {
    NewExtensionDialog dialog(this, record, statusBar_);
    dialog.RunModal();
    return dialog.Confirmed();
  }
  ChangeExtensionDialog dialog(this, record, statusBar_);
  dialog.RunModal();
  return dialog.Confirmed();
}

// Gives the typed extension in upper case and the line that already has it, or a negative number
// if there is none. It returns false for an empty field or when the user declines to replace the
// existing one, so "cpp" asks first if "CPP" is listed.
bool ExtensionOptionsDialog::TypedExtension(std::string& extension, int& existing) {
  extension = extension_.Text();
  if (extension.empty()) return false;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have.
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  existing = FindExactLine(list_, extension);
  return existing < 0 || AskYesNo(TheMessageText().Format(kReplaceQuestion, extension.c_str()));
}

// Takes over a record whose profile is already saved. replacedLine is the line of an older record
// with the same extension, or negative if there is none.
void ExtensionOptionsDialog::AddRecord(std::unique_ptr<DocumentType> record, int replacedLine) {
  if (replacedLine >= 0) {
    // The pointer must be read before the line is deleted, since the item data goes with the line.
    // The erase below finds the old record by this address and frees it.
    DocumentType* replaced = RecordAt(replacedLine);
    list_.Delete(replacedLine);
    std::erase_if(records_, [replaced](const auto& held) { return held.get() == replaced; });
  }
  DropFromTable(record->Extension());
  const int index = list_.Add(record->Extension());
  // The address is stored before the move into records_, which hands over ownership but leaves the
  // record where it is.
  list_.SetItemData(index, reinterpret_cast<win::LPARAM>(record.get()));
  list_.Select(index);
  records_.push_back(std::move(record));
  extension_.SetText("");
  UpdateButtons();
  ShowDescription();
  changed_ = true;
}

win::LRESULT ExtensionOptionsDialog::OnExtensionChange(const kit::Event&) {
  UpdateButtons();
  return 1;
}

// Clearing the typed extension makes UpdateButtons disable New and Clone until something is typed
// again.
win::LRESULT ExtensionOptionsDialog::OnSelect(const kit::Event&) {
  edit_.Enable();
  delete_.Enable();
  extension_.SetText("");
  ShowDescription();
  UpdateButtons();
  return 1;
}

win::LRESULT ExtensionOptionsDialog::OnNew(const kit::Event&) {
  std::string extension;
  int existing = -1;
  if (!TypedExtension(extension, existing)) return 1;
  auto record = std::make_unique<DocumentType>(true);
  record->SetExtension(extension.c_str());
  // Until AddRecord, the record belongs to this method alone. Cancelling the form or failing to
  // save simply frees it, and the list, the table and any record to be replaced stay as they were.
  if (!RunEditor(*record, Form::kNew)) {
    extension_.SetFocus();
    return 1;
  }
  const std::string path = ProfilePath(extension.c_str());
  if (!record->Save(path.c_str())) {
    ReportError(TheMessageText().Format(kCannotUpdate, path.c_str()));
    return 1;
  }
  AddRecord(std::move(record), existing);
  return 1;
}

// Copies the selected type under the typed extension without opening a form. A source must be
// selected, otherwise the focus returns to the extension field.
win::LRESULT ExtensionOptionsDialog::OnClone(const kit::Event&) {
  std::string extension;
  int existing = -1;
  if (!TypedExtension(extension, existing)) return 1;
  const DocumentType* source = RecordAt(list_.Selection());
  if (source == nullptr) {
    extension_.SetFocus();
    return 1;
  }
  const std::string sourcePath = ProfilePath(source->Extension());
  auto record = std::make_unique<DocumentType>(false);
  // The copy is read from the source's profile on disk rather than from the record in memory. It
  // is a separate object, so the clone works even when it replaces its own source in AddRecord.
  if (!record->Load(sourcePath.c_str())) {
    ReportError(TheMessageText().Format(kCannotUpdate, sourcePath.c_str()));
    return 1;
  }
  // Set after Load so that the copy is saved and listed under the new extension, not the source's.
  record->SetExtension(extension.c_str());
  const std::string path = ProfilePath(extension.c_str());
  if (!record->Save(path.c_str())) {
    ReportError(TheMessageText().Format(kCannotUpdate, path.c_str()));
    return 1;
  }
  AddRecord(std::move(record), existing);
  return 1;
}

// Serves both the Edit button and a double click in the list. The form writes into the listed
// record itself, so the item's pointer stays valid and only the description has to be shown again.
win::LRESULT ExtensionOptionsDialog::OnEdit(const kit::Event&) {
  DocumentType* record = RecordAt(list_.Selection());
  if (record == nullptr) {
    AlertBeep(16);
    return 1;
  }
  extension_.SetText("");
  if (!RunEditor(*record, Form::kChange)) return 1;
  ShowDescription();
  const std::string path = ProfilePath(record->Extension());
  if (!record->Save(path.c_str())) {
    ReportError(TheMessageText().Format(kCannotUpdate, path.c_str()));
    return 1;
  }
  // Reached only after a successful save, so the table keeps its entry if the profile could not be
  // written.
  DropFromTable(record->Extension());
  changed_ = true;
  return 1;
}

win::LRESULT ExtensionOptionsDialog::OnDelete(const kit::Event&) {
  const int selection = list_.Selection();
  DocumentType* record = RecordAt(selection);
  if (record == nullptr) return 1;
  // A copy, because the record is freed before the extension is used for the last time, in
  // DropFromTable.
  const std::string extension = record->Extension();
  if (!AskYesNo(TheMessageText().Format(kDeleteQuestion, extension.c_str()))) return 1;
  const std::string path = ProfilePath(extension.c_str());
  // The file goes first: if it cannot be removed, the list, the record and the table all stay as
  // they are.
  if (std::remove(path.c_str()) != 0) {
    ReportError(TheMessageText().Format(kCannotUpdate, path.c_str()));
    return 1;
  }
  description_.SetText("");
  // The line is removed before its record is freed, so no list item is left pointing at a dead
  // record.
  list_.Delete(selection);
  SelectAfterRemoval(list_, selection);
  std::erase_if(records_, [record](const auto& held) { return held.get() == record; });
  DropFromTable(extension.c_str());
  changed_ = true;
  return 1;
}
