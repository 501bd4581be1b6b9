#include "editor/document/text/LineList.h"

#include "editor/document/text/TextLine.h"

LineList::~LineList() { Clear(); }

TextLine& LineList::At(int index) {
  if (cacheLine_ && cacheIndex_ == index && cacheCount_ == Count()) return *cacheLine_;
  void* item = index == 0 ? Front() : (index > 0 ? Seek(index) : nullptr);
  auto* line = static_cast<TextLine*>(item);
  cacheLine_ = line;
  cacheIndex_ = index;
  cacheCount_ = Count();
  return line ? *line : *shared_;
}

void LineList::Clear() {
  ForgetCache();
  while (!IsEmpty()) delete static_cast<TextLine*>(RemoveAt(0));
  structureChanged_ = true;
}

void LineList::SetSharedEmptyLine(std::unique_ptr<TextLine> line) { shared_ = std::move(line); }

void LineList::InsertLine(std::unique_ptr<TextLine> line, int index) {
  // The cache is keyed by index and count; an insertion followed by a
  // removal elsewhere keeps the count but moves lines, so forget it.
  ForgetCache();
  if (RingList::InsertAt(line.get(), index)) line.release();
  structureChanged_ = true;
}

void LineList::AppendLine(std::unique_ptr<TextLine> line) { InsertLine(std::move(line), Count()); }

std::unique_ptr<TextLine> LineList::RemoveLine(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  ForgetCache();
  structureChanged_ = true;
  std::unique_ptr<TextLine> line(static_cast<TextLine*>(RingList::RemoveAt(index)));
  // Removing the last node leaves the head current; step back to the new
  // last line, next to where the cursor works, so the next lookup does not
  // walk the whole list from the top.
  if (index == Count() && !IsEmpty()) Last();
  return line;
}

bool LineList::TakeStructureChanged() {
  const bool changed = structureChanged_;
  structureChanged_ = false;
  return changed;
}
