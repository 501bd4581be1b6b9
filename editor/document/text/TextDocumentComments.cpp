// Comment nesting depths of TextDocument: each line stores the depth it
// inherits from the lines above.
#include "editor/document/text/TextDocument.h"

#include "editor/document/text/TextLine.h"

#include <algorithm>

void TextDocument::RecomputeCommentDepths() {
  int depth = 0;
  for (int i = 0; i < StoredLineCount(); ++i) depth = LineAt(i).ScanComments(depth);
}

void TextDocument::AddCommentDepth(int index, int& depth, int delta) {
  TextLine& line = LineAt(index);
  if (IsSharedEmptyLine(line)) {
    depth = 0;
    return;
  }
  line.CommentDepth() = std::max(0, line.CommentDepth() + delta);
  depth = line.CommentDepth();
}

int TextDocument::CommentDepthAbove(int index) const {
  return index <= 0 ? 0 : LineAt(index - 1).CommentDepthAt(TextLine::kLineEnd);
}

// Rescans the line at first with the incoming depth, then walks down: each
// following line takes the depth the line above ends with, until a line
// already has it or holds a comment end (whose end depth does not depend on
// what it inherits). So the depths always equal a full rescan, while typing
// touches only the lines down to the next comment end.
void TextDocument::SettleCommentDepths(int first, int incoming) {
  const int count = StoredLineCount();
  if (first < 0 || first >= count) return;
  TextLine& line = LineAt(first);
  line.SetRedraw();
  int depth = line.ScanComments(incoming);
  for (int i = first + 1; i < count; ++i) {
    TextLine& next = LineAt(i);
    if (next.CommentDepth() == depth) break;
    next.CommentDepth() = depth;
    next.SetRedraw();
    if (next.CommentEndCount() != 0) break;
    depth += next.CommentStartCount();
  }
}

int TextDocument::PropagateCommentState(int change, int index) {
  switch (change) {
    case 1:
    case 2:
    case 3:
    case 4:
    case kCommentTokensChanged:
      if (cursorLine_ < StoredLineCount())
        SettleCommentDepths(cursorLine_, CurrentLine().CommentDepth());
      break;
    case 6:  // a line with tokens was inserted at the index
      SettleCommentDepths(index, CommentDepthAbove(index));
      break;
    case 7:  // the line at the index is about to go: the one below inherits from above it
      if (index >= 0) SettleCommentDepths(index + 1, CommentDepthAbove(index));
      break;
    default:
      break;
  }
  return 1;
}
