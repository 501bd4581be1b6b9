#include "setup/inf/SetupInf.h"

#include <filesystem>
#include <fstream>

#include "setup/inf/InfText.h"

namespace setup {

namespace {

// Field sizes, counting the terminating zero of the original tables.
constexpr std::size_t kAppNameSize = 60, kDefDirSize = 66, kGroupFileSize = 71, kGroupNameSize = 30;
constexpr std::size_t kAppTextSize = 90, kDiskLabelSize = 50, kSubDirSize = 30;
constexpr std::size_t kDescriptionSize = 60, kFileNameSize = 71, kTitleSize = 30;

bool IsFlagSet(const std::string& field) {
  return !field.empty() && (field[0] == 'Y' || field[0] == 'y');
}

std::string Slashes(std::string text) {
  for (char& c : text)
    if (c == '\\') c = '/';
  return text;
}

template <typename Row>
const Row* RowAt(const std::vector<Row>& rows, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < rows.size()
             ? &rows[static_cast<std::size_t>(row)]
             : nullptr;
}

// Fills the two "%s" of format; a "%s" inside `a` is text, not a place.
std::string Format(const char* format, const std::string& a, const std::string& b = {}) {
  std::string text = format;
  std::size_t at = text.find("%s");
  if (at == std::string::npos) return text;
  text.replace(at, 2, a);
  if (at = text.find("%s", at + a.size()); at != std::string::npos) text.replace(at, 2, b);
  return text;
}

}  // namespace

int SetupInf::Read(const std::string& path) {
  Clear();
  std::error_code error;
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::filesystem::is_regular_file(path, error)) return kInfCannotOpen;
  std::string text(kMaxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  bool longer = text.size() > kMaxBytes;
  if (longer) text.resize(kMaxBytes);
  ParseLines(text);
  // The table is read only so far; rows past it would be lost without a word.
  cutShort_ = longer && !endSeen_;
  return Check();
}

int SetupInf::ParseSetupInf(std::string_view text) {
  Clear();
  ParseLines(text);
  return Check();
}

void SetupInf::Clear() { *this = SetupInf(); }

void SetupInf::ParseLines(std::string_view text) {
  // The text ends at a zero byte, as it did in its zero-filled buffer.
  text = text.substr(0, text.find('\0'));
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  static constexpr struct {
    const char* header;
    Section section;
  } kHeaders[] = {{"[Application]", Section::Application},
                  {"[Disks]", Section::Disks},
                  {"[Dirs]", Section::Dirs},
                  {"[Files]", Section::Files},
                  {"[PM Info]", Section::ProgmanInfo}};
  Section section = Section::None;
  while (!text.empty()) {
    // CR LF, LF and CR all end a line.
    std::size_t end = text.find_first_of("\r\n");
    std::string line(text.substr(0, end));
    if (end == std::string_view::npos) {
      text = {};
    } else {
      std::size_t next =
          end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
      text.remove_prefix(next);
    }
    TrimBlanks(line);
    if (line.size() > kMaxLine) {
      line.resize(kMaxLine);
      TrimBlanks(line);
    }
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      if (EqualsNoCase(line, "[End]")) {
        endSeen_ = true;
        return;
      }
      section = Section::None;
      for (const auto& known : kHeaders)
        if (EqualsNoCase(line, known.header)) section = known.section;
      continue;
    }
    ParseLine(section, line);
  }
}

