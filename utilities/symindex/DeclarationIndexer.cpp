#include "utilities/symindex/DeclarationIndexer.h"

#include "utilities/symindex/SourceReader.h"
#include "utilities/symindex/Tokenizer.h"

namespace {

bool IsHeader(const std::string& path) { return path.ends_with(".h") || path.ends_with(".H"); }

}  // namespace

bool DeclarationIndexer::IndexFile(const std::string& path) {
  const bool header = IsHeader(path);
  SourceReader reader(tags_, refs_, options_.statics);
  if (!reader.Open(path, header)) return false;
  tags_.BeginFile(path);
  refs_.BeginFile(header);
  Tokenizer tokenizer(reader, refs_);

  const bool typesHere = options_.types && (header || options_.statics);
  int last = Tokenizer::kSemicolon;
  int storage = 0;
  bool candidate = false;
  std::string name;
  std::size_t lineStart = 0;
  auto tag = [&](const char* kind) {
    tags_.WriteTag(kind, name, reader.LineCount(), reader.LineAt(lineStart));
  };

  for (int token; (token = tokenizer.Next()) != Tokenizer::kEnd;) {
    if (token == Tokenizer::kTypedef || token == Tokenizer::kStatic ||
        token == Tokenizer::kExtern) {
      last = storage = token;
      candidate = false;
      continue;
    }
    if (token == Tokenizer::kIdentifier) {
      last = token;
      name = tokenizer.Name();
      lineStart = tokenizer.NameLineStart();
      candidate = true;
      continue;
    }
    const bool functionBody = token == Tokenizer::kBody && last == Tokenizer::kParameters;
    if (candidate) {
      if (token == Tokenizer::kBody && !functionBody) {
        if (storage == Tokenizer::kTypedef) {
          // The braces of a typedef; its name follows them.
          last = token;
          candidate = false;
          continue;
        }
        if (typesHere) tag(header ? "global  " : "static  ");
        candidate = false;
      } else if (functionBody) {
        if (storage != Tokenizer::kStatic || options_.statics) tag("function");
        candidate = false;
      } else if (token == Tokenizer::kSemicolon || token == Tokenizer::kComma) {
        if ((storage == Tokenizer::kTypedef && typesHere) || options_.variables) {
          if (storage == Tokenizer::kStatic || (storage == Tokenizer::kTypedef && !header))
            tag("static  ");
          else if (storage != Tokenizer::kExtern)
            tag("global  ");
        }
        candidate = false;
      }
    }
    last = token;
    if (token == Tokenizer::kSemicolon || functionBody) {
      storage = 0;
      candidate = false;
    }
  }
  return true;
}
