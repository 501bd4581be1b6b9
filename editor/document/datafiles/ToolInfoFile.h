#pragma once
// The tool list file (VexaTool.INF): a data file of kind FILE_TOOLINFO, layout version 01.02.

#include "editor/document/datafiles/InfoFile.h"

inline constexpr char kToolInfoFileKind[] = "FILE_TOOLINFO";
inline constexpr char kToolInfoFileVersion[] = "01.02";

class ToolInfoFile : public InfoFileKind<kToolInfoFileKind, kToolInfoFileVersion> {
 public:
  using InfoFileKind::InfoFileKind;
};