void SetupInf::ParseLine(Section section, const std::string& line) {
  auto overfull = [&](std::size_t count, std::size_t capacity, const char* name) {
    if (count < capacity) return false;
    if (overfullSection_.empty()) overfullSection_ = name;
    return true;
  };
  std::string key, value;
  if (section == Section::Application || section == Section::Disks || section == Section::Dirs) {
    std::size_t equals = line.find('=');
    key = line.substr(0, equals);
    if (equals != std::string::npos) value = line.substr(equals + 1);
    TrimBlanks(key);
    TrimBlanks(value);
  }
  switch (section) {
    case Section::None:
      return;
    case Section::Application:
      SetApplicationKey(key, value);
      return;
    case Section::Disks:
      if (overfull(disks_.size(), kMaxDisks, "[Disks]")) return;
      disks_.push_back({ParseDecimal(key), CutToField(value, kDiskLabelSize)});
      return;
    case Section::Dirs: {
      if (overfull(dirs_.size(), kMaxDirs, "[Dirs]")) return;
      std::string relative;
      if (!SafePath(CutToField(value, kSubDirSize), relative)) return;
      dirs_.push_back({ParseDecimal(key), relative});
      return;
    }
    case Section::Files: {
      if (overfull(files_.size(), kMaxFiles, "[Files]")) return;
      std::vector<std::string> f = SplitFields(line, 6);
      std::string relative;
      // A file name must name a file: "." would be the folder itself.
      if (!SafePath(CutToField(f[1], kFileNameSize), relative, false)) return;
      files_.push_back({CutToField(f[0], kDescriptionSize), relative, ParseDecimal(f[2]),
                        ParseDecimal(f[3]), IsFlagSet(f[4]), IsFlagSet(f[5])});
      return;
    }
    case Section::ProgmanInfo: {
      if (overfull(progman_.size(), kMaxProgmanRows, "[PM Info]")) return;
      std::vector<std::string> f = SplitFields(line, 4);
      progman_.push_back({Slashes(CutToField(f[0], kFileNameSize)), CutToField(f[1], kTitleSize),
                          Slashes(CutToField(f[2], kFileNameSize)), ParseDecimal(f[3])});
      return;
    }
  }
}

void SetupInf::SetApplicationKey(const std::string& key, const std::string& value) {
  if (EqualsNoCase(key, "AppName")) {
    appName_ = CutToField(value, kAppNameSize);
  } else if (EqualsNoCase(key, "DefDir")) {
    defDir_ = Slashes(CutToField(value, kDefDirSize));
  } else if (EqualsNoCase(key, "SpaceNeeded")) {
    spaceNeeded_ = ParseDecimal(value);
  } else if (EqualsNoCase(key, "DefPMGroup")) {
    // "file,name"; a value without a comma is the group's name alone.
    std::size_t comma = value.find(',');
    std::string file = comma == std::string::npos ? std::string() : value.substr(0, comma);
    std::string name = comma == std::string::npos ? value : value.substr(comma + 1);
    TrimBlanks(file);
    TrimBlanks(name);
    groupFile_ = CutToField(file, kGroupFileSize);
    groupName_ = CutToField(name, kGroupNameSize);
  } else if (EqualsNoCase(key, "AppFullName")) {
    appFullName_ = CutToField(value, kAppTextSize);
  } else if (EqualsNoCase(key, "AppAuthorName")) {
    appAuthorName_ = CutToField(value, kAppTextSize);
  } else if (EqualsNoCase(key, "AppCopyright")) {
    appCopyright_ = CutToField(value, kAppTextSize);
  }
}

bool SetupInf::SafePath(const std::string& name, std::string& relative, bool folder) {
  if (ToRelativePath(name, relative) && (folder || relative != ".")) return true;
  if (!unsafe_) unsafePath_ = name;
  unsafe_ = true;
  return false;
}

int SetupInf::Check() {
  // A program that is not installed may take a document of the installation.
  for (const ProgmanRow& row : progman_) {
    std::size_t blank = row.program.find(' ');
    std::string relative;
    if (blank != std::string::npos && FindFileDirectory(row.program) < 0)
      SafePath(row.program.substr(blank + 1), relative, false);
  }
  if (unsafe_) return kInfUnsafePath;
  if (cutShort_) return kInfTooLong;
  if (!overfullSection_.empty()) return kInfTooManyRows;
  if (appName_.empty()) return kInfNoApplication;
  if (files_.empty()) return kInfNoFiles;
  return kInfRead;
}

