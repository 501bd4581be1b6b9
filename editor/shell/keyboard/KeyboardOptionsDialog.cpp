/*
 * Lists the built-in keymap and the keymap files of the configuration folder, and runs the button
 * actions on them. New and Import take their name from the edit field through TypedBaseName; Edit,
 * Delete, Export and OK take theirs from the list through SelectedName, where an empty string
 * means no selection. UpdateButtons mirrors this split and has to follow each change to the field
 * or the selection. OK and Delete also change the stored keymap name and have the command context
 * load a keymap.
 */
#include "editor/shell/keyboard/KeyboardOptionsDialog.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/OpenFileQuestion.h"
#include "editor/shell/keyboard/KeyBindingDialog.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/KeymapFiles.h"
#include "editor/view/keymaps/KeymapText.h"

namespace {

constexpr int kImportDone = 2920;
constexpr int kImportError = 2921;
constexpr int kExportDone = 2922;
constexpr int kSelectFile = 2927;
constexpr int kBadName = 3002;
constexpr int kCannotEditDefault = 3009;
constexpr int kCannotDeleteDefault = 3010;
constexpr int kAccessDenied = 4138;
constexpr int kImportPathSize = 256;

// Null when there are no options or no folder is set; otherwise the text belongs to the options'
// own string, so callers must not free it.
const char* ConfigFolder() {
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kConfigFolder) : nullptr;
  return folder ? folder->Text() : nullptr;
}

// Compares only the tail, ignoring case: for "my.bnd" and ".BND" it checks positions 2 to 5. The
// casts to unsigned char are needed because tolower is undefined for negative values other than
// EOF.
bool EndsWithNoCase(const std::string& text, const char* suffix) {
  const std::string tail = suffix;
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])) !=
        std::tolower(static_cast<unsigned char>(tail[i])))
      return false;
  return true;
}

// As the list shows a keymap file: cut at the first '.', lower case with a capital first.
std::string ListedName(std::string name) {
  // MYKEYS.BND is cut to MYKEYS, lowered to mykeys and shown as Mykeys. A file name that starts
  // with a dot becomes empty, hence the check before the first letter is raised.
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

KeyboardOptionsDialog::KeyboardOptionsDialog(kit::Window* owner, MainStatusBar* statusBar,
                                             CommandContext* context)
    : HelpDialog(owner, kResource, kHelpId, true),
      statusBar_(statusBar),
      context_(context),
      name_(this, 3103),
      current_(this, 3102),
      keymaps_(this, 3101),
      new_(this, 2501),
      edit_(this, 1202),
      delete_(this, 2002),
      import_(this, 2809),
      export_(this, 2810),
      ok_(this, 91) {
  name_.SetLimit(kNameLimit);
  name_.BindChange(this, &KeyboardOptionsDialog::OnNameChange);
  keymaps_.BindSelectionChange(this, &KeyboardOptionsDialog::OnListChange);
  // A double click on a row does the same as the Edit button, including the refusal for the
  // built-in keymap.
  keymaps_.BindDoubleClick(this, &KeyboardOptionsDialog::OnEdit);
  new_.BindClick(this, &KeyboardOptionsDialog::OnNew);
  edit_.BindClick(this, &KeyboardOptionsDialog::OnEdit);
  delete_.BindClick(this, &KeyboardOptionsDialog::OnDelete);
  import_.BindClick(this, &KeyboardOptionsDialog::OnImport);
  export_.BindClick(this, &KeyboardOptionsDialog::OnExport);
  ok_.BindClick(this, &KeyboardOptionsDialog::OnOkButton);
  // Besides filling the list, this sets the first state of the buttons and shows the current
  // keymap's name, so it comes after the controls are set up.
  Refresh();
  name_.SetFocus();
}

KeyboardOptionsDialog::~KeyboardOptionsDialog() = default;

bool KeyboardOptionsDialog::IsKeymapBaseName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c == ' ' || c == '/' || c == '\\' || c == '.') return false;
  return true;
}

void KeyboardOptionsDialog::Report(const char* text, int beepKind) {
  ReportStatus(statusBar_, text, beepKind, 1);
}

void KeyboardOptionsDialog::ReportError(const char* text) { ReportStatus(statusBar_, text, -1, 0); }

void KeyboardOptionsDialog::Refresh() {
  {
    // The wait cursor is held only for this block, while the folder is scanned.
    WaitCursorScope wait;
    keymaps_.Clear();
    // The built-in keymap is added by name, so the list offers it even when no folder is
    // configured.
    keymaps_.Add(kDefaultKeymapName);
    const char* folder = ConfigFolder();
    std::error_code error;
    if (folder != nullptr) {
      // Passing an error code makes a folder that cannot be opened give an empty range instead of
      // an exception.
      for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file(error) && EndsWithNoCase(file, ".BND"))
          keymaps_.Add(ListedName(file).c_str());
      }
    }
  }
  UpdateButtons();
  ShowCurrent();
}

// New and Import need a typed name, the other four buttons a selected row; the two groups are
// switched independently.
void KeyboardOptionsDialog::UpdateButtons() {
  const bool typed = !name_.Text().empty();
  const bool selected = keymaps_.Selection() >= 0;
  for (kit::Button* button : {&new_, &import_}) typed ? button->Enable() : button->Disable();
  for (kit::Button* button : {&edit_, &ok_, &export_, &delete_})
    selected ? button->Enable() : button->Disable();
}

// The label follows the stored option, not the list selection; without options it names the
// built-in keymap.
void KeyboardOptionsDialog::ShowCurrent() {
  const EditorOptions* options = EditorOptions::Instance();
  current_.SetText(options ? options->KeymapName() : kDefaultKeymapName);
}

