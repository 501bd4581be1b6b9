/*
 * Keeps the list of menu macros in step with its file and with the Macros pop-up. An entry's place
 * i in the list decides everything else: its record in the file, its command id kFirstId + i and
 * its number i + 1 for RunMenuMacro. The constructor loads the list; later changes through Add,
 * Remove or the options dialog touch only memory until SaveList and RebuildMenu are called.
 * Loading, saving and running a macro end in the context's KeyMacroRecorder, which holds the
 * events themselves.
 */
#include "editor/automation/macros/MacroMenu.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "editor/automation/macros/KeyMacroRecorder.h"
#include "editor/automation/macros/MacroFileDialog.h"
#include "editor/automation/macros/MacroOptionsDialog.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/datafiles/MacroInfoFile.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/MenuKeyTexts.h"
#include "platform/dos/FullPath.h"
#include "platform/win/Gui.h"

namespace {

MacroMenu* theMenu = nullptr;
constexpr int kCannotCreate = 3115;
constexpr int kUnknownFormat = 3116;
constexpr int kUnexpected = 4131;
constexpr int kSelectFile = 2927;
constexpr int kReadPermission = 0x180;
constexpr std::size_t kTextWidth = 41;
constexpr std::size_t kPathWidth = 256;

// Reads at most width - 1 characters, so a field without a terminating NUL still ends inside its
// own bytes: a 41-byte field gives up to 40 characters.
std::string TextAt(const unsigned char* bytes, std::size_t width) {
  const char* text = reinterpret_cast<const char*>(bytes);
  return std::string(text, strnlen(text, width - 1));
}

// Writes exactly width bytes with at least one closing zero, cutting longer text. "abc" in a
// 41-byte field becomes 3 characters and 38 zeros; LoadList depends on this fixed size to find
// each record.
void PutText(std::vector<unsigned char>& out, const std::string& text, std::size_t width) {
  const std::size_t length = std::min(text.size(), width - 1);
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
  out.insert(out.end(), width - length, 0);
}

const char* FolderOf(int bit) {
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(bit) : nullptr;
  return folder ? folder->Text() : nullptr;
}

}  // namespace

