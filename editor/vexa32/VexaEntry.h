// The editor's main routine: either hands its file over to the editor that already runs, or
// becomes the running editor with its main frame and message loop.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The whole run on an attached presenter; the exit code of the loop.
int RunVexa(int argc, char** argv);

// What a second instance hands over: a name (empty: only wake the running editor) or none
// (start as a full instance). line is set to the line option's number, 0 without one.
std::optional<std::string> ParseHandOverArgs(const std::string& commandLine,
                                             const std::vector<std::string>& arguments, int* line);
// Writes the hand-over record and tells the running editor; true when the message was posted.
bool HandOverFile(const std::string& name, int line);
