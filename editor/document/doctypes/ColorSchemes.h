// The colour elements of the syntax colours: their INI keys, slots and the
// preset schemes of the Colour Options dialog.
#pragma once

#include <array>

namespace ColorSchemes {

constexpr int kElements = 10;
constexpr int kSchemes = 6;
constexpr int kUserDefined = 5;
constexpr int kFirstNameId = 800;  // string ids 800 to 805 name the schemes

// The colour table is kept in INI order; slot s reads element kElementOfSlot[s].
constexpr std::array<const char*, kElements> kIniKeys = {
    "Symbol",  "String",  "Number",   "Comment",   "Keyword",
    "Default", "Preproc", "Marktext", "Markblock", "Background"};
constexpr std::array<int, kElements> kElementOfSlot = {9, 3, 5, 4, 8, 7, 2, 6, 1, 0};
// WriteColors writes Markblock before Marktext.
constexpr std::array<int, kElements> kWriteOrder = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9};

// Palette indices per slot (slot order); schemes 0 to 4, Classic is 1.
constexpr int kClassic = 1;
constexpr int kPresets[5][kElements] = {
    {8, 0, 3, 7, 1, 14, 5, 1, 4, 5},      // Black
    {14, 1, 3, 0, 13, 8, 7, 4, 5, 0},     // Classic
    {1, 12, 8, 10, 14, 0, 7, 15, 6, 14},  // Gray
    {0, 8, 8, 8, 8, 0, 8, 8, 8, 8},       // Monochrome
    {0, 12, 8, 2, 8, 0, 7, 6, 13, 9},     // Standard
};

}  // namespace ColorSchemes
