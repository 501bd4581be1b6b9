#pragma once
// The Program Manager of this platform: it carries out the execute commands
// of a Program Manager conversation by writing freedesktop menu files. A
// group becomes a menu directory with a merged menu; each item a desktop
// entry in the applications folder, shown in its group's menu.

#include <string>
#include <string_view>
#include <vector>

#include "platform/progman/DesktopFolders.h"

namespace progman {

class ProgramManager {
 public:
  explicit ProgramManager(DesktopFolders folders);

  // Carries out one execute string ("[CreateGroup(...)][AddItem(...)]..."),
  // the commands in order until one fails; true is a positive acknowledgement.
  bool Execute(std::string_view commands);

  // The group that AddItem adds to (empty before the first CreateGroup).
  const std::string& CurrentGroup() const { return group_; }

  // Where the files of a group and of an item go.
  std::string DirectoryFile(const std::string& group) const;
  std::string MenuFile(const std::string& group) const;
  std::string EntryFile(const std::string& group, const std::string& title) const;

 private:
  // CreateGroup(name[,group file]): makes the group, or keeps an existing one, current.
  bool CreateGroup(const std::vector<std::string>& parameters);
  // AddItem(command line[,title[,icon path[,icon index...]]]).
  bool AddItem(const std::vector<std::string>& parameters);

  DesktopFolders folders_;
  std::string group_;
};

}  // namespace progman
