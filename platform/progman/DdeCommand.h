#pragma once
// The execute strings of a Program Manager conversation: "[Name(p1,p2,...)]"
// commands, one or more in a row. A parameter holding a blank, a comma, a
// parenthesis, a bracket, a quote or a control character is written in
// double quotes, with a quote inside doubled.

#include <string>
#include <string_view>
#include <vector>

namespace progman {

struct DdeCommand {
  std::string name;
  std::vector<std::string> parameters;
};

// The parameter as it must be written inside a command.
std::string QuoteDdeParameter(std::string_view parameter);

// "[name(p1,p2,...)]" with each parameter quoted as needed.
std::string FormatDdeCommand(std::string_view name, const std::vector<std::string>& parameters);

// Splits an execute string into its commands; false when it is malformed.
bool ParseDdeCommands(std::string_view text, std::vector<DdeCommand>& commands);

}  // namespace progman
