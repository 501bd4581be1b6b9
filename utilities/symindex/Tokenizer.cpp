#include "utilities/symindex/Tokenizer.h"

#include <string_view>

namespace {

constexpr int kEof = SourceReader::kEnd;

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameCharacter(int c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

}  // namespace

// Reads to a '{' or to a ')' directly followed by ';', and leaves that
// character to be read again.
Tokenizer::Token Tokenizer::Parameters() {
  for (;;) {
    const int c = reader_.Next();
    if (c == kEof) return kEnd;
    if (c == '{') {
      reader_.PushBack(c);
      return kParameters;
    }
    if (c == ')') {
      const int after = reader_.Next();
      if (after == kEof) return kEnd;
      reader_.PushBack(after);
      if (after == ';') return kParameters;
    }
  }
}

// Reads to the next ';'; a braced initializer is cut out of "refs" (also
// when the file ends inside it).
Tokenizer::Token Tokenizer::Initializer() {
  bool braced = false;
  for (;;) {
    const int c = reader_.Next();
    if (c == kEof) {
      if (braced) {
        refs_.Resume();
        refs_.Write("};");
      }
      return kEnd;
    }
    if (c == '{' && !braced) {
      braced = true;
      refs_.Suspend();
    } else if (c == ';') {
      if (braced) {
        refs_.Resume();
        refs_.Write("};");
      }
      return kSemicolon;
    }
  }
}

// A body ends at its first '}', or, once a nested '{' was met, at the first
// '}' that starts a line; "refs" gets "{}" also when the file ends first.
Tokenizer::Token Tokenizer::Body() {
  refs_.Suspend();
  bool nested = false;
  int previous = '{';
  for (;;) {
    const int c = reader_.Next();
    if (c == kEof) {
      refs_.Resume();
      refs_.Write("}");
      return kEnd;
    }
    if (c == '{') {
      nested = true;
    } else if (c == '}' && (!nested || previous == '\n')) {
      break;
    }
    previous = c;
  }
  refs_.Resume();
  refs_.Write("}");
  return kBody;
}

bool Tokenizer::SkipComment() {
  const int c = reader_.Next();
  if (c == '*') {
    int previous = 0;
    for (;;) {
      const int d = reader_.Next();
      if (d == kEof) return false;
      if (previous == '*' && d == '/') return true;
      previous = d;
    }
  }
  if (c == '/') {
    for (;;) {
      const int d = reader_.Next();
      if (d == kEof) return false;
      if (d == '\n') return true;
    }
  }
  reader_.PushBack(c);
  return true;
}

Tokenizer::Token Tokenizer::Identifier(int first) {
  nameLineStart_ = reader_.LineStart();
  name_.assign(1, static_cast<char>(first));
  int c;
  while (IsNameCharacter(c = reader_.Next())) name_ += static_cast<char>(c);
  reader_.PushBack(c);
  const std::string_view word = name_;
  if (word == "typedef") return kTypedef;
  if (word == "static" || word == "private" || word == "PRIVATE") return kStatic;
  if (word == "extern" || word == "EXTERN" || word == "FORWARD") return kExtern;
  return kIdentifier;
}

Tokenizer::Token Tokenizer::Next() {
  for (;;) {
    const int c = reader_.Next();
    switch (c) {
      case kEof:
        return kEnd;
      case '(': {
        const int after = reader_.Next();
        if (after == '*') continue;  // a pointer declarator, not parameters
        if (after == kEof) return kEnd;
        reader_.PushBack(after);
        return Parameters();
      }
      case ',':
        return kComma;
      case ';':
        return kSemicolon;
      case '=':
        return Initializer();
      case '[': {
        int d;
        while ((d = reader_.Next()) != ']')
          if (d == kEof) return kEnd;
        continue;
      }
      case '/':
        if (!SkipComment()) return kEnd;
        continue;
      case '{':
        return Body();
      default:
        if (IsLetter(c)) return Identifier(c);
        continue;
    }
  }
}
