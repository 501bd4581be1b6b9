// Random command sequences over one document: typing, line edits, every mark
// kind with its block operations, bookmarks and file round trips, each command
// one undo group. After every step the texts follow a simple model where the
// command's effect is plain, every cursor column matches its offset and the
// comment depths equal a full rescan, and the command's Undo and Redo give
// back the state before and after it; at the end Undo of everything gives
// back the original, Redo of everything the edited text, and Save and Load
// the same lines again.
#include "editor/document/text/DocumentFile.h"
#include "tests/editor/document/load/LoadFixture.h"
#include "tests/editor/document/text/RandomEditHelpers.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>

namespace {

class MemoryClipboard : public TextClipboard {
 public:
  int Put(const char* put, int blockType) override {
    text = put;
    type = blockType;
    return 1;
  }
  int HasText() override { return text.empty() ? 0 : 1; }
  std::unique_ptr<char[]> GetText() override {
    auto copy = std::make_unique<char[]>(text.size() + 1);
    text.copy(copy.get(), text.size());
    copy[text.size()] = '\0';
    return copy;
  }
  int BlockType() override { return type; }

  std::string text;
  int type = kStreamMark;
};

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (std::size_t i = 0; i < texts.size(); ++i) all += (i ? "\n" : "") + texts[i];
  return all;
}

std::vector<std::string> Split(const std::string& all) {
  std::vector<std::string> texts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = all.find('\n', from);
    texts.push_back(all.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) return texts;
    from = end + 1;
  }
}

struct MarkState {
  int type, anchorLine, anchorColumn, endLine, endColumn;
  bool operator==(const MarkState&) const = default;
  friend void PrintTo(const MarkState& s, std::ostream* out) {
    *out << "type " << s.type << " " << s.anchorLine << "," << s.anchorColumn << " to " << s.endLine
         << "," << s.endColumn;
  }
};

