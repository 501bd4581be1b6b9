/*
 * Runs the common Open or Save As dialog on a local buffer and copies the chosen name to path,
 * which keeps its old value when the dialog is cancelled.
 */
#include "editor/automation/macros/MacroFileDialog.h"

#include <cstring>
#include <vector>

#include "editor/document/helpers/ChooseEditorFont.h"
#include "editor/document/options/EditorOptions.h"
#include "platform/win/commdlg/CommonDialogs.h"

namespace {

constexpr std::size_t kPathLength = 256;

}  // namespace

bool AskMacroFileName(win::HWND owner, bool save, const char* title, const char* filter,
                      std::string& path, int helpId) {
  // Zero-filled because the dialog takes the buffer's content as the initial file name.
  std::vector<char> buffer(kPathLength, '\0');
  win::OPENFILENAMEA request;
  request.hwndOwner = owner;
  request.lpstrFilter = filter;
  request.lpstrFile = buffer.data();
  request.nMaxFile = static_cast<win::DWORD>(buffer.size());
  request.lpstrTitle = title;
  const EditorOptions* options = EditorOptions::Instance();
  request.Flags = win::OFN_PATHMUSTEXIST | (save ? 0 : win::OFN_FILEMUSTEXIST);
  if (options != nullptr && options->useExplorer) request.Flags |= win::OFN_EXPLORER;
  CommonDialogHelpId = helpId;
  const bool chosen = save ? win::GetSaveFileNameA(&request) : win::GetOpenFileNameA(&request);
  // Reset before the result is looked at, so that a cancelled dialog does not leave its help id
  // behind.
  CommonDialogHelpId = -1;
  if (!chosen) return false;
  path.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return !path.empty();
}
