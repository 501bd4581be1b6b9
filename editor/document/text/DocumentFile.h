#pragma once
// Reading and writing the lines of text files by the line-end and character-set
// options, and the writability test of the FileTouch command.

#include <cstdio>

class LineReader;
class TextLine;
struct DocumentSettings;

// Lines are at most this long; longer ones are wrapped on loading.
inline constexpr int kMaxLineLength = 1023;

// Reads the next line (at most size - 1 characters) into the line: CR LF or LF
// ends it as FileRead says, OEM text becomes ANSI when OEMRead is on. The
// reader's LastLength() is -1 at the end of the file.
void ReadTextLine(LineReader& reader, TextLine& line, const DocumentSettings& settings,
                  int size = kMaxLineLength + 1);

// Writes the line's text (as OEM on a copy when OEMWrite is on) and the line
// end FileWrite asks for; 1 when every byte was written.
int WriteTextLine(std::FILE* file, const TextLine& line, const DocumentSettings& settings);

// 1 for a null path or a missing file, 2 when the file may not be read and
// written, 0 when its first byte was read and written back (its time renewed),
// else 1 (an empty file too).
int CheckFileWritable(const char* path);
