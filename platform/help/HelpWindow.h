// The help viewer's window, made of the core's own windows and controls (the presenter shows
// them as it shows every window): Contents, Index, Back and Forward buttons, the index pane
// (a prompt, the search box, the keyword list) and the topic pane with its links.
#pragma once

#include <string>
#include <vector>

#include "platform/help/HelpViewer.h"
#include "platform/win/Types.h"

namespace help {

class HelpWindow : public HelpPresenter {
 public:
  // The viewer's window while it is open, and its parts (for tests).
  static HelpWindow& Get();
  void Show(HelpViewer& viewer) override;
  void Close() override;

  win::HWND Window() const { return window_; }
  win::HWND SearchBox() const;
  win::HWND IndexList() const;
  win::HWND TopicPane() const;

  // Ids of the parts.
  static constexpr int kContents = 10, kIndex = 11, kBack = 12, kForward = 13;
  static constexpr int kPrompt = 20, kSearch = 21, kKeywords = 22, kTopic = 30;

 private:
  struct Link {
    win::RECT rect;
    std::string target;
  };
  static win::LRESULT FrameProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
  static win::LRESULT TopicProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
  void Create();
  void Layout();
  void PaintTopic(win::HWND pane);
  void Command(int id, int code);

  win::HWND window_ = nullptr;
  const HelpBook* filledBook_ = nullptr;
  std::string filledPath_;
  std::size_t filledCount_ = 0;
  bool updating_ = false;  // our own changes to the search box are no search
  std::vector<Link> links_;
};

}  // namespace help
