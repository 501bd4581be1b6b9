#pragma once
// The template-set file (Vexa%s.TPL): a data file of kind FILE_ELECINFO, layout version 01.01.

#include "editor/document/datafiles/InfoFile.h"

inline constexpr char kTemplateFileKind[] = "FILE_ELECINFO";
inline constexpr char kTemplateFileVersion[] = "01.01";

class TemplateFile : public InfoFileKind<kTemplateFileKind, kTemplateFileVersion> {
 public:
  using InfoFileKind::InfoFileKind;
};
