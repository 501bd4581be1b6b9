#pragma once
// What the spelling checker needs of the edit pane it checks and of the main frame. The
// pane and the frame implement these; tests fake them.

class Dictionary;
class MainStatusBar;
class SyntaxTokenizer;
class TextDocument;

class SpellPane {
 public:
  virtual ~SpellPane() = default;
  virtual TextDocument* Document() = 0;
  // The tokenizer of the pane's document type.
  virtual SyntaxTokenizer* Tokenizer() = 0;
  // The words ignored in this pane, owned by the pane.
  virtual Dictionary* WordList() = 0;
  // Repaints the changed lines.
  virtual void Refresh() = 0;
};

class SpellFrame {
 public:
  // Modes of the Spelling dialog.
  static constexpr int kOneWord = 0;
  static constexpr int kDocument = 1;

  virtual ~SpellFrame() = default;
  virtual MainStatusBar* StatusBar() = 0;
  // Through the command context: scrolls the columns of the line into view.
  virtual void ScrollTextIntoView(int column, int line, int width) = 0;
  // Runs the Spelling dialog over the checker's unknown word; 0 when there is none.
  virtual int RunSpellingDialog(int mode) = 0;
};
