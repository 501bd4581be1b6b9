#pragma once
// The system-file rule: a system file of the distribution replaces only an
// older copy in the Windows or Windows System directory, with the user's
// consent, and the old copy is kept under a name ending in "~".

#include <string>

namespace setup {

inline constexpr const char* kSystemFilesCaption = "System Files";

struct SystemFolders {
  std::string windows;
  std::string system;
};

// The questions of the rule, shown by the flow in boxes captioned "System Files".
class SystemFilePrompts {
 public:
  virtual ~SystemFilePrompts() = default;
  virtual bool ConfirmReplace(const std::string& text) = 0;  // Yes and No
  virtual void ReportLocked(const std::string& text) = 0;    // OK
};

// Decided once for a [Files] row, before the copy and its retries: after a
// replacement was agreed, a failed or cancelled copy puts the old file back.
class SystemFileUpdate {
 public:
  enum Decision { kUndecided, kSkip, kReplace };

  SystemFileUpdate() = default;
  ~SystemFileUpdate();  // restores the old file unless the copy was kept
  SystemFileUpdate(const SystemFileUpdate&) = delete;
  SystemFileUpdate& operator=(const SystemFileUpdate&) = delete;

  // Applies the rule to the distribution's file `source` named `fileName`.
  // Stays undecided (and asks nothing) while the source cannot be found, so
  // the flow can ask for the disk and come back.
  Decision Decide(const std::string& source, const std::string& fileName,
                  const SystemFolders& folders, SystemFilePrompts& prompts);

  Decision Result() const { return decision_; }
  // Where the new file goes (with kReplace).
  const std::string& Destination() const { return destination_; }
  // Where the old file was kept.
  const std::string& Backup() const { return backup_; }

  // The copy to Destination() succeeded: keep it.
  void Keep() { restore_ = false; }
  // The copy failed for good or was cancelled: put the old file back.
  bool Restore();

 private:
  bool MoveAside(const std::string& old, const std::string& fileName, SystemFilePrompts& prompts);

  Decision decision_ = kUndecided;
  std::string destination_;
  std::string backup_;
  bool restore_ = false;
};

}  // namespace setup
