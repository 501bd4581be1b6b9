#pragma once
// The font dialog on the editor font, and the help id of the common dialog running now.

#include "editor/document/helpers/FontDetails.h"
#include "platform/win/Types.h"

// The help id F1 shows while a common dialog runs; -1 when none does.
extern int CommonDialogHelpId;

struct FontChoice {
  FontSpec* spec = nullptr;
  int chosen = 0;  // 1 when the user pressed OK
};

// Runs the font dialog (screen fonts, fixed pitch only) on the spec's description and
// writes the spec to "Font Details" of the program's INI file, also after Cancel. Without a
// spec nothing happens.
void ChooseEditorFont(FontChoice& result, win::HWND owner, FontSpec* spec);
