#pragma once
// How built-in functions read and write their arguments: counting, type
// tests, conversions to integer and text, and the formatted output that
// printf and sprintf share.

#include "macro/node/MacroNode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class VexaMacro;

// Counts the list's elements and copies the expression nodes of at most
// `maximum` of them into `out`; the count may exceed `maximum`.
int Args(VexaMacro& macro, _node* list, _node** out, int maximum);

bool IsInteger(const _node* node);
bool IsChar(const _node* node);
bool IsString(const _node* node);

std::int32_t ForceInteger(VexaMacro& macro, const _node* node);
std::int32_t ForceChar(VexaMacro& macro, const _node* node);
// The node's value as text; a number is also kept in the node's szValue.
std::string ForceString(VexaMacro& macro, _node* node);
// The text a string, literal or name holds, read where it lies ("" without
// a buffer yet); none for the types ForceString must convert.
const char* TextInPlace(const _node* node);
// The text a string node holds, or none when it has no buffer yet.
const char* StringText(const _node* node);

// Writes a text (cut to 1024 characters) or an integer into an argument.
void StoreText(_node* node, std::string_view text);
void StoreInteger(VexaMacro& macro, _node* node, std::int64_t value);

// Replaces each backslash-n pair by a blank and a newline.
std::string FixLineFeeds(std::string_view text);

// A macro format with the values substituted. Every conversion (a `%` and
// the character after it) takes the next value as text, so %d and %s alike
// print a value and %5d prints the value and a d. A backslash keeps the
// character after it as text; a conversion beyond the values given and a
// `%` at the end print as written. Nothing else is interpreted.
std::string FormatValues(std::string_view format, const std::vector<std::string>& values);

// Values beyond the sixth of printf and sprintf are ignored.
constexpr int kMaxFormatValues = 6;

// printf's output for its arguments: args[0] the format (after
// FixLineFeeds, at most 1023 characters), the rest the values.
std::string FormatArguments(VexaMacro& macro, _node** args, int count);

// The library's warning (console only): the line of the first argument, or
// of the call when it has none.
void LibraryWarning(VexaMacro& macro, _node* list, const char* text);
// "Bad function argument(s)" and -1.
int BadArguments(VexaMacro& macro, _node* list);
