// The declaration state machine over the tokens of one file: decides which
// names become tags and of which kind.
#pragma once

#include <string>

#include "utilities/symindex/RefsWriter.h"
#include "utilities/symindex/TagWriter.h"

class DeclarationIndexer {
 public:
  struct Options {
    bool statics = false;    // -s: static functions, macros and types of sources
    bool types = false;      // -t: typedefs and tagged brace blocks
    bool variables = false;  // -v: variable declarations
  };

  DeclarationIndexer(TagWriter& tags, RefsWriter& refs, Options options)
      : tags_(tags), refs_(refs), options_(options) {}

  // Indexes one file; false (errno set) when it cannot be opened.
  bool IndexFile(const std::string& path);

 private:
  TagWriter& tags_;
  RefsWriter& refs_;
  Options options_;
};
