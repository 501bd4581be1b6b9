#pragma once
// The macro list file (VexaMac.INF): a data file of kind FILE_MACROINFO, layout version 01.00.

#include "editor/document/datafiles/InfoFile.h"

inline constexpr char kMacroInfoFileKind[] = "FILE_MACROINFO";
inline constexpr char kMacroInfoFileVersion[] = "01.00";

class MacroInfoFile : public InfoFileKind<kMacroInfoFileKind, kMacroInfoFileVersion> {
 public:
  using InfoFileKind::InfoFileKind;
};
