#pragma once
// A keyboard-macro file: a data file of kind FILE_KEYMACRO, layout version 01.00.

#include "editor/document/datafiles/InfoFile.h"

inline constexpr char kKeyMacroFileKind[] = "FILE_KEYMACRO";
inline constexpr char kKeyMacroFileVersion[] = "01.00";

class KeyMacroFile : public InfoFileKind<kKeyMacroFileKind, kKeyMacroFileVersion> {
 public:
  using InfoFileKind::InfoFileKind;
};
