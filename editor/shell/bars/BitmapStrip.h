#pragma once
// A bitmap resource cut into equal cells, with its transparency mask. In the strip itself the
// transparent pixels are black, so a cell is drawn transparently by AND with the mask and OR
// with the strip.

#include <memory>

#include "editor/shell/bars/BitmapMask.h"
#include "platform/kit/Bitmap.h"

class BitmapStrip : public kit::Bitmap {
 public:
  BitmapStrip(int resourceId, int cellWidth, int cellHeight, int cellCount,
              win::COLORREF transparent);

  // Where a cell starts; an index past the strip shows cell 0.
  int CellOffset(int index) const { return index < cellCount_ ? index * cellWidth_ : 0; }
  int CellWidth() const { return cellWidth_; }
  int CellHeight() const { return cellHeight_; }
  int CellCount() const { return cellCount_; }
  const BitmapMask* Mask() const { return mask_.get(); }

 private:
  int cellWidth_;
  int cellHeight_;
  int cellCount_;
  std::unique_ptr<BitmapMask> mask_;
};
