#pragma once
// Scanning one text for a brace's partner, with the nesting depth carried
// from text to text.

// From the start of the text to its end: the brace adds 1 to the depth, the
// partner at depth 0 is found (1, index written), at a higher depth it takes
// 1 off. 0 when not found, the depth as it ended.
int FindBraceForward(const char* text, int length, char partner, char brace, int& depth,
                     int& index);
// The same from the end of the text to its start.
int FindBraceBackward(const char* text, int length, char partner, char brace, int& depth,
                      int& index);
