#pragma once
// The document-type profile file (Vexa%s.PRF): a data file of kind FILE_EXTENSION, layout version
// 01.01.

#include "editor/document/datafiles/InfoFile.h"

inline constexpr char kExtensionFileKind[] = "FILE_EXTENSION";
inline constexpr char kExtensionFileVersion[] = "01.01";

class ExtensionFile : public InfoFileKind<kExtensionFileKind, kExtensionFileVersion> {
 public:
  using InfoFileKind::InfoFileKind;
};
