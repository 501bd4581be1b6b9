// The binary keymap file (.BND): a data file of kind FILE_KEYMAP in the qConfig folder.
#pragma once

#include <string>

class Keymap;

// Cuts the name at its first '.', lower-cases it with its first character upper-cased
// (in the caller's string: MYKEYS.bnd becomes Mykeys) and answers the qConfig folder
// followed by the name and ".BND".
std::string KeymapPath(std::string& name);

// Written to a temporary file renamed over the old one, so a failed save keeps the old
// file; 1 when written.
int SaveKeymap(Keymap& keymap, std::string& name);
// The keymap's valid flag. A file that cannot be opened, is foreign, newer than 1.01,
// ends early or holds more than 28 tables or 500 bindings in a table leaves the keymap's
// tables as they were and its valid flag clear.
int LoadKeymap(Keymap& keymap, std::string& name);
