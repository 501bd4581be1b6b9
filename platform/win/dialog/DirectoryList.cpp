// DlgDirList and DlgDirSelectEx over Linux folders: no drives, "/" as the separator.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/dialog/Dialog.h"
#include "platform/win/dialog/DirectoryListing.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowWords.h"

namespace win {

namespace detail {

void ListDirectory(const std::string& pattern, UINT kinds, std::vector<std::string>& names) {
  std::string folder = ".", glob = pattern;
  std::size_t slash = pattern.rfind('/');
  if (slash != std::string::npos) {
    // A slash at the very start means the root, where cutting before it would leave an empty
    // folder name.
    folder = slash == 0 ? "/" : pattern.substr(0, slash);
    glob = pattern.substr(slash + 1);
  }
  if (glob.empty()) glob = "*";
  if (glob == "*.*") glob = "*";  // the DOS "every file"
  bool wantFiles = !(kinds & DDL_EXCLUSIVE);
  bool wantFolders = (kinds & DDL_DIRECTORY) != 0;
  DIR* dir = opendir(folder.c_str());
  // A folder that can't be opened leaves names as the caller passed it.
  if (!dir) return;
  std::vector<std::string> files, folders;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == ".") continue;
    struct stat st;
    std::string full = folder + "/" + name;
    // stat follows links, so a link to a folder is listed as a folder and a broken link is left
    // out.
    if (stat(full.c_str(), &st) != 0) continue;
    bool isFolder = S_ISDIR(st.st_mode);
    if (name == "..") {
      // The root has no parent to go up to.
      if (wantFolders && folder != "/") folders.push_back("[..]");
      continue;
    }
    if (name[0] == '.' && !(kinds & DDL_HIDDEN)) continue;
    if (isFolder) {
      // Folders are added whatever the pattern says, so the user can still move around when it is
      // "*.txt".
      if (wantFolders) folders.push_back("[" + name + "]");
      continue;
    }
    // In an exclusive listing a file stays only if read-only files were asked for and this one
    // can't be written.
    if (!wantFiles && !((kinds & DDL_READONLY) && access(full.c_str(), W_OK) != 0)) continue;
    // Case is ignored as under DOS, so "*.TXT" also finds "notes.txt".
    if (fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD) == 0) files.push_back(name);
  }
  closedir(dir);
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  names = std::move(files);
  names.insert(names.end(), folders.begin(), folders.end());
}

}  // namespace detail

int DlgDirListA(HWND dialog, LPSTR pathSpec, int listId, int staticPathId, UINT fileType) {
  std::string spec = pathSpec && *pathSpec ? pathSpec : "*";
  // A folder named alone is listed with every file.
  struct stat st;
  if (stat(spec.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) spec += "/*";
  std::size_t slash = spec.rfind('/');
  std::string pattern = spec;
  if (slash != std::string::npos) {
    std::string folder = slash == 0 ? "/" : spec.substr(0, slash);
    // This changes the current folder of the whole process. The list box then needs only the bare
    // pattern, and getcwd below reports the new folder. On failure neither the caller's text nor
    // the controls have been touched.
    if (chdir(folder.c_str()) != 0) return FALSE;
    pattern = spec.substr(slash + 1);
    if (pattern.empty()) pattern = "*";
  }
  // The pattern goes back into the caller's text only where it fits in what was there.
  if (pathSpec && pattern.size() <= std::strlen(pathSpec)) std::strcpy(pathSpec, pattern.c_str());
  if (listId) {
    HWND list = GetDlgItem(dialog, listId);
    if (!list) return FALSE;
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    // Drive entries are masked out, since there are no drives to list.
    SendMessageA(list, LB_DIR, fileType & ~DDL_DRIVES, reinterpret_cast<LPARAM>(pattern.c_str()));
  }
  if (staticPathId) {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) SetDlgItemTextA(dialog, staticPathId, cwd);
  }
  return TRUE;
}

// TRUE means a folder is selected. FALSE covers both a file, whose name is in the buffer, and a
// failure, which leaves the buffer empty once it has passed the first check.
BOOL DlgDirSelectExA(HWND dialog, LPSTR buffer, int size, int listId) {
  if (!buffer || size <= 0) return FALSE;
  buffer[0] = '\0';
  HWND list = GetDlgItem(dialog, listId);
  if (!list) return FALSE;
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  // A negative index means nothing is selected.
  if (index < 0) return FALSE;
  LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return FALSE;
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  bool folder = text.size() >= 2 && text.front() == '[' && text.back() == ']';
  // "[src]" becomes "src/", ready to be put in front of a pattern.
  if (folder) text = text.substr(1, text.size() - 2) + "/";
  // Keeps one byte for the terminator: with size 4, "notes.txt" is cut to "not".
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return folder ? TRUE : FALSE;
}

}  // namespace win
