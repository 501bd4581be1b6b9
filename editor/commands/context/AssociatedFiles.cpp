// The associated-files pop-up: the other files of the folder that share the file's base name.
#include <strings.h>
#include <algorithm>
#include <cctype>
#include <vector>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/files/PathParts.h"
#include "platform/dos/FileFinder.h"

namespace {

std::string Cut(const std::string& text) { return text.substr(0, CommandContext::kNameLength - 1); }

bool LessNoCase(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

}  // namespace

int ListAssociatedFiles(CommandContext& context, const char* fileName) {
  CommandContext::AssociatedFiles& block = *context.associatedFiles;
  if (block.busy) return 0;
  block.count = 0;
  block.busy = 1;
  PathParts parts;
  ParsePath(parts, fileName ? fileName : "");
  block.folder = Cut(parts.driveAndDirectory);
  int result = 0;
  {
    DirectoryGuard guard(block.folder.c_str());
    dos::FileFinder finder;
    bool found = finder.FindFirst(parts.name + ".*");
    while (found && block.count < CommandContext::kMaxAssociates) {
      const std::string& name = finder.Found().name;
      if (strcasecmp(name.c_str(), parts.nameAndExtension.c_str()) != 0)
        block.names[block.count++] = Cut(name);
      found = finder.FindNext();
    }
    context.CheckPane();
    if (block.count > 0 && context.pane != nullptr && context.frame != nullptr) {
      std::sort(block.names.begin(), block.names.begin() + block.count, LessNoCase);
      std::vector<std::string> items;
      for (int i = 0; i < block.count; ++i) items.push_back(block.folder + block.names[i]);
      context.frame->TrackAssociatedFiles(*context.pane, items, CommandContext::kFirstAssociateId);
      result = 1;
    }
  }
  block.busy = 0;
  return result;
}
