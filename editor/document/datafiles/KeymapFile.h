#pragma once
// The keymap file (.BND): a data file of kind FILE_KEYMAP, layout version 01.01.

#include "editor/document/datafiles/InfoFile.h"

inline constexpr char kKeymapFileKind[] = "FILE_KEYMAP";
inline constexpr char kKeymapFileVersion[] = "01.01";

class KeymapFile : public InfoFileKind<kKeymapFileKind, kKeymapFileVersion> {
 public:
  using InfoFileKind::InfoFileKind;
};
