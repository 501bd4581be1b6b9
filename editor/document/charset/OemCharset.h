#pragma once
// The two character sets of text files: ANSI (Windows-1252) and OEM (code
// page 437), and the conversion between them.
//
// The conversion is one-to-one over all 256 bytes: a character that both sets
// have keeps its meaning, and each OEM character the ANSI set lacks (box
// drawing, Greek, mathematics) takes one of the ANSI bytes the OEM set lacks.
// So converting a file in and out again gives it back byte for byte.

// The Unicode character of a byte; 0 for the five bytes Windows-1252 leaves undefined.
char32_t AnsiCharOfByte(unsigned char byte);
char32_t OemCharOfByte(unsigned char byte);

char OemToAnsiChar(char c);
char AnsiToOemChar(char c);

// Convert count bytes in place.
void OemToAnsiBuffer(char* text, int count);
void AnsiToOemBuffer(char* text, int count);
