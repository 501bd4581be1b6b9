// Loading, saving, reloading and inserting files, backups and FileTouch.
#include "editor/document/text/DocumentFile.h"

#include "editor/document/charset/OemCharset.h"
#include "editor/document/files/LineReader.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/text/DocumentSettings.h"
#include "editor/document/text/DocumentStatus.h"
#include "editor/document/text/LineList.h"
#include "editor/document/text/ReplacingFile.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/UndoManager.h"
#include "platform/win/Backend.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kLongLinesText = 3113;
constexpr int kNulsText = 4167;
constexpr int kOpenErrorText = 4164;
constexpr int kWriteErrorText = 3109;
constexpr const char* kLoading = "Loading.";

void SetText(TextLine& line, const char* text) { static_cast<DynString&>(line) = text; }

// The lines of a file as the document takes them: lines of kMaxLineLength or
// more characters are wrapped, and the cut-off characters start the next
// line. When the cut line had ended in the file, they form a line of their
// own, so they never run into the file's next line.
class WrappingLineSource {
 public:
  WrappingLineSource(LineReader& reader, const DocumentSettings& settings)
      : reader_(reader), settings_(settings) {}

  // The next line into the line; false at the end of the file.
  bool Next(TextLine& line) {
    if (carryEnded_) {
      SetText(line, carry_.c_str());
      carry_.clear();
      carryEnded_ = false;
      readLength_ = line.Length();
      return true;
    }
    const int room = kMaxLineLength - static_cast<int>(carry_.size());
    ReadTextLine(reader_, line, settings_, room + 1);
    if (reader_.LastLength() < 0) {
      if (carry_.empty()) return false;
      SetText(line, carry_.c_str());
      carry_.clear();
      readLength_ = line.Length();
      return true;
    }
    const bool ended = !reader_.LastLineCut();
    if (!carry_.empty()) {
      line.Insert(carry_.c_str(), 0);
      carry_.clear();
    }
    readLength_ = line.Length();
    if (line.Length() >= kMaxLineLength) {
      const int cut = WrapPoint(line);
      carry_.assign(line.Text() + cut, static_cast<std::size_t>(line.Length() - cut));
      carryEnded_ = ended;
      line.Truncate(cut);
      wrapped_ = true;
    }
    return true;
  }

  // The length of the last line as read, before wrapping.
  int ReadLength() const { return readLength_; }
  bool Wrapped() const { return wrapped_; }

 private:
  // After the last blank when two or more characters follow it, else five
  // characters before the end.
  static int WrapPoint(const TextLine& line) {
    const int n = line.Length();
    for (int i = n - 1; i >= 0; --i) {
      if (line.CharAt(i) != ' ') continue;
      if (n - (i + 1) >= 2) return i + 1;
      break;
    }
    return n - 5;
  }

  LineReader& reader_;
  const DocumentSettings& settings_;
  std::string carry_;
  bool carryEnded_ = false;
  bool wrapped_ = false;
  int readLength_ = 0;
};

// "Loading." with one more dot for each step; starts again past the limit.
class LoadingProgress {
 public:
  LoadingProgress(int every, bool restart) : every_(every), restart_(restart) { Show(); }
  void Line() {
    if (++count_ % every_ != 0) return;
    if (text_.size() >= 100) {
      if (!restart_) return;
      text_ = kLoading;
    } else {
      text_ += '.';
    }
    Show();
  }

 private:
  void Show() const { ReportDocumentStatus(text_.c_str(), 0, 1); }

  int every_;
  bool restart_;
  int count_ = 0;
  std::string text_ = kLoading;
};

void ShowWarning(int id) { ShowMessageBox(TheMessageText().Load(id), "Vexa", win::MB_OK); }

void ReportError(int id, const char* path) {
  ReportDocumentStatus(TheMessageText().Format(id, path), -1, 0);
}

