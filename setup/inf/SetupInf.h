#pragma once
// The contents of SETUP.INF: the application, disks, directories, files and
// Program Manager items the installer works from, with their queries.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "setup/inf/SetupInfRows.h"

namespace setup {

// Results of reading the file (query 0); 3 and above refuse a file that
// would otherwise install nothing, or only part of it, and report success.
enum InfReadResult : int {
  kInfRead = 0,
  kInfNoMemory = 1,
  kInfCannotOpen = 2,
  kInfNoApplication = 3,
  kInfNoFiles = 4,
  kInfTooManyRows = 5,
  kInfTooLong = 6,
  kInfUnsafePath = 7,
};

class SetupInf {
 public:
  static constexpr std::size_t kMaxBytes = 10240;
  static constexpr std::size_t kMaxLine = 99;
  static constexpr std::size_t kMaxDisks = 10;
  static constexpr std::size_t kMaxDirs = 25;
  static constexpr std::size_t kMaxFiles = 200;
  static constexpr std::size_t kMaxProgmanRows = 20;

  // Reads and checks the file at path: an InfReadResult.
  int Read(const std::string& path);
  // Fills the tables from text, then checks them as Read does.
  int ParseSetupInf(std::string_view text);

  // For a refusal (3 and above): the message to show, naming the file.
  std::string RefusalText(const std::string& path) const;

  const std::string& AppName() const { return appName_; }
  const std::string& DefaultDirectory() const { return defDir_; }
  std::uint16_t SpaceNeeded() const { return spaceNeeded_; }
  const std::string& GroupName() const { return groupName_; }
  const std::string& GroupFile() const { return groupFile_; }
  const std::string& AppFullName() const { return appFullName_; }
  const std::string& AppAuthorName() const { return appAuthorName_; }
  const std::string& AppCopyright() const { return appCopyright_; }

  const std::vector<DiskRow>& Disks() const { return disks_; }
  const std::vector<DirRow>& Dirs() const { return dirs_; }
  const std::vector<FileRow>& Files() const { return files_; }
  const std::vector<ProgmanRow>& ProgmanRows() const { return progman_; }

  // The last row with that number, or -1 (with duplicates the last one wins).
  int FindDisk(std::uint16_t number) const;
  int FindDir(std::uint16_t number) const;
  // The sub-directory and disk label of a file row; empty when its number has no row.
  std::string FileSubDirectory(int fileRow) const;
  std::string FileDiskLabel(int fileRow) const;
  // The first file row of that name (case-blind, backslashes read as "/"), or -1.
  int FindFileRow(std::string_view fileName) const;
  // The directory row of that file row, or -1.
  int FindFileDirectory(std::string_view fileName) const;

  // The numbered queries: text results go to `text`, queries 0 and 17 take
  // their argument from it. Rows out of range answer 0 and an empty text.
  long SetupInfQuery(int query, int argument, std::string& text);

 private:
  enum class Section { None, Application, Disks, Dirs, Files, ProgmanInfo };

  void Clear();
  void ParseLines(std::string_view text);
  void ParseLine(Section section, const std::string& line);
  void SetApplicationKey(const std::string& key, const std::string& value);
  int Check();
  // The name as a path below a folder; false (and noted) when it is not one.
  bool SafePath(const std::string& name, std::string& relative, bool folder = true);

  std::string appName_, defDir_, groupName_, groupFile_;
  std::string appFullName_, appAuthorName_, appCopyright_;
  std::uint16_t spaceNeeded_ = 0;
  std::vector<DiskRow> disks_;
  std::vector<DirRow> dirs_;
  std::vector<FileRow> files_;
  std::vector<ProgmanRow> progman_;

  bool endSeen_ = false;
  bool cutShort_ = false;
  std::string overfullSection_;
  bool unsafe_ = false;
  std::string unsafePath_;
};

}  // namespace setup
