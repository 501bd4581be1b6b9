// The editor's freedesktop desktop entry in $XDG_DATA_HOME/applications, so that the desktop
// offers it for the C and C++ sources and headers it opens. The user's default application is
// never changed.
#pragma once

#include <string>

inline constexpr const char* kDesktopEntryName = "vexa32.desktop";

// The entry's text with the program at its full path.
std::string DesktopEntryText(const std::string& programPath);
// $XDG_DATA_HOME/applications (~/.local/share/applications); empty without a home.
std::string DesktopEntryFolder();
// Writes the entry through a temporary file and a rename; false when it could not.
bool WriteDesktopEntry(const std::string& programPath);