// Writes the lines [0, count) of the document through a replacing file; a
// failure is reported as an error when asked to.
int WriteLines(const TextDocument& document, const char* path, int count,
               const DocumentSettings& settings, bool report) {
  ReplacingFile file(path);
  if (!file.Open()) {
    if (report) ReportError(kOpenErrorText, path);
    return 0;
  }
  for (int i = 0; i < count; ++i)
    file.NoteWrite(WriteTextLine(file.Stream(), document.LineAt(i), settings) != 0);
  if (!file.Commit()) {
    if (report) ReportError(kWriteErrorText, path);
    return 0;
  }
  return 1;
}

}  // namespace

void ReadTextLine(LineReader& reader, TextLine& line, const DocumentSettings& settings, int size) {
  char buffer[kMaxLineLength + 2];
  size = std::clamp(size, 1, kMaxLineLength + 1);
  const int length = settings.fileRead == 0 ? reader.ReadLine(buffer, size, '\r', '\n')
                                            : reader.ReadLine(buffer, size, '\n');
  if (length < 0) return;
  if (settings.oemRead) OemToAnsiBuffer(buffer, length);
  SetText(line, buffer);
}

int WriteTextLine(std::FILE* file, const TextLine& line, const DocumentSettings& settings) {
  const auto length = static_cast<std::size_t>(line.Length());
  bool ok;
  if (settings.oemWrite) {
    std::string copy(line.Text(), length);
    AnsiToOemBuffer(copy.data(), static_cast<int>(length));
    ok = std::fwrite(copy.data(), 1, length, file) == length;
  } else {
    ok = std::fwrite(line.Text(), 1, length, file) == length;
  }
  const char* end = settings.fileWrite == 0 ? "\r\n" : "\n";
  const std::size_t endLength = settings.fileWrite == 0 ? 2 : 1;
  return ok && std::fwrite(end, 1, endLength, file) == endLength ? 1 : 0;
}

int CheckFileWritable(const char* path) {
  if (!path || access(path, F_OK) != 0) return 1;
  if (access(path, R_OK) != 0 || !FileMayBeWritten(path)) return 2;
  std::FILE* file = std::fopen(path, "rb+");
  if (!file) return 1;
  const int first = std::fgetc(file);
  bool ok = first != EOF && std::fseek(file, 0, SEEK_SET) == 0 && std::fputc(first, file) != EOF;
  ok = std::fclose(file) == 0 && ok;
  return ok ? 0 : 1;
}

int TextDocument::Load() {
  modifications_ = 0;
  longLinesCut_ = false;
  PlaceCursorLine(0);
  // A document without a real name is read from its placeholder name; only
  // writing is refused there (RealFilePath).
  if (fullPath_.IsEmpty()) return 0;
  LineReader reader(fullPath_.Text());
  if (!reader.Open("rb")) {
    InitEmpty();
    return 0;
  }
  return LoadFrom(reader);
}

int TextDocument::LoadFrom(LineReader& reader) {
  const DocumentSettings settings = CurrentDocumentSettings();
  LoadingProgress progress(500, true);
  longestLine_ = 80;
  WrappingLineSource source(reader, settings);
  // Into an empty list the comment depths are taken line by line as the
  // lines come; lines already there need the full rescan after the load.
  const bool scanWhileLoading = lines_->IsEmpty();
  int depth = 0;
  TextLine scratch("", this);
  while (source.Next(scratch)) {
    auto line = std::make_unique<TextLine>(scratch.Text(), scratch.Length(), this);
    if (scanWhileLoading) depth = line->ScanComments(depth);
    longestLine_ = std::max(longestLine_, source.ReadLength());
    lines_->AppendLine(std::move(line));
    progress.Line();
  }
  lines_->MarkStructureChanged();
  if (source.Wrapped()) longLinesCut_ = true;
  if (!scanWhileLoading) RecomputeCommentDepths();
  ReportDocumentStatus("", 0, 1);
  StoreFileStatus();
  if (longLinesCut_) ShowWarning(kLongLinesText);
  nulsReplaced_ = reader.NulsReplaced();
  if (nulsReplaced_) {
    readOnly_ = true;
    ShowWarning(kNulsText);
  }
  // A read error looks like the end of the file to the reader; the text is
  // then incomplete, and saving it would cut the file short.
  const bool failed = reader.ReadFailed();
  if (failed) readOnly_ = true;
  incompletePath_ = failed ? fullPath_.Text() : "";
  reader.Close();
  TakeLayoutChanged();
  textPresent_ = true;
  return failed ? 0 : 1;
}

