/*
 * Looks a word up in the .QIX indexes of the help folder and opens WinHelp on a chosen hit. Search
 * resets the previous result, makes the help folder current and hands each index to SearchIndex,
 * which appends at most one record to hits_. A single hit is selected at once; after several,
 * Select must be called before Show, which otherwise returns 0.
 */
#include "editor/shell/help/QuickHelp.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/files/ExistingName.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "platform/dos/FileFinder.h"
#include "platform/help/WinHelp.h"

namespace {

constexpr std::size_t kMaxHeaderLine = 1024;

bool FileExists(const std::string& path) {
  struct stat status {};
  return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// A line without its line end; false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  // The indexes are opened in binary mode, so the CR of each CR LF is still in the line and would
  // spoil the path and the keywords.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string Folder(int bit) {
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(bit) : nullptr;
  return folder ? folder->Text() : "";
}

// The file-name part of a path written on this system or on another ('\' or '/').
std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

QuickHelp::QuickHelp(win::HWND frame, std::function<MainStatusBar*()> statusBar)
    : frame_(frame), statusBar_(std::move(statusBar)) {}

QuickHelp::~QuickHelp() = default;

std::string QuickHelp::HelpFolder() { return Folder(EditorOptions::kHelpFolder); }

int QuickHelp::Search(const std::string& word) {
  WaitCursorScope wait;
  searched_ = 0;
  word_ = word;
  hitCount_ = 0;
  selected_ = -1;
  const std::string folder = HelpFolder();
  DirectoryGuard guard(folder.c_str());
  dos::FileFinder finder;
  // Without the help folder no index is looked for elsewhere (such as the current folder).
  if (!guard.Changed() || !finder.FindFirst("*.QIX")) return kNoIndexes;
  int result = kNoHit;
  int files = 0;
  do {
    // hits_ has room for kMaxHits records; further indexes are not opened once it is full.
    if (hitCount_ >= kMaxHits) break;
    files += SearchIndex(finder.Found().name);
  } while (finder.FindNext());
  // Each index adds 0 or 1, so files is the number of help files with the word: 0 leaves kNoHit, 1
  // selects hit 0, and 3 gives kSeveralHits with selected_ still -1.
  if (files >= 2) result = kSeveralHits;
  if (files == 1) {
    selected_ = 0;
    result = kOneHit;
  }
  searched_ = 1;
  return result;
}

int QuickHelp::SearchIndex(const std::string& indexName) {
  // The name has no folder: it opens only while the help folder is current, as Search arranges.
  std::ifstream index(indexName, std::ios::binary);
  if (!index) return 0;
  std::string count, helpPath, title;
  // The count is read only to step past it; the keywords are read until the file ends.
  ReadLine(index, count);
  ReadLine(index, helpPath);
  ReadLine(index, title);
  helpPath.resize(std::min(helpPath.size(), kMaxHeaderLine));
  title.resize(std::min(title.size(), kMaxHeaderLine));
  if (!FileExists(helpPath)) {
    // The help file may have moved beside the program.
    const std::string program = Folder(EditorOptions::kProgramFolder);
    helpPath = program + ExistingName(program, FileNamePart(helpPath));
    if (!FileExists(helpPath)) {
      // A stale index removes itself.
      index.close();
      std::error_code ignored;
      std::filesystem::remove(indexName, ignored);
      return 0;
    }
  }
  std::string keyword;
  while (hitCount_ < kMaxHits && ReadLine(index, keyword)) {
    // The word matches as a prefix without regard to case: "print" finds "PrintDlg", while the
    // shorter keyword "pri" is passed over.
    if (keyword.size() < word_.size() ||
        strncasecmp(keyword.c_str(), word_.c_str(), word_.size()) != 0)
      continue;
    hits_[static_cast<std::size_t>(hitCount_++)] = {helpPath, title};
    return 1;
  }
  return 0;
}

const char* QuickHelp::SelectedHelpPath() const {
  if (selected_ < 0 || selected_ >= hitCount_) return nullptr;
  // The pointer leads into the hit record, so it must not be kept across another Search.
  return hits_[static_cast<std::size_t>(selected_)].helpPath.c_str();
}

int QuickHelp::Show(win::HWND window) {
  const char* path = SelectedHelpPath();
  if (path == nullptr) return 0;
  // For this command WinHelp expects the address of the keyword in its integer data argument,
  // hence the cast.
  return win::WinHelpA(window, path, win::HELP_PARTIALKEY,
                       reinterpret_cast<win::UINT_PTR>(word_.c_str()))
             ? 1
             : 0;
}
