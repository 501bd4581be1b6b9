// The per-user private folder: sockets and shared tables of the user's processes live there.
#pragma once

#include <string>

namespace win::peer {

// $XDG_RUNTIME_DIR/vexa, else /tmp/vexa-<uid>; created with mode 0700. A folder that is not
// a real folder of ours (another owner, a symbolic link) is refused: the answer is empty.
std::string PrivateFolder();

}  // namespace win::peer
