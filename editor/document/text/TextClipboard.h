#pragma once

// Where the text store puts copied text; the program's clipboard object fills
// this in.
class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    // Puts a NUL-terminated text of the given mark type (1 lines, 2 stream,
    // 3 column) on the clipboard; 1 when done.
    virtual int Put(const char* text, int blockType) = 0;
};
