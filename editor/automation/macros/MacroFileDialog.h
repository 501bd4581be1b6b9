// The file dialogs of the macro commands: Load Macro and Save Macro.
#pragma once

#include <string>

#include "platform/win/Types.h"

// The filter lists, label and patterns NUL-separated (on Linux "*" stands for "*.*").
inline constexpr char kKeyMacroFilter[] = "Macro Files (*.mac)\0*.mac\0All Files (*.*)\0*\0";
inline constexpr char kScriptFilter[] = "Script Files (*.qm)\0*.qm\0All Files (*.*)\0*\0";

// The help ids of the keyboard-macro file dialogs, for F1 while they run.
inline constexpr int kLoadKeyMacroHelp = 73;
inline constexpr int kSaveKeyMacroHelp = 74;

// An Open dialog (the file must exist) or, with save, a Save As dialog with an empty initial
// name; explorer style by the UseExplorer option; helpId answers F1 while it runs (-1 for
// none). False when cancelled.
bool AskMacroFileName(win::HWND owner, bool save, const char* title, const char* filter,
                      std::string& path, int helpId = -1);
