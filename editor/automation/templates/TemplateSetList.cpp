/*
 * Owns the template sets of the configuration folder and answers keyword lookups from them. The
 * constructor loads them and sees to a default set; SelectForExtension then picks the current set,
 * which FindTemplateBody searches before it may turn to the default. pCurrent and pDefault point
 * into sets_ without owning anything, and both are null when no default set could be found or
 * saved.
 */
#include "editor/automation/templates/TemplateSetList.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "editor/automation/templates/TemplateOptionsDialog.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr int kCannotUpdate = 4129;
constexpr std::size_t kInitialCapacity = 11;

bool IsTemplateFileName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Something must stand before the suffix: "a.tpl" passes, ".tpl" alone does not.
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".TPL") == 0;
}

}  // namespace

TemplateSetList::TemplateSetList(MainStatusBar* statusBar) : pStatusBar(statusBar) {
  sets_.reserve(kInitialCapacity);
  LoadAll();
}

void TemplateSetList::LoadAll() {
  WaitCursorScope wait;
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kConfigFolder) : nullptr;
  std::error_code error;
  if (folder != nullptr) {
    // With the error argument, a folder that cannot be opened gives an empty walk instead of an
    // exception, and a default set is still attempted.
    for (const auto& entry : std::filesystem::directory_iterator(folder->Text(), error)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file(error) || !IsTemplateFileName(name)) continue;
      auto set = std::make_unique<TemplateSet>(pStatusBar, false);
      set->Load(entry.path().string());  // a set that failed to load stays, empty
      sets_.push_back(std::move(set));
    }
  }
  pDefault = FindByExtension("<Default>");
  if (pDefault == nullptr) {
    auto made = std::make_unique<TemplateSet>(pStatusBar, true);
    const std::string path = TemplateFileName("QDT");
    // A new default set is kept only if its file could be written; otherwise pDefault stays null,
    // which the lookups allow for.
    if (made->Save(path) == 0) {
      ReportStatus(pStatusBar, TheMessageText().Format(kCannotUpdate, path.c_str()), -1);
    } else {
      pDefault = made.get();
      sets_.push_back(std::move(made));
    }
  }
  pCurrent = pDefault;
}

TemplateSet* TemplateSetList::FindByExtension(const char* extension) {
  const char* wanted = extension ? extension : "";
  // No extension finds no set (not one whose file could not be read and has no name).
  if (*wanted == 0) return nullptr;
  // At most three characters count, so "html" finds HTM, but "c" does not find CPP because its end
  // differs from the "P". The first match in load order wins.
  for (const auto& set : sets_)
    if (strncasecmp(set->szSetName, wanted, 3) == 0) return set.get();
  return nullptr;
}

void TemplateSetList::SelectForExtension(const char* extension) {
  TemplateSet* found = FindByExtension(extension);
  pCurrent = found != nullptr ? found : pDefault;
}

// The keyword needs no terminator, as length bounds the copy into a zeroed key; beyond 10
// characters the first 10 are looked up. The result points into a set's record, so it is valid
// only until that set is changed or removed.
const char* TemplateSetList::FindTemplateBody(const char* keyword, int length) {
  if (pCurrent == nullptr || keyword == nullptr || length <= 0) return nullptr;
  TemplateRecord key;
  key.sKeywordLength = static_cast<std::uint16_t>(std::min(length, TemplateRecord::kKeywordLimit));
  std::memcpy(key.szKeyword, keyword, key.sKeywordLength);
  const TemplateRecord* found = pCurrent->FindTemplate(key);
  // The default set is asked only if the current set allows it and is a different one. Each search
  // follows its own set's ignore-case flag.
  if (found == nullptr && pDefault != nullptr && pCurrent->sUseDefaults != 0 &&
      pCurrent != pDefault)
    found = pDefault->FindTemplate(key);
  return found != nullptr ? found->szBody : nullptr;
}

int TemplateSetList::ShowOptions(kit::Window* owner) {
  TemplateOptionsDialog dialog(owner, *this, pStatusBar);
  dialog.RunModal();
  return 1;
}

void TemplateSetList::Add(std::unique_ptr<TemplateSet> set) {
  if (set) sets_.push_back(std::move(set));
}

void TemplateSetList::Remove(TemplateSet* set) {
  if (set == nullptr || set == pDefault) return;
  // The current set is switched before the erase frees it, so pCurrent does not dangle. The
  // default set is refused above because it is the fallback here.
  if (pCurrent == set) pCurrent = pDefault;
  std::erase_if(sets_, [set](const auto& held) { return held.get() == set; });
}