// Only a leading slash makes a name absolute: with /home/u as the current directory, sub/a.mac is
// looked for as /home/u/sub/a.mac. Directories are refused, and name is changed only on success.
bool ResolveMacroFile(std::string& name) {
  if (name.empty()) return false;
  std::string candidate = name;
  if (candidate.front() != '/') candidate = dos::CurrentDirectory() + "/" + candidate;
  struct stat info {};
  if (::stat(candidate.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  name = candidate.substr(0, MacroMenuEntry::kPathLength);
  return true;
}

MacroMenu::MacroMenu(CommandContext& context) : context_(&context) {
  theMenu = this;
  LoadList();
}

MacroMenu::~MacroMenu() {
  // A menu constructed later has taken over theMenu, and ending an older one must not unhook it.
  if (theMenu == this) theMenu = nullptr;
}

MacroMenu* MacroMenu::Instance() { return theMenu; }

void MacroMenu::Report(const char* text, int beepKind) { context_->Report(text, beepKind); }

std::string MacroMenu::FilePath() const {
  const char* folder = FolderOf(EditorOptions::kConfigFolder);
  return std::string(folder ? folder : "") + kFileName;
}

// The list is emptied first, so a failed load leaves no entries rather than the former ones. A
// file that does not exist is no failure and simply means an empty list.
int MacroMenu::LoadList() {
  entries_.clear();
  MacroInfoFile file(FilePath());
  if (!file.Exists()) return 1;
  if (!file.OpenAndReadHeader(RawFile::kReadOnly, kReadPermission)) {
    Report(TheMessageText().Format(kCannotCreate, kFileName), -1);
    return 0;
  }
  const std::vector<unsigned char> body = file.ReadRest();
  const bool known = file.CheckHeader(kMacroInfoFileKind);
  const bool newer = !file.IsVersionAtMost(kMacroInfoFileVersion);
  file.Close(false);
  // The body is one count byte followed by records of 297 bytes, so a count of 2 needs at least 1
  // + 2 * 297 = 595 bytes. Extra bytes at the end are accepted.
  const std::size_t count = body.empty() ? 0 : body[0];
  // A count that its entries do not fill marks a damaged file: nothing of it is taken.
  if (!known || body.empty() || body.size() < 1 + count * kEntrySize) {
    Report(TheMessageText().Format(kUnknownFormat, kFileName), -1);
    return 0;
  }
  // Beyond the 15 entries the ids belong to the tool commands.
  for (std::size_t n = 0; n < count && n < kMaxEntries; ++n) {
    auto entry = std::make_unique<MacroMenuEntry>();
    if (!newer) {
      // For n = 1 the record starts at 1 + 297 = 298, with the menu text there and the path 41
      // bytes on, at 339.
      const unsigned char* at = body.data() + 1 + n * kEntrySize;
      entry->szItemText = TextAt(at, kTextWidth);
      entry->szKeyMacroPath = TextAt(at + kTextWidth, kPathWidth);
    }
    entries_.push_back(std::move(entry));
  }
  return 1;
}

int MacroMenu::SaveList() {
  // Written beside the old list and renamed over it.
  MacroInfoFile file(FilePath());
  if (!file.CreateAndWriteHeader()) {
    Report(TheMessageText().Format(kCannotCreate, kFileName), -1);
    return 0;
  }
  std::vector<unsigned char> body;
  // The count is capped just as the loop below is, because LoadList rejects a file whose count
  // exceeds its records.
  body.push_back(static_cast<unsigned char>(std::min(Count(), kMaxEntries)));
  for (int n = 0; n < Count() && n < kMaxEntries; ++n) {
    PutText(body, Entry(n).szItemText, kTextWidth);
    PutText(body, Entry(n).szKeyMacroPath, kPathWidth);
  }
  if (!file.WriteAndCommit(body)) {
    Report(TheMessageText().Format(kCannotCreate, kFileName), -1);
    return 0;
  }
  return 1;
}

std::string MacroMenu::ItemLabel(int i) const {
  std::string label = Entry(i).szItemText;
  std::string keys;
  // The keys the keymap binds, not a fixed text: a changed keymap changes the labels.
  if (context_->keymap != nullptr && KeyTextForCommand(*context_->keymap, keys, kFirstId + i))
    label += keys;
  return label;
}

void MacroMenu::AppendMenuItems(win::HMENU menu, int removedBefore) {
  if (menu == nullptr) return;
  for (int i = 0; i < Count() && i < kMaxEntries; ++i)
    win::AppendMenuA(menu, win::MF_STRING, static_cast<win::UINT_PTR>(kFirstId + i),
                     ItemLabel(i).c_str());
  // The separator is placed by command id in front of item kFirstId, so the items must already
  // have been appended.
  if (Count() > 0 && removedBefore == 0)
    win::InsertMenuA(menu, kFirstId, win::MF_BYCOMMAND | win::MF_SEPARATOR, kSeparatorId, nullptr);
  if (context_->frame != nullptr) win::DrawMenuBar(context_->frame->Window());
}

// Takes items out by id until one is missing, which works because the ids are given without gaps.
// With three items, 1042 to 1044 go, 1045 fails, and the 3 passed on tells AppendMenuItems not to
// insert another separator.
void MacroMenu::RebuildMenu(win::HMENU menu) {
  if (menu == nullptr) return;
  int removed = 0;
  while (removed < kMaxEntries &&
         win::RemoveMenu(menu, static_cast<win::UINT>(kFirstId + removed), win::MF_BYCOMMAND))
    ++removed;
  AppendMenuItems(menu, removed);
}

win::HMENU MacroMenu::MacrosPopup() const {
  if (context_->frame == nullptr) return nullptr;
  const win::HMENU bar = win::GetMenu(context_->frame->Window());
  if (bar == nullptr) return nullptr;
  // GetSubMenu counts from 0, so the place is 4, or 5 with a maximised child.
  const int place = kMacrosPopup + (context_->frame->IsActiveChildMaximized() ? 1 : 0);
  return win::GetSubMenu(bar, place);
}

bool MacroMenu::ShowOptions() {
  const win::HWND owner = context_->frame != nullptr ? context_->frame->Window() : nullptr;
  bool changed = false;
  {
    // The constructor runs the dialog until it is closed, so Changed() on the next line already
    // gives the final answer. The block destroys the dialog before the list is saved.
    MacroOptionsDialog dialog(owner, *this);
    changed = dialog.Changed();
  }
  if (changed) SaveList();
  return changed;
}

int MacroMenu::RunMenuMacro(int n) {
  // Entry does no range check of its own, so n must be tested first; n = 1 then reads Entry(0).
  if (n < 1 || n > Count()) {
    Report(TheMessageText().Format(kUnexpected, "QXPMAC01", "203"), -1);
    return 0;
  }
  KeyMacroRecorder* recorder = KeyMacroRecorder::Of(*context_);
  return recorder != nullptr ? recorder->Load(Entry(n - 1).szKeyMacroPath.c_str()) : 0;
}

// Answers 0 for a missing recorder, a cancelled dialog and a failed load alike. The guard stays in
// scope until the recorder has finished with the file.
int MacroMenu::LoadKeyMacro() {
  KeyMacroRecorder* recorder = KeyMacroRecorder::Of(*context_);
  if (recorder == nullptr) return 0;
  DirectoryGuard guard(FolderOf(EditorOptions::kMacrosFolder));
  Report(TheMessageText().Format(kSelectFile, "macro", "loaded."), 0);
  std::string path;
  const win::HWND owner = context_->frame != nullptr ? context_->frame->Window() : nullptr;
  if (!AskMacroFileName(owner, false, "Load Macro", kKeyMacroFilter, path, kLoadKeyMacroHelp))
    return 0;
  return recorder->Load(path.c_str());
}

int MacroMenu::SaveKeyMacro() {
  KeyMacroRecorder* recorder = KeyMacroRecorder::Of(*context_);
  if (recorder == nullptr) return 0;
  DirectoryGuard guard(FolderOf(EditorOptions::kMacrosFolder));
  Report(TheMessageText().Format(kSelectFile, "macro", "saved."), 0);
  std::string path;
  const win::HWND owner = context_->frame != nullptr ? context_->frame->Window() : nullptr;
  if (!AskMacroFileName(owner, true, "Save Macro", kKeyMacroFilter, path, kSaveKeyMacroHelp))
    return 0;
  return recorder->Save(path.c_str());
}

// Compares the whole text exactly and returns the first match. Each entry is allocated on its own,
// so the pointer stays good while the list grows and ends only with the entry's removal.
MacroMenuEntry* MacroMenu::FindByName(const std::string& text) {
  for (auto& entry : entries_)
    if (entry->szItemText == text) return entry.get();
  return nullptr;
}

bool MacroMenu::Add(const MacroMenuEntry& entry) {
  if (Count() >= kMaxEntries) return false;
  entries_.push_back(std::make_unique<MacroMenuEntry>(entry));
  return true;
}

// Matches by address, not by text: a copy of an entry removes nothing, nor does null. The entry is
// freed here, so the caller's pointer must not be used afterwards.
void MacroMenu::Remove(const MacroMenuEntry* entry) {
  std::erase_if(entries_, [entry](const auto& held) { return held.get() == entry; });
}
