// The file, window and bar commands: their handlers need the main frame, so the frame puts
// them into the command table when it is made.
#pragma once

void InstallFrameCommands();

// The open dialog's answer: the directory and the chosen names, each a full name.
#include <string>
#include <vector>
std::vector<std::string> SplitMultipleSelection(const char* buffer);
