#pragma once

// Tells a line whether one edit at the cursor makes or breaks a block-comment
// token, so comment nesting can be kept up to date without rescanning.
class CommentClassifier {
 public:
  // Results of every classification.
  enum Result { kNothing = 0, kStartMade = 1, kStartBroken = 2, kEndMade = 3, kEndBroken = 4 };

  // The tokens are the document's own (up to two characters, NUL-terminated);
  // they are read on every call, so later changes of the tokens count.
  CommentClassifier(const char* commentStart, const char* commentEnd);
  virtual ~CommentClassifier() = default;

  // cur is the character at the cursor, before the one left of it, after
  // the one right of cur; NUL where there is none.
  int ClassifyOverwrite(char newChar, char cur, char before, char after) const;
  int ClassifyInsert(char newChar, char cur, char before, char after) const;
  int ClassifyDelete(char cur, char before, char after) const;
  int ClassifyJoin(char cur, char before, char after) const;
  int ClassifySplit(char cur, char before, char after) const;

  // Whether c is one of the token characters (a change that involves none
  // of them cannot touch a comment token).
  bool IsTokenChar(char c) const;

 private:
  // 0 none, 'A' (first of start or last of end), 'B' (the other two).
  char ClassOf(char c) const;
  bool SingleCharTokens() const;
  bool NoTokens() const;
  template <class Table>
  int Lookup(const Table& rules, char cur, char before, char after) const;

  const char* commentEnd_;
  const char* commentStart_;
};
