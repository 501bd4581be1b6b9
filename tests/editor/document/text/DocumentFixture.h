#pragma once
// Shared helpers for the text store tests: settings that a test can change,
// a recording clipboard and documents filled without undo.

#include "editor/document/text/LineList.h"
#include "editor/document/text/TextClipboard.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/text/TextSettings.h"
#include "editor/document/undo/UndoManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class TestSettings : public TextSettings {
 public:
  int TabSize() const override { return tabSize; }
  bool InsertMode() const override { return insertMode; }
  bool UseTabs() const override { return useTabs; }

  int tabSize = 4;
  bool insertMode = true;
  bool useTabs = false;
};

class RecordingClipboard : public TextClipboard {
 public:
  int Put(const char* text, int blockType) override {
    this->text = text;
    type = blockType;
    return 1;
  }
  std::string text;
  int type = -1;
};

// A document over the given lines (C comment tokens), cursor at line 0
// offset 0, empty history.
class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest() { InstallTextSettings(&settings); }
  ~DocumentTest() override { InstallTextSettings(nullptr); }

  // Appends the lines without undo.
  void Fill(TextDocument& d, const std::vector<std::string>& lines) {
    d.SetCommentTokens("/*", "*/", "//");
    d.SetWordChars(delimiters, '"', '\\');
    d.SetTextPresent(true);
    for (const std::string& text : lines)
      d.Lines().AppendLine(std::make_unique<TextLine>(text.c_str(), &d));
    d.RecomputeCommentDepths();
    d.ResetModified();
  }
  void Fill(const std::vector<std::string>& lines) { Fill(doc, lines); }

  static std::vector<std::string> Texts(const TextDocument& d) {
    std::vector<std::string> texts;
    for (int i = 0; i < d.StoredLineCount(); ++i) texts.emplace_back(d.LineAt(i).Text());
    return texts;
  }
  std::vector<std::string> Texts() const { return Texts(doc); }

  // One command: a new undo group, then the edits.
  template <class F>
  void Command(F edit) {
    doc.GetUndoManager().NextGroup();
    edit();
  }

  TextLine& Cur() { return doc.CurrentLine(); }

  const char* delimiters = ",;.(){}[]+-*/=<>!&|";
  TestSettings settings;
  RecordingClipboard clipboard;
  TextDocument doc{&clipboard};
};