int TextDocument::Save() {
  if (!hasFileName_) return 0;
  if (!incompletePath_.empty() && incompletePath_ == fullPath_.Text()) return 0;
  const DocumentSettings settings = CurrentDocumentSettings();
  int count = StoredLineCount();
  if (count > 0 && settings.fileTrim && LineAt(count - 1).Length() == 0) --count;
  if (!WriteLines(*this, fullPath_.Text(), count, settings, true)) return 0;
  readOnly_ = false;
  modifications_ = 0;
  StoreFileStatus();
  undo_->Clear();
  longLinesCut_ = false;
  return 1;
}

int TextDocument::Reload() {
  if (!hasFileName_) return 0;
  // Opened before anything is emptied: a file that cannot be read any more
  // leaves the text as it is.
  LineReader reader(fullPath_.Text());
  if (!reader.Open("rb")) return 0;
  const int line = cursorLine_;
  const int offset = CurrentLine().CursorOffset();
  undo_->Clear();
  lines_->Clear();
  modifications_ = 0;
  longLinesCut_ = false;
  cursorLine_ = 0;
  const int loaded = LoadFrom(reader);
  lines_->MarkStructureChanged();
  // Back to the remembered line and offset. When the file is now shorter the cursor
  // stops after its last line: editing the line there would append lines, and a
  // reloaded document must hold the file's text, unmodified.
  cursorLine_ = std::min(line, LineCount());
  CurrentLine().PlaceCursor(offset);
  ReportDocumentStatus("", 0, 1);
  return loaded;
}

int TextDocument::InsertFile(const char* name, int line, bool returnToLine) {
  if (!name) return 0;
  // Opened first: a file that cannot be read changes nothing.
  LineReader reader(name);
  if (!reader.Open("rb")) return 0;
  GotoLine(line);
  CurrentLineForEdit();
  const DocumentSettings settings = CurrentDocumentSettings();
  LoadingProgress progress(1000, false);
  WrappingLineSource source(reader, settings);
  for (;;) {
    auto text = std::make_unique<TextLine>("", this);
    if (!source.Next(*text)) break;
    longestLine_ = std::max(longestLine_, source.ReadLength());
    // As a pasted line: above the cursor line or below it.
    bool first = false;
    PasteWholeLine(text->Text(), first, 0);
    progress.Line();
  }
  if (source.Wrapped()) {
    longLinesCut_ = true;
    ShowWarning(kLongLinesText);
  }
  const bool failed = reader.ReadFailed();
  reader.Close();
  if (returnToLine) GotoLine(line);
  return failed ? 0 : 1;
}

int TextDocument::WriteBackup() {
  if (inBackup_) return 0;
  inBackup_ = true;
  int written = 0;
  const DocumentSettings settings = CurrentDocumentSettings();
  // Without the backup folder a copy would land wherever the program runs.
  if (hasFileName_ && IsModified() && !settings.backupFolder.empty()) {
    std::string path = settings.backupFolder + namePart_.Text();
    if (path.size() > 255) path.resize(255);
    // Silent when it fails: the timed backup would beep and hold the status
    // line at every interval.
    written = WriteLines(*this, path.c_str(), StoredLineCount(), settings, false);
  }
  inBackup_ = false;
  editTime_ = std::time(nullptr);
  return written;
}

int TextDocument::Touch() {
  if (IsModified()) return Save() ? 0 : 1;
  return CheckFileWritable(hasFileName_ ? fullPath_.Text() : nullptr);
}
