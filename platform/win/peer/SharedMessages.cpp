/*
 * Gives a name one number in all the user's processes: it looks the name up in a table file and
 * appends a line when there is none. The table object keeps its lock until the function returns,
 * so search, choice and save are one step for other processes.
 */
#include "platform/win/peer/SharedMessages.h"

#include <strings.h>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win/peer/SharedTable.h"
#include "platform/win/window/Messages.h"

namespace win::peer {

UINT SharedMessageId(LPCSTR name) {
  // A line feed in the name would split its entry into two lines of the table.
  if (!name || !*name || std::strchr(name, '\n')) return 0;
  SharedTable table("messages");
  if (!table.Ok()) return 0;
  // Lines: "<number> <name>".
  UINT next = WM_REGISTERED_FIRST;
  for (const std::string& line : table.Lines()) {
    unsigned id = 0;
    int used = 0;
    // %n stores where the name starts and is not counted in sscanf's result, hence the test for
    // less than 1.
    if (std::sscanf(line.c_str(), "%x %n", &id, &used) < 1 || used <= 0) continue;
    if (id < WM_REGISTERED_FIRST || id > 0xFFFF) continue;
    if (strcasecmp(line.c_str() + used, name) == 0) return id;
    // One above the highest number so far: C000 and C005 in the table give C006.
    if (id >= next) next = id + 1;
  }
  if (next > 0xFFFF) return 0;
  char head[16];
  std::snprintf(head, sizeof head, "%04X ", next);
  table.Lines().push_back(head + std::string(name));
  return table.Save() ? next : 0;
}

}  // namespace win::peer