std::string SetupInf::RefusalText(const std::string& path) const {
  const char* kTail = "\nPlease verify the distribution diskette.";
  auto text = [&](const char* format, const std::string& extra = {}) {
    return Format(format, path, extra) + kTail;
  };
  if (unsafe_)
    return text("The %s file names the path %s, which leads outside the installation.",
                unsafePath_);
  if (cutShort_) return text("The %s file is too long for Setup to read.");
  if (!overfullSection_.empty())
    return text("The %s file has more rows in its %s section than Setup can hold.",
                overfullSection_);
  if (appName_.empty()) return text("The %s file does not name the application.");
  if (files_.empty()) return text("The %s file lists no files to install.");
  return {};
}

int SetupInf::FindDisk(std::uint16_t number) const {
  for (std::size_t row = disks_.size(); row-- > 0;)
    if (disks_[row].number == number) return static_cast<int>(row);
  return -1;
}

int SetupInf::FindDir(std::uint16_t number) const {
  for (std::size_t row = dirs_.size(); row-- > 0;)
    if (dirs_[row].number == number) return static_cast<int>(row);
  return -1;
}

std::string SetupInf::FileSubDirectory(int fileRow) const {
  const FileRow* file = RowAt(files_, fileRow);
  const DirRow* dir = file ? RowAt(dirs_, FindDir(file->directory)) : nullptr;
  return dir ? dir->subDirectory : std::string();
}

std::string SetupInf::FileDiskLabel(int fileRow) const {
  const FileRow* file = RowAt(files_, fileRow);
  const DiskRow* disk = file ? RowAt(disks_, FindDisk(file->disk)) : nullptr;
  return disk ? disk->label : std::string();
}

int SetupInf::FindFileRow(std::string_view fileName) const {
  std::string relative;
  if (!ToRelativePath(fileName, relative)) return -1;
  for (std::size_t row = 0; row < files_.size(); ++row)
    if (EqualsNoCase(files_[row].fileName, relative)) return static_cast<int>(row);
  return -1;
}

int SetupInf::FindFileDirectory(std::string_view fileName) const {
  const FileRow* file = RowAt(files_, FindFileRow(fileName));
  return file ? FindDir(file->directory) : -1;
}

long SetupInf::SetupInfQuery(int query, int argument, std::string& text) {
  auto answer = [&](const std::string& value, long result = 0) {
    text = value;
    return result;
  };
  const DiskRow* disk = RowAt(disks_, argument);
  const DirRow* dir = RowAt(dirs_, argument);
  const FileRow* file = RowAt(files_, argument);
  const ProgmanRow* item = RowAt(progman_, argument);
  switch (query) {
    case 0:
      return Read(text);
    case 1:
      return answer(appName_);
    case 2:
      return answer(defDir_);
    case 3:
      return spaceNeeded_;
    case 4:
      return static_cast<long>(disks_.size());
    case 5:
      return answer(disk ? disk->label : "");
    case 6:
      return FindDisk(static_cast<std::uint16_t>(argument));
    case 7:
      return static_cast<long>(dirs_.size());
    case 8:
      return answer(dir ? dir->subDirectory : "");
    case 9:
      return FindDir(static_cast<std::uint16_t>(argument));
    case 10:
      return static_cast<long>(files_.size());
    case 11:
      return answer(file ? file->description : "");
    case 12:
      return answer(file ? file->fileName : "");
    case 13:
      return answer(FileSubDirectory(argument), file ? file->directory : 0);
    case 14:
      return answer(FileDiskLabel(argument), file ? file->disk : 0);
    case 15:
      return file && file->compressed;
    case 16:
      return file && file->system;
    case 17:
      return FindFileDirectory(text);
    case 18:
      return answer(groupName_);
    case 19:
      return answer(groupFile_);
    case 20:
      return static_cast<long>(progman_.size());
    case 21:
      return answer(item ? item->program : "", item ? FindFileDirectory(item->program) : -1);
    case 22:
      return answer(item ? item->title : "");
    case 23: {
      if (!item) return answer("");
      long low = static_cast<std::uint16_t>(FindFileDirectory(item->iconFile));
      return answer(item->iconFile.empty() ? item->program : item->iconFile,
                    low | long{item->iconIndex} << 16);
    }
    case 24:
      return answer(appFullName_);
    case 25:
      return answer(appAuthorName_);
    case 26:
      return answer(appCopyright_);
    default:
      return 0;
  }
}

}  // namespace setup
