// Splits a C source into the few tokens the declaration scan looks at,
// skipping bodies, initializers, comments and subscripts.
#pragma once

#include <cstddef>
#include <string>

#include "utilities/symindex/RefsWriter.h"
#include "utilities/symindex/SourceReader.h"

class Tokenizer {
 public:
  enum Token {
    kEnd = -1,
    kBody = 1,
    kParameters = 2,
    kComma = 3,
    kSemicolon = 4,
    kTypedef = 5,
    kStatic = 6,
    kExtern = 7,
    kIdentifier = 8,
  };

  Tokenizer(SourceReader& reader, RefsWriter& refs) : reader_(reader), refs_(refs) {}

  Token Next();
  // The last identifier and the start of its line.
  const std::string& Name() const { return name_; }
  std::size_t NameLineStart() const { return nameLineStart_; }

 private:
  Token Parameters();
  Token Initializer();
  Token Body();
  // After a '/': false when the file ended inside a comment.
  bool SkipComment();
  Token Identifier(int first);

  SourceReader& reader_;
  RefsWriter& refs_;
  std::string name_;
  std::size_t nameLineStart_ = 0;
};
