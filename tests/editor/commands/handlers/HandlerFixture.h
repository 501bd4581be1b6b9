// The command handlers against a document with no edit window: a document of given lines
// with the cursor placed, commands run through the dispatcher, the text, cursor, mark and
// status messages read back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "editor/document/text/LineList.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/UndoManager.h"
#include "tests/editor/commands/CommandsFixture.h"

// A clipboard that gives back what it was given.
class RoundTripClipboard : public RecordingClipboard {
 public:
  int HasText() override { return text.empty() ? 0 : 1; }
  std::unique_ptr<char[]> GetText() override {
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
  }
  int BlockType() override { return type; }
};

class HandlerTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    pane_.document = &doc_;
    context_->SelectPane(&pane_);
  }

  // The lines of a text split at '\n'; the cursor on a line and offset, without undo.
  void Load(const std::string& text, int line = 0, int offset = 0) {
    doc_.Lines().Clear();
    doc_.ResetMarks();
    doc_.SetCommentTokens("/*", "*/", "//");
    doc_.SetWordChars(",;.(){}[]+-*/=<>!&|", '"', '\\');
    doc_.SetTextPresent(true);
    std::stringstream lines(text);
    for (std::string piece; std::getline(lines, piece);)
      doc_.Lines().AppendLine(std::make_unique<TextLine>(piece.c_str(), &doc_));
    doc_.RecomputeCommentDepths();
    doc_.PlaceCursorLine(line);
    doc_.CurrentLine().PlaceCursor(offset);
    doc_.GetUndoManager().Clear();
    doc_.ResetModified();
    frame_.statusBar.SetMessage("", 0, 0);
    frame_.statusBar.shown.clear();
  }

  int Run(int id) { return context_->DispatchCommand(static_cast<win::WPARAM>(id)); }

  // Every stored line, each ended by '\n'.
  std::string Text() const {
    std::string text;
    for (int i = 0; i < doc_.StoredLineCount(); ++i)
      text += std::string(doc_.LineAt(i).Text()) + "\n";
    return text;
  }
  std::pair<int, int> Cursor() const {
    return {doc_.CursorLine(), doc_.CurrentLine().CursorOffset()};
  }
  // The newest status message, empty for none.
  std::string Status() const {
    const auto& shown = frame_.statusBar.shown;
    return shown.empty() ? std::string() : shown.back();
  }

  struct Case {
    const char* text;
    int line, offset, id;
    const char* after;
    int afterLine, afterOffset;
    const char* status = "";
    int markType = -1;  // -1: not checked
  };

  // Runs each case on a fresh document; a command that changed the text is undone and must
  // give back the text and the cursor.
  void RunCases(std::span<const Case> cases, void (*prepare)(HandlerTest&, const Case&) = nullptr) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " / command " + std::to_string(c.id));
      Load(c.text, c.line, c.offset);
      if (prepare != nullptr) prepare(*this, c);
      Run(c.id);
      EXPECT_EQ(Text(), c.after);
      EXPECT_EQ(Cursor(), std::make_pair(c.afterLine, c.afterOffset));
      EXPECT_EQ(Status(), c.status);
      if (c.markType >= 0) {
        EXPECT_EQ(doc_.MarkType(), c.markType);
      }
      if (Text() != c.text) {
        Run(1202);  // Undo
        EXPECT_EQ(Text(), c.text) << "after undo";
        EXPECT_EQ(Cursor(), std::make_pair(c.line, c.offset)) << "after undo";
      }
    }
  }

  RoundTripClipboard clipboard_;
  TextDocument doc_{&clipboard_};
};
