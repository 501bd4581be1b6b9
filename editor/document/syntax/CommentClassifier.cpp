#include "editor/document/syntax/CommentClassifier.h"

namespace {

// One row of a decision table: classes of cur, before and after ('-' none,
// '*' any) and the result.
struct ClassRule {
  const char* classes;
  int result;
};

const ClassRule kDelete[] = {{"-AB", 1}, {"-BA", 3}, {"A-B", 2}, {"AB-", 4},
                             {"ABB", 4}, {"B-A", 4}, {"BA-", 2}};
const ClassRule kInsertNone[] = {{"AB*", 4}, {"BA*", 2}};
const ClassRule kInsertA[] = {{"-B*", 3}, {"B--", 1}, {"B-B", 1}, {"BB-", 3}, {"BBB", 3}};
const ClassRule kInsertB[] = {{"-A*", 1}, {"A-*", 3}, {"AA*", 1}};
const ClassRule kOverwriteNone[] = {{"A-B", 2}, {"AAB", 2}, {"AB*", 4}, {"B-A", 4},
                                    {"BA-", 2}, {"BAB", 2}, {"BBA", 4}};
const ClassRule kOverwriteA[] = {{"--B", 1}, {"-AB", 1}, {"-B*", 3}, {"B-A", 4},
                                 {"B-B", 1}, {"BA-", 2}, {"BB-", 3}};
const ClassRule kOverwriteB[] = {{"--A", 3}, {"-A-", 1}, {"-AB", 1}, {"-BA", 3}, {"A-A", 3},
                                 {"A-B", 1}, {"AA-", 1}, {"AB-", 4}, {"ABB", 4}};
const ClassRule kJoin[] = {{"AB-", 3}, {"BA-", 1}, {"BAB", 1}};
const ClassRule kSplit[] = {{"AB-", 4}, {"BA-", 2}, {"BAB", 2}};

bool Fits(char pattern, char cls) { return pattern == '*' || pattern == (cls ? cls : '-'); }

}  // namespace

CommentClassifier::CommentClassifier(const char* commentStart, const char* commentEnd)
    : commentEnd_(commentEnd), commentStart_(commentStart) {}

char CommentClassifier::ClassOf(char c) const {
  if (c == 0) return 0;
  if (c == commentStart_[0] || (commentEnd_[0] && c == commentEnd_[1])) return 'A';
  if ((commentStart_[0] && c == commentStart_[1]) || c == commentEnd_[0]) return 'B';
  return 0;
}

bool CommentClassifier::IsTokenChar(char c) const { return ClassOf(c) != 0; }

bool CommentClassifier::NoTokens() const { return commentStart_[0] == 0 && commentEnd_[0] == 0; }

bool CommentClassifier::SingleCharTokens() const {
  return commentStart_[0] && !commentStart_[1] && commentEnd_[0] && !commentEnd_[1];
}

template <class Table>
int CommentClassifier::Lookup(const Table& rules, char cur, char before, char after) const {
  const char c = ClassOf(cur), b = ClassOf(before), a = ClassOf(after);
  for (const ClassRule& rule : rules) {
    const char* p = rule.classes;
    if (Fits(p[0], c) && Fits(p[1], b) && Fits(p[2], a)) return rule.result;
  }
  return kNothing;
}

int CommentClassifier::ClassifyOverwrite(char newChar, char cur, char before, char after) const {
  if (NoTokens()) return kNothing;
  if (SingleCharTokens()) {
    if (newChar == commentStart_[0] && cur != newChar) return kStartMade;
    if (newChar == commentEnd_[0] && cur != newChar) return kEndMade;
    return kNothing;
  }
  switch (ClassOf(newChar)) {
    case 'A':
      return Lookup(kOverwriteA, cur, before, after);
    case 'B':
      return Lookup(kOverwriteB, cur, before, after);
    default:
      return Lookup(kOverwriteNone, cur, before, after);
  }
}

int CommentClassifier::ClassifyInsert(char newChar, char cur, char before, char after) const {
  if (NoTokens()) return kNothing;
  if (SingleCharTokens()) {
    if (newChar == commentStart_[0]) return kStartMade;
    if (newChar == commentEnd_[0]) return kEndMade;
    return kNothing;
  }
  switch (ClassOf(newChar)) {
    case 'A':
      return Lookup(kInsertA, cur, before, after);
    case 'B':
      return Lookup(kInsertB, cur, before, after);
    default:
      return Lookup(kInsertNone, cur, before, after);
  }
}

int CommentClassifier::ClassifyDelete(char cur, char before, char after) const {
  if (NoTokens()) return kNothing;
  if (SingleCharTokens()) {
    if (cur == commentStart_[0]) return kStartBroken;
    if (cur == commentEnd_[0]) return kEndBroken;
    return kNothing;
  }
  return Lookup(kDelete, cur, before, after);
}

int CommentClassifier::ClassifyJoin(char cur, char before, char after) const {
  if (NoTokens() || SingleCharTokens()) return kNothing;
  return Lookup(kJoin, cur, before, after);
}

int CommentClassifier::ClassifySplit(char cur, char before, char after) const {
  if (NoTokens() || SingleCharTokens()) return kNothing;
  return Lookup(kSplit, cur, before, after);
}
