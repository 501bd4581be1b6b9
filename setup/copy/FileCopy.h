#pragma once
// Copying one file of the distribution to its destination, expanded or plain.

#include <string>

namespace setup {

enum CopyResult : int {
  kCopied = 0,
  kCopyNoMemory = 1,
  kCopySourceUnreadable = 2,
  kCopyDestinationNotWritable = 3,
};

// Expands an LZ-compressed file (a plain one is copied as it is). The
// destination is replaced only when the whole file was written; it takes the
// permission bits of the source.
int ExpandFile(const std::string& source, const std::string& destination);

// Copies a plain file and gives the copy the source's modification time and
// permission bits, replacing the destination only when the copy is whole.
int CopyFileKeepTime(const std::string& source, const std::string& destination);

}  // namespace setup