class DocumentPropertyTest : public LoadTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  Snapshot Take() { return {Texts(d), d.CursorLine(), d.CurrentLine().CursorOffset()}; }
  MarkState Mark() const {
    const TextPosition a = d.MarkStart(), e = d.MarkEnd();
    return {d.MarkType(), a.line, a.column, e.line, e.column};
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  std::string RandomText(int maxLength, bool tabs) {
    static const char alphabet[] = "ab Z/*{}\xe9\t";
    std::string text;
    const int n = Pick(maxLength + 1);
    for (int i = 0; i < n; ++i) text += alphabet[Pick(sizeof alphabet - (tabs ? 1 : 2))];
    return text;
  }
  TextPosition RandomPosition() {
    const int line = Pick(d.StoredLineCount() + 2);
    return {Pick(d.LineAt(line).OffsetToColumn(d.LineAt(line).Length()) + 4), line};
  }
  static bool IsStream(int type) { return type == kStreamMark || type == kCuaMark; }
  bool OnCharacter(TextPosition p) const {
    if (p.line >= d.StoredLineCount()) return false;
    const TextLine& line = d.LineAt(p.line);
    const int offset = line.ColumnToOffset(p.column);
    return offset <= line.Length() && line.OffsetToColumn(offset) == p.column;
  }
  // The texts after a stream mark between characters moves (or is copied)
  // to a cursor on a character outside it; nothing when that is not plain.
  std::optional<std::vector<std::string>> StreamMoved(const std::vector<std::string>& m, int line,
                                                      int offset, bool move) {
    if (files.insertAfterCursor || !d.HasMark() || !IsStream(d.MarkType()) || !CursorInText())
      return std::nullopt;
    TextPosition c1, c2;
    d.MarkBlock(c1, c2);
    if (c1.line == c2.line || !OnCharacter(c1) || !OnCharacter(c2)) return std::nullopt;
    const TextPosition cursor = d.CursorPosition();
    if (d.IsMarked(cursor.line, cursor.column)) return std::nullopt;
    auto at = [&](int l, int o) {
      std::size_t position = static_cast<std::size_t>(o);
      for (int i = 0; i < l; ++i) position += m[i].size() + 1;
      return position;
    };
    const std::size_t from = at(c1.line, d.LineAt(c1.line).ColumnToOffset(c1.column));
    const std::size_t to = at(c2.line, d.LineAt(c2.line).ColumnToOffset(c2.column));
    std::size_t target = at(line, offset);
    std::string all = Joined(m);
    const std::string piece = all.substr(from, to - from);
    if (move) {
      all.erase(from, to - from);
      if (target >= to) target -= to - from;
    }
    return Split(all.insert(target, piece));
  }
  // Where a stream mark between characters lies in the joined text.
  std::optional<std::pair<std::size_t, std::size_t>> StreamSpan(const std::vector<std::string>& m) {
    if (!d.HasMark() || !IsStream(d.MarkType())) return std::nullopt;
    TextPosition c1, c2;
    d.MarkBlock(c1, c2);
    if (!OnCharacter(c1) || !OnCharacter(c2)) return std::nullopt;
    auto at = [&](TextPosition p) {
      std::size_t position = static_cast<std::size_t>(d.LineAt(p.line).ColumnToOffset(p.column));
      for (int i = 0; i < p.line; ++i) position += m[i].size() + 1;
      return position;
    };
    return std::make_pair(at(c1), at(c2));
  }
  // The corners of a column block over real lines without tabs.
  std::optional<std::pair<TextPosition, TextPosition>> ColumnBlock(
      const std::vector<std::string>& m) {
    if (!d.HasMark() || d.MarkType() != kColumnMark) return std::nullopt;
    TextPosition c1, c2;
    d.MarkBlock(c1, c2);
    if (c2.line >= static_cast<int>(m.size())) return std::nullopt;
    for (int i = c1.line; i <= c2.line; ++i)
      if (m[i].find('\t') != std::string::npos) return std::nullopt;
    return std::make_pair(c1, c2);
  }
  // The cursor stands within the text: a model of the edit is plain there.
  bool CursorInText() {
    return d.CursorLine() < d.StoredLineCount() &&
           d.CurrentLine().CursorOffset() <= d.CurrentLine().Length();
  }

  // One command; `model` is set to the expected texts when the effect is plain.
  void RandomCommand(std::string& name, std::optional<std::vector<std::string>>& model) {
    std::vector<std::string> m = Texts(d);
    const int line = d.CursorLine();
    const int offset = d.CurrentLine().CursorOffset();
    const bool inText = CursorInText();
    TextLine& cur = d.CurrentLine();
    // Pastes and insertions grow the text; past some lines they give way to deletions.
    const int command = m.size() > 40 && Pick(2) ? 9 : Pick(32);
    switch (command) {
      case 0:
      case 1: {
        const std::string text = RandomText(3, true);
        name = "type [" + text + "]";
        d.CurrentLineForEdit().TypeText(text.c_str());
        if (inText) model = (m[line].insert(offset, text), m);
        if (!text.empty() && line < static_cast<int>(m.size()) &&
            offset > static_cast<int>(m[line].size())) {
          // Past the end the gap fills first: blanks, or tabs to the last stop and blanks after.
          const int length = static_cast<int>(m[line].size()), tab = settings.tabSize;
          const int to = cur.OffsetToColumn(length) + (offset - length);
          const int from = cur.OffsetToColumn(length);
          std::string gap(static_cast<std::size_t>(offset - length), ' ');
          if (settings.useTabs && to / tab > from / tab)
            gap = std::string(static_cast<std::size_t>(to / tab - from / tab), '\t') +
                  std::string(static_cast<std::size_t>(to % tab), ' ');
          model = (m[line] += gap + text, m);
        }
        break;
      }
      case 2: {
        const std::string text = RandomText(2, false);
        name = "overwrite [" + text + "]";
        settings.insertMode = false;
        d.CurrentLineForEdit().TypeText(text.c_str());
        settings.insertMode = true;
        if (inText)
          model =
              (m[line].replace(offset, std::min(text.size(), m[line].size() - offset), text), m);
        break;
      }
      case 3: {
        const int n = 1 + Pick(2);
        name = "delete " + std::to_string(n);
        cur.DeleteChars(n);
        if (inText && offset + n <= static_cast<int>(m[line].size()))
          model = (m[line].erase(offset, n), m);
        break;
      }
      case 4:
        name = "backspace";
        cur.Backspace(1 + Pick(2));
        break;
      case 5: {
        name = "enter";
        d.NewLine(false);
        if (inText && line + 1 < static_cast<int>(m.size())) {
          const std::string tail = m[line].substr(offset);
          m[line].erase(offset);
          m.insert(m.begin() + line + 1, tail);
          model = m;
        }
        break;
      }
      case 6:
        name = "line up/down";
        Pick(2) ? d.LineUp() : d.LineDown();
        break;
      case 7:
        name = "cursor left/right";
        if (Pick(2))
          cur.CursorLeft(1 + Pick(3));
        else
          cur.CursorRight(1 + Pick(3));
        break;
      case 8: {
        const TextPosition p = RandomPosition();
        name = "goto " + std::to_string(p.line) + "," + std::to_string(p.column);
        d.GotoPosition(p.line, p.column);
        break;
      }
      case 9:
        name = "delete line";
        if (line < static_cast<int>(m.size())) {
          d.DeleteLine(line);
          model = (m.erase(m.begin() + line), m);
        }
        break;
      case 10:
        name = "join";
        d.JoinNextLine();
        if (inText && line + 1 < static_cast<int>(m.size())) {
          m[line] += m[line + 1];
          model = (m.erase(m.begin() + line + 1), m);
        }
        break;
      case 11:
        name = "split";
        d.SplitLine();
        if (inText) {
          m.insert(m.begin() + line + 1, m[line].substr(offset));
          model = (m[line].erase(offset), m);
        }
        break;
      case 12:
        name = "line ends";
        Pick(2) ? cur.DeleteToEnd() : cur.DeleteToStart();
        break;
      case 13:
      case 14: {
        static const int kinds[] = {kLineMark, kStreamMark, kColumnMark, kCuaMark};
        const int type = kinds[Pick(4)];
        const TextPosition a = RandomPosition(), e = RandomPosition();
        name = "mark " + std::to_string(type) + " " + std::to_string(a.line) + "," +
               std::to_string(a.column) + " to " + std::to_string(e.line) + "," +
               std::to_string(e.column);
        if (d.HasMark()) d.ClearMark();
        d.SetMarkType(type);
        d.BeginMarkAt(a);
        d.EndMarkAt(e);
        // Marking makes the place after the last line a real line, as typing does.
        if (line < static_cast<int>(m.size())) model = m;
        break;
      }
      case 15:
        name = "copy mark";
        d.CopyMark();
        model = m;
        break;
      case 16:
      case 17: {
        const bool cut = command == 16;
        name = cut ? "cut mark" : "delete mark";
        const std::optional<std::pair<std::size_t, std::size_t>> span = StreamSpan(m);
        const std::optional<std::pair<TextPosition, TextPosition>> columns = ColumnBlock(m);
        board.text.clear();
        cut ? d.CutMark() : d.DeleteMark();
        if (columns) {
          std::string rows;
          for (int i = columns->first.line; i <= columns->second.line; ++i) {
            std::string& text = m[i];
            const std::size_t from = static_cast<std::size_t>(columns->first.column),
                              to = static_cast<std::size_t>(columns->second.column);
            std::string row = from < text.size() ? text.substr(from, to - from) : std::string();
            row.resize(to - from, ' ');
            rows += row + "\r\n";
            if (from < text.size()) text.erase(from, to - from);
          }
          if (columns->first.line == columns->second.line) rows.resize(rows.size() - 2);
          if (cut) {
            EXPECT_EQ(board.text, rows) << name;
          }
          model = m;
        }
        if (!span) break;
        std::string all = Joined(m);
        if (cut) {
          std::string text = all.substr(span->first, span->second - span->first);
          for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
            text.replace(at, 1, "\r\n");
          EXPECT_EQ(board.text, text) << name;
        }
        model = Split(all.erase(span->first, span->second - span->first));
        break;
      }
      case 18: {
        const int type = Pick(2) ? 0 : board.type;
        name = "paste " + std::to_string(type) + " of " + std::to_string(board.type);
        if (d.HasMark()) d.ClearMark();
        std::string text = board.text;
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
          text.replace(at, 2, "\n");
        d.Paste(type);
        if (!inText || text.empty() || files.insertAfterCursor) break;
        const bool lines = board.type == kLineMark && board.text.find("\r\n") != std::string::npos;
        if (lines) {
          std::vector<std::string> pasted = Split(text);
          pasted.pop_back();
          m.insert(m.begin() + line, pasted.begin(), pasted.end());
          model = m;
        } else if (board.type == kStreamMark || board.type == kCuaMark) {
          std::string all = Joined(m);
          std::size_t at = 0;
          for (int i = 0; i < line; ++i) at += m[i].size() + 1;
          model = Split(all.insert(at + offset, text));
        } else if (board.type == kColumnMark && !settings.useTabs) {
          // Each row at the cursor's column of the lines down from it.
          std::vector<std::string> rows = Split(text);
          if (rows.size() > 1 && rows.back().empty()) rows.pop_back();
          const int column = cur.OffsetToColumn(offset);
          bool plain = line + static_cast<int>(rows.size()) < static_cast<int>(m.size());
          for (std::size_t i = 0; plain && i < rows.size(); ++i)
            plain = m[line + i].find('\t') == std::string::npos;
          for (std::size_t i = 0; plain && i < rows.size(); ++i) {
            std::string& target = m[line + i];
            if (rows[i].empty()) continue;  // typing nothing pads nothing
            if (static_cast<int>(target.size()) < column)
              target.resize(static_cast<std::size_t>(column), ' ');
            target.insert(static_cast<std::size_t>(column), rows[i]);
          }
          if (plain) model = m;
        }
        break;
      }
      case 19:
        name = "paste over mark";
        d.PasteOverMark();
        break;
      case 20: {
        const bool again = Pick(2);
        name = std::string("move mark to cursor") + (again ? " marked" : "");
        const std::optional<std::vector<std::string>> expected = StreamMoved(m, line, offset, true);
        d.MoveMarkToCursor(again);
        model = expected;
        break;
      }
      case 21: {
        const bool again = Pick(2);
        name = std::string("copy mark to cursor") + (again ? " marked" : "");
        const std::optional<std::vector<std::string>> expected =
            StreamMoved(m, line, offset, false);
        d.CopyMarkToCursor(again);
        model = expected;
        break;
      }
      case 22: {
        const int delta = Pick(2) ? 1 + Pick(3) : -1 - Pick(3);
        const bool tabs = Pick(2);
        name = "shift " + std::to_string(delta) + (tabs ? " tabs" : "");
        d.ShiftMark(delta, tabs);
        break;
      }
      case 23:
        name = "case";
        {
          const std::optional<std::pair<std::size_t, std::size_t>> span = StreamSpan(m);
          const std::optional<std::pair<TextPosition, TextPosition>> columns = ColumnBlock(m);
          int (*convert)(int) = nullptr;
          switch (Pick(3)) {
            case 0:
              d.LowerCaseMark();
              convert = [](int c) { return std::tolower(c); };
              break;
            case 1:
              d.UpperCaseMark();
              convert = [](int c) { return std::toupper(c); };
              break;
            default:
              d.ToggleCaseMark();
              convert = [](int c) { return std::islower(c) ? std::toupper(c) : std::tolower(c); };
              break;
          }
          if (columns) {
            for (int i = columns->first.line; i <= columns->second.line; ++i)
              for (int c = columns->first.column;
                   c < std::min<int>(columns->second.column, m[i].size()); ++c)
                m[i][c] = static_cast<char>(convert(static_cast<unsigned char>(m[i][c])));
            model = m;
          }
          if (!span) break;
          std::string all = Joined(m);
          for (std::size_t i = span->first; i < span->second; ++i)
            all[i] = static_cast<char>(convert(static_cast<unsigned char>(all[i])));
          model = Split(all);
          break;
        }
      case 24: {
        const int n = Pick(TextDocument::kBookmarks);
        name = "bookmark " + std::to_string(n);
        // Going to a bookmark after the last line makes that line real.
        const bool drop = Pick(2);
        const bool plain = drop || d.Bookmark(n) < static_cast<int>(m.size());
        drop ? d.DropBookmark(n) : d.GotoBookmark(n);
        if (plain) model = m;
        break;
      }
      case 30: {
        // The file gets the marked pieces, each as a line.
        name = "write mark";
        files.fileWrite = Pick(2);
        const std::string path = temp.File("mark.txt");
        int type = 0;
        const std::string marked = d.MarkedText(type);
        // (An empty text may stand for no piece or one empty one.)
        if (!d.HasMark() || d.WriteMarkToFile(path.c_str()) != 1 || marked.empty()) break;
        std::vector<std::string> pieces;
        for (std::size_t from = 0;;) {
          const std::size_t end = marked.find("\r\n", from);
          pieces.push_back(
              marked.substr(from, end == std::string::npos ? std::string::npos : end - from));
          if (end == std::string::npos) break;
          from = end + 2;
        }
        if (type != kStreamMark && type != kCuaMark && pieces.size() > 1) pieces.pop_back();
        std::string expected;
        for (const std::string& piece : pieces)
          expected += piece + (files.fileWrite ? "\n" : "\r\n");
        EXPECT_EQ(TempFolder::Read(path), expected) << name;
        model = m;
        break;
      }
      case 25:
        name = "copy line";
        d.CopyLine();
        model = m;
        break;
      case 26: {
        name = "paste and mark";
        const bool plain = inText && !files.insertAfterCursor && !board.text.empty() &&
                           board.text.find('\t') == std::string::npos && IsStream(board.type);
        d.PasteAndMark();
        // The mark holds what was pasted.
        int type = 0;
        if (plain) {
          EXPECT_EQ(d.MarkedText(type), board.text) << name;
        }
        break;
      }
      case 27: {
        name = "insert file";
        if (m.size() > 12) break;  // each insertion doubles the text
        const std::string path = SavedCopy(m);
        const std::vector<std::string> copy = m;
        d.InsertFile(path.c_str(), line, Pick(2));
        if (line < static_cast<int>(m.size()) && !files.insertAfterCursor)
          model = (m.insert(m.begin() + line, copy.begin(), copy.end()), m);
        break;
      }
      case 28:
        name = "cut and paste back";
        if (d.HasMark() && line < static_cast<int>(m.size())) {
          TextPosition c1, c2;
          d.MarkBlock(c1, c2);
          const int type = d.MarkType();
          // A column block comes back padded where it reached past a line's
          // text, a corner within a tab or past the text moves.
          // One line of a line mark goes on the clipboard without its end.
          const bool lines =
              type == kLineMark && std::min(c2.line, d.StoredLineCount() - 1) > c1.line;
          const bool plain = lines || (IsStream(type) && OnCharacter(c1) && OnCharacter(c2));
          name += " " + std::to_string(type) + " " + std::to_string(c1.line) + "," +
                  std::to_string(c1.column) + " to " + std::to_string(c2.line) + "," +
                  std::to_string(c2.column) + " of " + std::to_string(m.size());
          d.CutMark();
          d.ClearMark();
          d.MoveCursorTo(c1.line, c1.column);
          d.Paste(0);
          if (plain && !files.insertAfterCursor) model = m;
        }
        break;
      case 29:
        name = "word";
        Pick(2) ? cur.NextWord() : cur.PreviousWord();
        break;
      default:
        name = "start/end";
        Pick(2) ? d.GotoStart() : d.GotoEnd();
        break;
    }
  }

  // Saves the lines through a document of their own with a random line
  // end, checks that loading gives them back, and returns the file.
  std::string SavedCopy(const std::vector<std::string>& texts) {
    files.fileWrite = files.fileRead = Pick(2);
    const std::string path = temp.File("copy.txt");
    {
      TextDocument source;
      Fill(source, texts);
      source.SetFileName(path.c_str());
      EXPECT_EQ(source.Save(), 1);
    }
    TextDocument loaded;
    loaded.SetFileName(path.c_str());
    EXPECT_EQ(loaded.Load(), 1);
    EXPECT_EQ(Texts(loaded), texts) << "line ends " << files.fileWrite;
    return path;
  }

  void ExpectConsistent(const std::string& step) {
    const std::vector<int> expected = RescannedDepths(Texts(d));
    for (int i = 0; i < d.StoredLineCount(); ++i)
      ASSERT_EQ(d.LineAt(i).CommentDepth(), expected[i]) << "line " << i << " after " << step;
    for (int i = 0; i <= d.StoredLineCount(); ++i) {
      const TextLine& line = d.LineAt(i);
      ASSERT_EQ(line.CursorColumn(), line.OffsetToColumn(line.CursorOffset()))
          << "cursor of line " << i << " after " << step;
    }
    ASSERT_LE(d.CursorLine(), d.StoredLineCount()) << step;
  }

  MemoryClipboard board;
  TextDocument d{&board};
  std::mt19937 random{GetParam()};
};

