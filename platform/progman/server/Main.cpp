// progman: carries out the Program Manager commands of the installer's conversation as
// freedesktop menu entries. It is started when no Program Manager answers and ends a few
// seconds after its last conversation.
#include <chrono>
#include <cstdio>

#include "platform/progman/server/ProgmanServer.h"

int main() {
  progman::DesktopFolders folders;
  if (!progman::DesktopFolders::FromEnvironment(folders)) {
    std::fprintf(stderr, "progman: neither XDG_DATA_HOME nor HOME is set\n");
    return 1;
  }
  progman::ProgmanServer server(folders);
  if (!server.Start()) {
    std::fprintf(stderr, "progman: cannot listen in the private folder\n");
    return 1;
  }
  server.Serve(std::chrono::seconds(5));
  return 0;
}
