// The tool, project, compiler and output-window commands: their handlers reach the frame's
// tool list, compiler and project support, so the frame puts them into the command table.
#pragma once

void InstallToolCommands();
