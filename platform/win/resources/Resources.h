// The program's resources as installed at start-up, and LoadString over its string table.
#pragma once

#include "platform/win/Types.h"
#include "platform/win/resources/ResourceScript.h"

namespace win {

// Makes the script the program's resources (every module handle names them).
void InstallResources(ResourceScript script);
const ResourceScript& InstalledResources();

// Copies string id of the string table, cut to size - 1 characters; returns its length,
// 0 (and an empty buffer) when there is no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

}  // namespace win
