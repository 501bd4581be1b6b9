#pragma once
// Small text helpers: trailing-blank trimming and a case-blind search.

// Removes trailing spaces (not tabs) in place; returns the text.
char* TrimTrailingBlanks(char* text);
// The first position where the pattern occurs with A-Z folded to lower case, or -1.
// An empty pattern is found nowhere.
int FindNoCase(const char* text, const char* pattern);
// 1 while the virtual key is down (GetAsyncKeyState's top bit).
int IsKeyDown(int virtualKey);
