// Drives and the current folder. Linux has one file tree, so there is one
// drive, number 0.
#pragma once

#include <string>

#include "platform/dos/ChangeDirectory.h"

namespace dos {

// The current drive (0 = A).
int CurrentDrive();

// Selects a drive and answers the number of drives; only drive 0 exists, so
// any other number leaves things as they are.
int SelectDrive(int drive);

// The access test: mode 0 asks whether the path exists, the bits 4, 2 and 1
// ask for read, write and execute permission. 0 when allowed, -1 otherwise.
int Access(const std::string& path, int mode);

}  // namespace dos
