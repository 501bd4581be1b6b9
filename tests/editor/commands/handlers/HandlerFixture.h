// The command handlers against a document with no edit window: a document of given lines
// with the cursor placed, commands run through the dispatcher, the text, cursor, mark and
// status messages read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/document/text/LineList.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/UndoManager.h"
#include "tests/editor/commands/CommandsFixture.h"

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

  RecordingClipboard clipboard_;
  TextDocument doc_{&clipboard_};
};
