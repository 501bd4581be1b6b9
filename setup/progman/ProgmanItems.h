#pragma once
// The commands of the Program Manager conversation that make the group and
// one item per [PM Info] row of SETUP.INF.

#include <functional>
#include <string>

#include "setup/inf/SetupInf.h"

namespace setup {

struct ProgmanItem {
  std::string commandLine;  // words quoted as the shell reads them
  std::string title;
  std::string iconPath;  // the program
};

// "[CreateGroup(name,file)]", or "[CreateGroup(name)]" without a group file.
std::string CreateGroupCommand(const std::string& groupName, const std::string& groupFile);

// "[AddItem(command line,title,icon path,0)]".
std::string AddItemCommand(const ProgmanItem& item);

// The item of a [PM Info] row: an installed program runs from where it was
// installed; another program with a blank takes the rest of the text as a
// document of the installation; any other program runs as it is named.
// A row out of range gives an empty item.
ProgmanItem BuildProgmanItem(const SetupInf& inf, int row, const std::string& installDir);

// Sends one command and answers whether Program Manager acknowledged it.
using ProgmanExecute = std::function<bool(const std::string& command)>;

// Creates the group, then the items in order while each command is
// acknowledged: 1 when every command was, else 0.
int CreateProgmanItems(const SetupInf& inf, const std::string& installDir,
                       const ProgmanExecute& execute);

}  // namespace setup
