// The help viewer's state: the open file, the topic shown, the way back and forward, and the
// keyword index with its search. Its window (HelpWindow, made of the core's windows) shows it
// unless another presenter is installed.
#pragma once

#include <string>
#include <vector>

#include "platform/help/HelpBook.h"

namespace help {

class HelpViewer;

// What the viewer asks of the window system.
class HelpPresenter {
 public:
  virtual ~HelpPresenter() = default;
  // The viewer's state changed (topic, index, search): show it, opening the window if need be.
  virtual void Show(HelpViewer& viewer) = 0;
  virtual void Close() = 0;
};

// Installs another presenter (not owned) or, with nullptr, goes back to HelpWindow.
void SetHelpPresenter(HelpPresenter* presenter);

class HelpViewer {
 public:
  // The program-wide viewer.
  static HelpViewer& Get();

  // Loads the file unless it is open already; false when it is neither a help file of ours
  // nor a WinHelp file whose keywords could be read.
  bool Open(const std::string& path);
  bool ShowContext(std::uint32_t context);
  bool ShowTopic(int index);
  // The first topic, with the index shown.
  bool ShowContents();
  // The index with the search text; the first keyword beginning with it selected.
  void SearchIndex(const std::string& text);
  // A keyword equal to the text (case-blind) shows its topic; otherwise the index search.
  bool ShowKeyword(const std::string& text);
  // Follows a link of the topic shown.
  bool FollowLink(const std::string& target);
  // The viewer's own topic: how to use it (in place of any file).
  bool ShowHelpOnHelp();
  bool Back();
  bool Forward();
  void Quit();

  const HelpBook& Book() const { return book_; }
  const std::string& Path() const { return path_; }
  bool IsOpen() const { return open_; }
  int CurrentTopic() const { return current_; }  // -1 while none
  bool IndexShown() const { return indexShown_; }
  const std::string& SearchText() const { return search_; }
  int SelectedKeyword() const { return selectedKeyword_; }  // -1 while none
  bool CanGoBack() const { return !back_.empty(); }
  bool CanGoForward() const { return !forward_.empty(); }

 private:
  void Go(int topic);
  void Changed();

  HelpBook book_;
  std::string path_;
  bool open_ = false;
  int current_ = -1;
  bool indexShown_ = false;
  std::string search_;
  int selectedKeyword_ = -1;
  std::vector<int> back_;
  std::vector<int> forward_;
};

}  // namespace help
