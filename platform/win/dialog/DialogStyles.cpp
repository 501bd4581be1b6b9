/*
 * Turns one style word of a dialog template into its bits. A word is first looked up in a fixed
 * table of names and, if it isn't there, read as a hexadecimal number with a 0x prefix.
 * ApplyStyles calls this for each word except NOT and joins the results, so a word that can't be
 * read adds nothing and the dialog is still built. The table is never changed after it has been
 * made, and no other state is kept between calls.
 */
#include <cstdlib>
#include <map>
#include <string>

#include "platform/win/controls/Controls.h"
#include "platform/win/dialog/DialogState.h"
#include "platform/win/window/Styles.h"

namespace win::detail {

// The value is written only on success, so a caller that sees false still has what it put there.
// The pointer must not be null. The word NOT is not known here: ApplyStyles handles it before
// calling, because it changes the meaning of the name that follows.
bool StyleValue(const std::string& name, DWORD* value) {
  // Built on the first call and kept for the rest of the run. A style missing here is silently
  // ignored in templates, so a new style constant needs its own row. An entry may stand for
  // several bits: LBS_STANDARD sets four styles at once, and "NOT LBS_STANDARD" removes all four.
  static const std::map<std::string, DWORD> kStyles = {
      // windows
      {"WS_OVERLAPPED", WS_OVERLAPPED},
      {"WS_POPUP", WS_POPUP},
      {"WS_CHILD", WS_CHILD},
      {"WS_MINIMIZE", WS_MINIMIZE},
      {"WS_VISIBLE", WS_VISIBLE},
      {"WS_DISABLED", WS_DISABLED},
      {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS},
      {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
      {"WS_MAXIMIZE", WS_MAXIMIZE},
      {"WS_CAPTION", WS_CAPTION},
      {"WS_BORDER", WS_BORDER},
      {"WS_DLGFRAME", WS_DLGFRAME},
      {"WS_VSCROLL", WS_VSCROLL},
      {"WS_HSCROLL", WS_HSCROLL},
      {"WS_SYSMENU", WS_SYSMENU},
      {"WS_THICKFRAME", WS_THICKFRAME},
      {"WS_GROUP", WS_GROUP},
      {"WS_TABSTOP", WS_TABSTOP},
      {"WS_MINIMIZEBOX", WS_MINIMIZEBOX},
      {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
      // dialogs
      {"DS_ABSALIGN", DS_ABSALIGN},
      {"DS_SYSMODAL", DS_SYSMODAL},
      {"DS_3DLOOK", DS_3DLOOK},
      {"DS_SETFONT", DS_SETFONT},
      {"DS_MODALFRAME", DS_MODALFRAME},
      {"DS_NOIDLEMSG", DS_NOIDLEMSG},
      {"DS_SETFOREGROUND", DS_SETFOREGROUND},
      {"DS_CONTROL", DS_CONTROL},
      {"DS_CENTER", DS_CENTER},
      {"DS_CENTERMOUSE", DS_CENTERMOUSE},
      {"DS_CONTEXTHELP", DS_CONTEXTHELP},
      // buttons
      {"BS_PUSHBUTTON", BS_PUSHBUTTON},
      {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
      {"BS_CHECKBOX", BS_CHECKBOX},
      {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
      {"BS_RADIOBUTTON", BS_RADIOBUTTON},
      {"BS_3STATE", BS_3STATE},
      {"BS_AUTO3STATE", BS_AUTO3STATE},
      {"BS_GROUPBOX", BS_GROUPBOX},
      {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
      {"BS_OWNERDRAW", BS_OWNERDRAW},
      {"BS_LEFTTEXT", BS_LEFTTEXT},
      // statics
      {"SS_LEFT", SS_LEFT},
      {"SS_CENTER", SS_CENTER},
      {"SS_RIGHT", SS_RIGHT},
      {"SS_ICON", SS_ICON},
      {"SS_BLACKRECT", SS_BLACKRECT},
      {"SS_GRAYRECT", SS_GRAYRECT},
      {"SS_WHITERECT", SS_WHITERECT},
      {"SS_BLACKFRAME", SS_BLACKFRAME},
      {"SS_GRAYFRAME", SS_GRAYFRAME},
      {"SS_WHITEFRAME", SS_WHITEFRAME},
      {"SS_SIMPLE", SS_SIMPLE},
      {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
      {"SS_NOPREFIX", SS_NOPREFIX},
      {"SS_SUNKEN", SS_SUNKEN},
      // edits
      {"ES_LEFT", ES_LEFT},
      {"ES_CENTER", ES_CENTER},
      {"ES_RIGHT", ES_RIGHT},
      {"ES_MULTILINE", ES_MULTILINE},
      {"ES_UPPERCASE", ES_UPPERCASE},
      {"ES_LOWERCASE", ES_LOWERCASE},
      {"ES_PASSWORD", ES_PASSWORD},
      {"ES_AUTOVSCROLL", ES_AUTOVSCROLL},
      {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
      {"ES_NOHIDESEL", ES_NOHIDESEL},
      {"ES_OEMCONVERT", ES_OEMCONVERT},
      {"ES_READONLY", ES_READONLY},
      {"ES_WANTRETURN", ES_WANTRETURN},
      {"ES_NUMBER", ES_NUMBER},
      // list boxes
      {"LBS_NOTIFY", LBS_NOTIFY},
      {"LBS_SORT", LBS_SORT},
      {"LBS_NOREDRAW", LBS_NOREDRAW},
      {"LBS_MULTIPLESEL", LBS_MULTIPLESEL},
      {"LBS_OWNERDRAWFIXED", LBS_OWNERDRAWFIXED},
      {"LBS_HASSTRINGS", LBS_HASSTRINGS},
      {"LBS_USETABSTOPS", LBS_USETABSTOPS},
      {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
      {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT},
      {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL},
      {"LBS_DISABLENOSCROLL", LBS_DISABLENOSCROLL},
      {"LBS_STANDARD", LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER},
      // combo boxes
      {"CBS_SIMPLE", CBS_SIMPLE},
      {"CBS_DROPDOWN", CBS_DROPDOWN},
      {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
      {"CBS_OWNERDRAWFIXED", CBS_OWNERDRAWFIXED},
      {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
      {"CBS_SORT", CBS_SORT},
      {"CBS_HASSTRINGS", CBS_HASSTRINGS},
      {"CBS_NOINTEGRALHEIGHT", CBS_NOINTEGRALHEIGHT},
      // scroll bars
      {"SBS_HORZ", SBS_HORZ},
      {"SBS_VERT", SBS_VERT},
  };
  // The match is exact, including upper and lower case: "ws_child" is not found.
  auto it = kStyles.find(name);
  if (it != kStyles.end()) {
    *value = it->second;
    return true;
  }
  // More than two characters are required, so a bare "0x" is refused rather than read as 0.
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    char* end = nullptr;
    unsigned long v = std::strtoul(name.c_str() + 2, &end, 16);
    // The number counts only if the parser reached the end of the word: "0x80" gives 128, while
    // "0x80G" stops at the G and is refused.
    if (*end == '\0') {
      *value = static_cast<DWORD>(v);
      return true;
    }
  }
  return false;
}

}  // namespace win::detail
