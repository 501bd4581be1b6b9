// A pane and a frame for the spelling checker without windows.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "editor/automation/spelling/Dictionary.h"
#include "editor/automation/spelling/SpellBinding.h"
#include "tests/editor/commands/ContextFakes.h"

// Stands in for an editor pane and its main frame, handing the checker a given document, tokenizer
// and in-memory ignore list, and recording the scrolls and dialogs it asks for. The pane does not
// own the document or tokenizer, so both must outlive it.
class FakeSpellPane : public SpellPane {
 public:
  FakeSpellPane(TextDocument* document, SyntaxTokenizer* tokenizer)
      : document_(document), tokenizer_(tokenizer) {}
  TextDocument* Document() override { return document_; }
  SyntaxTokenizer* Tokenizer() override { return tokenizer_; }
  Dictionary* WordList() override { return &wordList; }
  void Refresh() override { ++refreshes; }

  Dictionary wordList{nullptr, false};
  int refreshes = 0;

 private:
  TextDocument* document_;
  SyntaxTokenizer* tokenizer_;
};

class FakeSpellFrame : public SpellFrame {
 public:
  MainStatusBar* StatusBar() override { return &statusBar; }
  void ScrollTextIntoView(int column, int line, int width) override {
    scrolled = {column, line, width};
  }
  int RunSpellingDialog(int mode) override {
    dialogs.push_back(mode);
    return 1;
  }
  std::string LastMessage() const { return statusBar.Message(); }

  TestStatusBar statusBar;
  // Starts at values no real scroll would give, so an unset record is easy to tell.
  std::tuple<int, int, int> scrolled{-1, -1, -1};
  std::vector<int> dialogs;
};
