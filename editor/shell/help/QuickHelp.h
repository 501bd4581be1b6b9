// Quick help: a keyword looked up in the keyword indexes (.QIX files in the help folder) of
// the WinHelp files the user installed, at most one hit per help file, and WinHelp's keyword
// search opened in the file chosen.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/win/Types.h"

class MainStatusBar;

class QuickHelp {
 public:
  static constexpr int kMaxHits = 20;
  // Results of Search.
  enum : int { kOneHit = 0, kSeveralHits = 1, kNoHit = 2, kNoIndexes = 3 };

  struct Hit {
    std::string helpPath;
    std::string title;
  };

  // frame: the window WinHelp is called for; statusBar: where the dialogs report (may answer
  // null).
  QuickHelp(win::HWND frame, std::function<MainStatusBar*()> statusBar);
  virtual ~QuickHelp();

  int Search(const std::string& word);
  // 1 when the index gave a hit (kept as the next hit record).
  int SearchIndex(const std::string& indexName);
  // The selected hit's help path, null without one.
  const char* SelectedHelpPath() const;
  // WinHelp's keyword search on the search word in the selected hit's file; 0 without one.
  int Show(win::HWND window);

  const std::string& Word() const { return word_; }
  int HitCount() const { return hitCount_; }
  const Hit& HitAt(int n) const { return hits_[static_cast<std::size_t>(n)]; }
  int Selected() const { return selected_; }
  void Select(int n) { selected_ = n >= 0 && n < hitCount_ ? n : -1; }
  win::HWND Frame() const { return frame_; }
  MainStatusBar* StatusBar() const { return statusBar_ ? statusBar_() : nullptr; }
  // The help folder (with its '/'), where the indexes live.
  static std::string HelpFolder();

 private:
  win::HWND frame_;
  std::function<MainStatusBar*()> statusBar_;
  std::string word_;
  int searched_ = 0;
  int hitCount_ = 0;
  int selected_ = -1;
  std::array<Hit, kMaxHits> hits_;
};
