#pragma once
// A spelling dictionary, main or custom (VexaCust.dic): a data file of kind FILE_SPELLING, layout
// version 01.00.

#include "editor/document/datafiles/InfoFile.h"

inline constexpr char kCustomDictionaryFileKind[] = "FILE_SPELLING";
inline constexpr char kCustomDictionaryFileVersion[] = "01.00";

class CustomDictionaryFile
    : public InfoFileKind<kCustomDictionaryFileKind, kCustomDictionaryFileVersion> {
 public:
  using InfoFileKind::InfoFileKind;
};
