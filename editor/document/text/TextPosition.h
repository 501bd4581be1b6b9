#pragma once

// A place in a document: display column (tabs expanded) first, then line index.
struct TextPosition {
  int column = 0;
  int line = 0;

  bool operator==(const TextPosition&) const = default;
};
