#pragma once
// Base of the typed data files: the header on create and open, the kind and
// version checks, and raw reads and writes of the records behind the header.
//
// A file created here is written to a temporary file beside it and renamed
// over the old one on Close, and only when every write succeeded, so a failed
// save keeps the old file. Deleting the old file first is not needed.

#include "editor/document/datafiles/InfoFileHeader.h"
#include "editor/document/files/RawFile.h"

#include <string>
#include <vector>

class InfoFile : public RawFile {
 public:
  explicit InfoFile(std::string path);
  ~InfoFile() override;

  virtual int CreateAndWriteHeader();
  // 1 when the file opened (the header may still be short or foreign:
  // CheckHeader tells).
  virtual int OpenAndReadHeader(int flags, int permission);
  // Puts the kind's template into the object's header and returns it.
  virtual InfoFileHeader& HeaderTemplate() = 0;
  // Both answer the bytes moved; 0 until a header was read or written.
  virtual int Read(void* buffer, int count);
  virtual int Write(const void* buffer, int count);

  // Every byte after the header of a file opened for reading.
  std::vector<unsigned char> ReadRest();
  // Writes the records of a created file and closes it, renamed over the old one; false when
  // any of it failed (the old file then stays as it was).
  bool WriteAndCommit(const std::vector<unsigned char>& body);

  int WriteHeader(InfoFileHeader& header);
  int ReadHeader(InfoFileHeader& header);
  int CheckHeader(const char* kind) const;
  int IsVersionAtMost(const char* version) const;

  int Create() override;
  int Close(bool truncate) override;
  // Drops what a create has written so far; the old file stays as it was.
  void Discard();

  const InfoFileHeader& Header() const { return header_; }
  double FileVersion() const { return fileVersion_; }
  long DataStart() const { return dataStart_; }

  // The decimal value of a version text such as "01.01", whatever the locale.
  static double ParseVersion(const char* text);

 protected:
  InfoFileHeader header_;

 private:
  long dataStart_ = 0;
  double fileVersion_ = 0;
  std::string temporaryPath_;  // set while a create is not yet committed
  std::string targetPath_;
  bool writeFailed_ = false;
};

// One kind of data file: its kind tag and version make its header template.
template <const char* Kind, const char* Version>
class InfoFileKind : public InfoFile {
 public:
  static constexpr const char* kKind = Kind;
  static constexpr const char* kVersion = Version;

  using InfoFile::InfoFile;

  static const InfoFileHeader& Template() {
    static const InfoFileHeader header = InfoFileHeader::Make(Kind, Version);
    return header;
  }
  InfoFileHeader& HeaderTemplate() override {
    header_ = Template();
    return header_;
  }
};