TEST_P(DocumentPropertyTest, CommandsKeepTheTextConsistentAndUndoable) {
  settings.useTabs = GetParam() % 3 == 0;
  settings.tabSize = 2 + static_cast<int>(GetParam() % 4);
  files.insertAfterCursor = GetParam() % 4 == 1;
  files.briefCursor = GetParam() % 5 == 2;
  RemoveOnKeyPress policy;
  if (GetParam() % 2) InstallMarkRemovalPolicy(&policy);
  Fill(d, {"int a; /* one", "two */ b", "", "\tc /* d */ e", "  f\tg", "h */", "last"});
  const Snapshot original = Take();
  std::vector<std::string> trace;

  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    std::string name;
    std::optional<std::vector<std::string>> model;
    const Snapshot before = Take();
    const MarkState markBefore = Mark();
    const std::size_t undoSize = d.GetUndoManager().UndoSize();
    d.GetUndoManager().NextGroup();
    if (Pick(15) == 0) {
      // An Undo between commands: what follows empties the redo stack.
      name = "undo";
      d.SetMarkEdit(true);
      d.GetUndoManager().Undo();
      d.SetMarkEdit(false);
    } else {
      RandomCommand(name, model);
    }
    trace.push_back(name);
    if (model) {
      EXPECT_EQ(Texts(d), *model) << "after " << name << " from "
                                  << ::testing::PrintToString(before);
    }
    ExpectConsistent(name);
    // The command undoes to where it started and redoes to where it ended.
    if (d.GetUndoManager().UndoSize() > undoSize && !HasFailure()) {
      const Snapshot after = Take();
      const MarkState mark = Mark();
      d.SetMarkEdit(true);
      d.GetUndoManager().Undo();
      EXPECT_EQ(Take(), before) << "undo of " << name;
      EXPECT_EQ(Mark(), markBefore) << "undo of " << name;
      d.GetUndoManager().Redo();
      d.SetMarkEdit(false);
      EXPECT_EQ(Take(), after) << "redo of " << name;
      EXPECT_EQ(Mark(), mark) << "redo of " << name;
    }
    if (HasFailure()) {
      std::string steps;
      for (const std::string& t : trace) steps += t + "\n";
      ADD_FAILURE() << "steps:\n" << steps;
    }
  }
  if (HasFailure()) {
    InstallMarkRemovalPolicy(nullptr);
    return;
  }
  const Snapshot edited = Take();

  d.SetMarkEdit(true);
  int groups = 0;
  for (; d.GetUndoManager().Undo(); ++groups) ExpectConsistent("undo");
  EXPECT_EQ(Take(), original);
  for (int i = 0; i < groups; ++i) ASSERT_EQ(d.GetUndoManager().Redo(), 1);
  d.SetMarkEdit(false);
  EXPECT_EQ(Take(), edited);

  InstallMarkRemovalPolicy(nullptr);
  for (int ends = 0; ends < 4; ++ends) {
    files.fileWrite = files.fileRead = ends % 2;
    files.oemWrite = files.oemRead = ends >= 2;
    const std::string path = temp.File("final.txt");
    d.SetFileName(path.c_str());
    ASSERT_EQ(d.Save(), 1);
    TextDocument loaded;
    loaded.SetFileName(path.c_str());
    ASSERT_EQ(loaded.Load(), 1);
    // Long lines come back wrapped, with every character.
    std::size_t longest = 0;
    for (const std::string& text : edited.texts) longest = std::max(longest, text.size());
    if (longest < static_cast<std::size_t>(kMaxLineLength)) {
      EXPECT_EQ(Texts(loaded), edited.texts) << "line ends " << ends;
    } else {
      EXPECT_TRUE(loaded.LongLinesCut());
      auto characters = [](std::vector<std::string> texts) {
        std::string all;
        for (const std::string& text : texts) all += text;
        return all;
      };
      EXPECT_EQ(characters(Texts(loaded)), characters(edited.texts)) << "line ends " << ends;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DocumentPropertyTest, ::testing::Range(1u, 41u));

}  // namespace
