/*
 * Turns the caller's filter text into the form the common dialog reads, runs the dialog on a local
 * buffer and returns the chosen name. The filter string and the buffer must outlive the call,
 * because the request only points to them.
 */
#include "editor/shell/dialogs/OpenFileQuestion.h"

#include <vector>

#include "editor/document/options/EditorOptions.h"
#include "platform/win/commdlg/CommonDialogs.h"

std::string AskOpenFileName(win::HWND owner, const char* title, const char* filter, int maxPath) {
  // The dialog reads its filter as NUL-separated pairs ended by an empty one.
  std::string filters = filter;
  for (char& c : filters)
    if (c == '|') c = '\0';
  // "Text|*.txt|" becomes Text, NUL, *.txt, NUL, and this extra NUL ends the list.
  filters.push_back('\0');
  // At least two characters, all zero, so the dialog opens with no name filled in.
  std::vector<char> buffer(static_cast<std::size_t>(maxPath > 1 ? maxPath : 2), '\0');
  win::OPENFILENAMEA request;
  request.hwndOwner = owner;
  request.lpstrFilter = filters.c_str();
  request.lpstrFile = buffer.data();
  request.nMaxFile = static_cast<win::DWORD>(buffer.size());
  request.lpstrTitle = title;
  request.Flags = win::OFN_FILEMUSTEXIST | win::OFN_PATHMUSTEXIST;
  const EditorOptions* options = EditorOptions::Instance();
  if (options != nullptr && options->useExplorer) request.Flags |= win::OFN_EXPLORER;
  if (!win::GetOpenFileNameA(&request)) return {};
  buffer.back() = '\0';
  return buffer.data();
}
