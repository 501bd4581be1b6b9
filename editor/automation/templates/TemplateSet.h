// One set of keyword templates: the templates of one file extension, or the default set,
// with its template file (Vexa<tag>.TPL in the configuration folder).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class MainStatusBar;

// One template; 1038 bytes, the same in memory and in the file.
struct TemplateRecord {
  static constexpr int kKeywordLimit = 10;
  static constexpr int kBodyLimit = 1024;

  std::uint16_t sKeywordLength = 0;
  char szKeyword[kKeywordLimit + 1] = {};
  char szBody[kBodyLimit + 1] = {};
};
static_assert(sizeof(TemplateRecord) == 1038);

class TemplateSet {
 public:
  static constexpr int kNameSize = 10;
  static constexpr int kDescriptionSize = 35;
  static constexpr int kRecordBytes = 2 + 11 + 1025;

  TemplateSet(MainStatusBar* statusBar, bool isDefault);
  virtual ~TemplateSet() = default;

  // 1 when read. A file that is no template file, or one whose records do not fit its
  // size, is refused with message 3116 and the set keeps what it held.
  int Load(const std::string& path);
  // 1 when written (through a temporary file renamed over the old one); the records are
  // sorted by keyword first.
  int Save(const std::string& path);
  // Frees the records and makes n empty ones.
  void SetCount(int n);
  void SetRecord(const TemplateRecord& record, int index);
  // The record whose keyword equals the key's (by its length and text), or null.
  const TemplateRecord* FindTemplate(const TemplateRecord& key) const;

  MainStatusBar* pStatusBar;
  char szSetName[kNameSize] = {};
  char szDescription[kDescriptionSize] = {};
  std::uint16_t sDefault = 0;
  std::uint16_t sUseDefaults = 1;
  std::uint16_t sIgnoreCase = 0;
  std::uint16_t sCount = 0;
  std::vector<TemplateRecord> pTemplates;

 private:
  int Compare(const TemplateRecord& a, const TemplateRecord& b) const;
  void Sort();
};

// The path of a template file: the configuration folder and "Vexa%s.TPL" with the first
// three characters of the tag ("QDT" for the default set), the file name upper-cased.
std::string TemplateFileName(const std::string& tag);
