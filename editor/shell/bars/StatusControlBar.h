#pragma once
// The status line: a control bar with the message pane (the message state of the status
// messages, held-error flag included), the clock and the lock-key panes, and the tick that
// refreshes them and expires messages. It shows hover and menu help in its message pane.

#include <memory>
#include <vector>

#include "editor/shell/bars/BarPane.h"
#include "editor/shell/bars/ClockPane.h"
#include "editor/shell/bars/ControlBar.h"
#include "editor/shell/bars/ControlGroup.h"
#include "editor/shell/bars/KeyStatePane.h"
#include "editor/shell/status/MainStatusBar.h"

class StatusControlBar : public ControlBar, public MainStatusBar {
 public:
  enum PaneFlags { ClockFlag = 1, NumFlag = 2, CapsFlag = 4, ScrollFlag = 8 };

  StatusControlBar(kit::Window* parent, int gravity, int thickness, int paneFlags,
                   Clock clock = {});
  ~StatusControlBar() override;

  void ShowHelpText(const std::string& text) override;
  void RestoreHelpText() override;
  std::string GetMessage() const { return Message(); }
  void OnStatusTick();

  BarPane* MessagePane() const { return messagePane_; }
  ClockPane* Clock() const { return clockPane_; }
  KeyStatePane* NumPane() const { return numPane_; }
  KeyStatePane* CapsPane() const { return capsPane_; }
  KeyStatePane* ScrollPane() const { return scrollPane_; }

 protected:
  void ShowMessageText(const std::string& text) override;
  // A pane alone in its own framed group of that gravity; the bar owns both.
  template <class PaneType, class... Args>
  PaneType* AddPane(int gravity, int width, Args&&... args) {
    kit::zSizer sizer(0, 0, width, 0);
    auto* pane = new PaneType(this, sizer, std::forward<Args>(args)...);
    panes_.emplace_back(pane);
    auto* group = new ShareGroup(this, gravity, 1);
    groups_.emplace_back(group);
    group->AddWindow(pane, sizer, nullptr);
    return pane;
  }

 private:
  // Panes first: the groups, made later, are gone before them.
  std::vector<std::unique_ptr<kit::Window>> panes_;
  std::vector<std::unique_ptr<ControlGroup>> groups_;
  int tickCounter_ = 0;
  BarPane* messagePane_ = nullptr;
  ClockPane* clockPane_ = nullptr;
  KeyStatePane* numPane_ = nullptr;
  KeyStatePane* capsPane_ = nullptr;
  KeyStatePane* scrollPane_ = nullptr;
};
