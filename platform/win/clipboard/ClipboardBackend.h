// What the clipboard asks of the presenter: carrying its contents to and from the system
// clipboard. platform/qt installs one (text as UTF-8 with LF, registered formats as MIME
// types of ours); without one the clipboard lives in memory only.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Types.h"

namespace win {

struct ClipboardItem {
  UINT format = 0;
  std::string name;         // the registered name; empty for the standard formats
  std::vector<BYTE> bytes;  // the data as SetClipboardData got it (CF_TEXT: ANSI, CR LF, NUL)
};

class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  // The program changed the clipboard (at CloseClipboard): these are its contents now.
  virtual void Publish(const std::vector<ClipboardItem>& items) = 0;
  // Asked before the clipboard is read: true, with the new contents, when another program
  // changed the system clipboard since the last publish or fetch.
  virtual bool FetchForeignChange(std::vector<ClipboardItem>& items) = 0;
};

// Installs a backend (not owned) or, with nullptr, goes back to memory only.
void SetClipboardBackend(ClipboardBackend* backend);

}  // namespace win