std::string KeyboardOptionsDialog::SelectedName() {
  const int selection = keymaps_.Selection();
  return selection < 0 ? std::string() : keymaps_.ItemText(selection);
}

bool KeyboardOptionsDialog::TypedBaseName(std::string& name) {
  name = name_.Text();
  if (IsKeymapBaseName(name)) return true;
  ReportError(TheMessageText().Load(kBadName));
  // The rejected text is selected and focused, so the next keystroke replaces it.
  name_.SelectAll();
  name_.SetFocus();
  return false;
}

int KeyboardOptionsDialog::RunBindingDialog(const std::string& name, bool editing) {
  KeyBindingDialog dialog(this, statusBar_, name, editing);
  return dialog.RunModal();
}

win::LRESULT KeyboardOptionsDialog::OnNameChange(const kit::Event&) {
  UpdateButtons();
  return 1;
}

win::LRESULT KeyboardOptionsDialog::OnListChange(const kit::Event&) {
  UpdateButtons();
  return 1;
}

win::LRESULT KeyboardOptionsDialog::OnNew(const kit::Event&) {
  std::string name;
  if (!TypedBaseName(name)) return 1;
  if (RunBindingDialog(name, false) == 1) {
    // TypedBaseName has refused empty names, so the first character exists. It is raised to match
    // the capital that ListedName gives to files found by a scan.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    keymaps_.Add(name.c_str());
    // With the selection dropped and the field emptied, UpdateButtons disables all six buttons
    // until the user types or selects again.
    keymaps_.Select(-1);
    name_.SetText("");
    UpdateButtons();
  }
  return 1;
}

win::LRESULT KeyboardOptionsDialog::OnEdit(const kit::Event&) {
  const std::string name = SelectedName();
  if (name.empty()) return 1;
  // The built-in keymap can be selected and made current, but not edited; Delete has the same
  // guard.
  if (name == kDefaultKeymapName) {
    Report(TheMessageText().Load(kCannotEditDefault), 64);
    return 1;
  }
  RunBindingDialog(name, true);
  return 1;
}

win::LRESULT KeyboardOptionsDialog::OnDelete(const kit::Event&) {
  std::string name = SelectedName();
  if (name.empty()) return 1;
  if (name == kDefaultKeymapName) {
    Report(TheMessageText().Load(kCannotDeleteDefault), 64);
    return 1;
  }
  const std::string path = KeymapPath(name);
  // The file goes first: if it cannot be removed, the list, the options and the loaded keymap stay
  // as they were.
  if (std::remove(path.c_str()) != 0) {
    ReportError(TheMessageText().Load(kAccessDenied));
    return 1;
  }
  Refresh();
  keymaps_.Select(-1);
  // When the deleted keymap was the current one, the label, the stored option and the context's
  // keymap all go back to the built-in one, so none of them still names the removed file.
  if (name == current_.Text()) {
    current_.SetText(kDefaultKeymapName);
    if (EditorOptions* options = EditorOptions::Instance())
      options->SetKeymapName(kDefaultKeymapName);
    if (context_ != nullptr) context_->LoadConfiguredKeymap(kDefaultKeymapName);
  }
  UpdateButtons();
  ShowCurrent();
  return 1;
}

win::LRESULT KeyboardOptionsDialog::OnImport(const kit::Event&) {
  std::string name;
  if (!TypedBaseName(name)) return 1;
  DirectoryGuard guard(ConfigFolder());
  Report(TheMessageText().Format(kSelectFile, "keymap", "imported."), 0);
  const std::string path =
      AskOpenFileName(Handle(), "Keymap Import File",
                      "Keymap Files (*.key)|*.key|All Files (*.*)|*.*|", kImportPathSize);
  // An empty path ends the import before anything is read or saved.
  if (path.empty()) return 1;
  // The text is read into a temporary keymap and saved under the typed name only after the read
  // succeeds, so a failed read never reaches SaveKeymap.
  Keymap imported;
  if (!ImportKeymapText(imported, path.c_str())) return 1;
  if (!SaveKeymap(imported, name)) {
    Report(TheMessageText().Load(kImportError), 64);
    return 1;
  }
  keymaps_.Add(name.c_str());
  name_.SetText("");
  Report(TheMessageText().Load(kImportDone), 0);
  return 1;
}

win::LRESULT KeyboardOptionsDialog::OnExport(const kit::Event&) {
  std::string name = SelectedName();
  if (name.empty()) return 1;
  std::unique_ptr<Keymap> keymap = Keymap::FromName(name);
  if (!keymap->IsValid()) return 1;
  DirectoryGuard guard(ConfigFolder());
  // The name carries no folder: Mykeys becomes Mykeys.QEX.
  const std::string file = name + ".QEX";
  if (!ExportKeymapText(*keymap, file.c_str())) {
    ReportError(TheMessageText().Load(kImportError));
    return 1;
  }
  Report(TheMessageText().Format(kExportDone, name.c_str()), 64);
  return 1;
}

win::LRESULT KeyboardOptionsDialog::OnOkButton(const kit::Event&) {
  const std::string name = SelectedName();
  if (name.empty()) return 1;
  if (EditorOptions* options = EditorOptions::Instance()) options->SetKeymapName(name.c_str());
  // The dialog closes with 1 once the context has loaded the keymap, or at once when there is no
  // context. After a failed load it stays open, so another keymap can be chosen.
  if (context_ == nullptr || context_->LoadConfiguredKeymap(name.c_str())) EndDialog(1);
  return 1;
}
