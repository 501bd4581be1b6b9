/*
 * Turns a help command into a call on the one shared viewer and its answer into TRUE or FALSE.
 * Quit and help-on-help are answered before the file name is looked at, so they work with a null
 * name; the other commands need the file opened first.
 */
#include "platform/help/WinHelp.h"

#include "platform/help/HelpViewer.h"

namespace win {

namespace {

LPCSTR TextOf(UINT_PTR data) { return data ? reinterpret_cast<LPCSTR>(data) : ""; }

}  // namespace

BOOL WinHelpA(HWND, LPCSTR helpFile, UINT command, UINT_PTR data) {
  help::HelpViewer& viewer = help::HelpViewer::Get();
  if (command == HELP_QUIT) {
    viewer.Quit();
    return TRUE;
  }
  if (command == HELP_HELPONHELP) return viewer.ShowHelpOnHelp() ? TRUE : FALSE;
  if (!helpFile || !viewer.Open(helpFile)) return FALSE;
  switch (command) {
    case HELP_CONTEXT:
      return viewer.ShowContext(static_cast<std::uint32_t>(data)) ? TRUE : FALSE;
    case HELP_INDEX:
      return viewer.ShowContents() ? TRUE : FALSE;
    case HELP_KEY:
      return viewer.ShowKeyword(TextOf(data)) ? TRUE : FALSE;
    case HELP_PARTIALKEY:
      // The answer is TRUE once the file has opened, whatever the search finds.
      viewer.SearchIndex(TextOf(data));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace win
