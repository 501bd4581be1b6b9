#include "setup/progman/ProgmanItems.h"

#include "platform/progman/CommandWords.h"
#include "platform/progman/DdeCommand.h"
#include "setup/copy/InstallPaths.h"
#include "setup/inf/InfText.h"

namespace setup {

std::string CreateGroupCommand(const std::string& groupName, const std::string& groupFile) {
  if (groupFile.empty()) return progman::FormatDdeCommand("CreateGroup", {groupName});
  return progman::FormatDdeCommand("CreateGroup", {groupName, groupFile});
}

std::string AddItemCommand(const ProgmanItem& item) {
  return progman::FormatDdeCommand("AddItem", {item.commandLine, item.title, item.iconPath, "0"});
}

ProgmanItem BuildProgmanItem(const SetupInf& inf, int row, const std::string& installDir) {
  ProgmanItem item;
  if (row < 0 || static_cast<std::size_t>(row) >= inf.ProgmanRows().size()) return item;
  const ProgmanRow& entry = inf.ProgmanRows()[static_cast<std::size_t>(row)];
  item.title = entry.title;
  const std::string& program = entry.program;
  int fileRow = inf.FindFileRow(program);
  int dirRow = inf.FindFileDirectory(program);
  std::size_t blank = program.find(' ');
  std::string relative;
  if (fileRow >= 0 && dirRow >= 0) {
    // The installed file's own name: the row may spell it in another case.
    const FileRow& file = inf.Files()[static_cast<std::size_t>(fileRow)];
    item.iconPath = DestinationPath(
        installDir, inf.Dirs()[static_cast<std::size_t>(dirRow)].subDirectory, file.fileName);
    item.commandLine = progman::QuoteCommandWord(item.iconPath);
  } else if (blank != std::string::npos && ToRelativePath(program.substr(blank + 1), relative)) {
    item.iconPath = program.substr(0, blank);
    item.commandLine = progman::QuoteCommandWord(item.iconPath) + " " +
                       progman::QuoteCommandWord(JoinPath(installDir, relative));
  } else {
    item.iconPath = program;
    item.commandLine = progman::QuoteCommandWord(program);
  }
  return item;
}

int CreateProgmanItems(const SetupInf& inf, const std::string& installDir,
                       const ProgmanExecute& execute) {
  bool acknowledged = execute(CreateGroupCommand(inf.GroupName(), inf.GroupFile()));
  for (std::size_t row = 0; acknowledged && row < inf.ProgmanRows().size(); ++row)
    acknowledged =
        execute(AddItemCommand(BuildProgmanItem(inf, static_cast<int>(row), installDir)));
  return acknowledged ? 1 : 0;
}

}  // namespace setup
