// The $-variables of tool, compiler and project command lines and of macro strings: facts
// about the current document, the project, the cursor and the program.
#pragma once

#include <cstddef>
#include <string>

enum class VariableValues {
  // For a command line the shell reads: a value holding anything outside
  // A-Za-z0-9_./:+,=@%- is put in single quotes.
  kQuotedForShell,
  // Macro strings take the values as they are.
  kRaw,
};

// The value of the variable at text (which starts at a '$'), each value cut to 255
// characters before quoting, and the number of characters it took. An unknown or lone
// '$' stays "$" and takes one character.
std::string VariableValue(const char* text, std::size_t& consumed, VariableValues values);
// The same into a buffer, cut to size - 1; returns the buffer.
char* ExpandVariable(char* output, std::size_t size, const char* text, std::size_t& consumed,
                     VariableValues values);
// Replaces every variable of text into output; once a piece (the text before a '$' with
// its value, or the rest) does not fit in size - 1, it and every later piece are left
// out. 1 when the text held a '$'.
int ExpandCommandLine(char* output, std::size_t size, const char* text, VariableValues values);
// Puts a value in single quotes when the shell could read it as more than one word.
std::string QuoteForShell(const std::string& value);
