#pragma once

#include "editor/document/strings/RingList.h"

#include <memory>

class TextLine;

// A document's lines in a RingList, with the shared empty line that stands
// for every index past the end and a one-entry lookup cache.
//
// Lines in the list belong to it; the typed insert and remove operations
// make every hand-over of a line explicit.
class LineList : public RingList {
 public:
  LineList() = default;
  virtual ~LineList();

  // The line at the index, or the shared empty line at or past the end.
  TextLine& At(int index);
  // Deletes every line but the shared one.
  void Clear();

  void SetSharedEmptyLine(std::unique_ptr<TextLine> line);
  TextLine& SharedEmptyLine() const { return *shared_; }

  // Inserts before the index (appends at or past the end); the list owns the line then.
  void InsertLine(std::unique_ptr<TextLine> line, int index);
  void AppendLine(std::unique_ptr<TextLine> line);
  // Removes the line at the index and hands it over; null when there is none.
  std::unique_ptr<TextLine> RemoveLine(int index);

  void MarkStructureChanged() { structureChanged_ = true; }
  // Reads and clears the structure-changed flag.
  bool TakeStructureChanged();

 private:
  void ForgetCache() { cacheLine_ = nullptr; }

  bool structureChanged_ = false;
  std::unique_ptr<TextLine> shared_;
  int cacheIndex_ = 0;
  int cacheCount_ = 0;
  TextLine* cacheLine_ = nullptr;
};
