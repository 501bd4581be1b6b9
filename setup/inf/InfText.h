#pragma once
// Text helpers of the SETUP.INF reader: trimming, numbers, fields, names.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

// Removes blanks and tabs at both ends, in place.
void TrimBlanks(std::string& text);

// Decimal digits from the start up to the first non-digit; 0 when there are
// none. Values past 65535 stay at 65535 rather than wrapping to a small one.
std::uint16_t ParseDecimal(std::string_view text);

// Splits at "," into at most `count` trimmed fields, the last one taking the
// rest of the line; missing fields are empty.
std::vector<std::string> SplitFields(std::string_view line, std::size_t count);

// Keeps at most `size - 1` characters: `size` counts a terminating zero.
std::string CutToField(std::string text, std::size_t size);

bool EqualsNoCase(std::string_view a, std::string_view b);

// Turns a name written on DOS into a path relative to a folder: `\` becomes
// `/`, empty and "." components go ("." when nothing is left). False when the
// name could lead outside the folder: absolute, with a drive, or with "..".
bool ToRelativePath(std::string_view name, std::string& path);

}  // namespace setup
