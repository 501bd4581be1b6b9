#pragma once
// Holds a document's mark-edit flag set while a block operation works, so its
// own cursor moves leave the mark alone; with keepFollow the mark stops
// following the cursor until the operation ends.

#include "editor/document/text/TextDocument.h"

class MarkEditScope {
 public:
  MarkEditScope(TextDocument& document, bool keepFollow)
      : document_(document),
        edit_(document.MarkEdit()),
        follows_(document.MarkFollowsCursor()),
        keepFollow_(keepFollow) {
    document_.SetMarkEdit(true);
    if (keepFollow_) document_.PlaceMarkFollows(false);
  }
  ~MarkEditScope() {
    if (keepFollow_) document_.PlaceMarkFollows(follows_);
    document_.SetMarkEdit(edit_);
  }
  MarkEditScope(const MarkEditScope&) = delete;
  MarkEditScope& operator=(const MarkEditScope&) = delete;

  bool Follows() const { return follows_; }

 private:
  TextDocument& document_;
  bool edit_;
  bool follows_;
  bool keepFollow_;
};
