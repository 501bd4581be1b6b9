/*
 * Combines a bar of panes with the message handling of MainStatusBar. The flags choose which panes
 * exist; the others stay null and are skipped. A periodic tick then refreshes the key panes and
 * the clock and lets messages expire.
 */
#include "editor/shell/bars/StatusControlBar.h"

#include "editor/shell/bars/BarTimer.h"
#include "platform/win/Gui.h"

StatusControlBar::StatusControlBar(kit::Window* parent, int gravity, int thickness, int paneFlags,
                                   ::StatusBar::Clock clock)
    : ControlBar(parent, gravity, thickness), MainStatusBar(std::move(clock)) {
  messagePane_ = AddPane<BarPane>(kit::ZGRAV_SHARE, 0, win::WS_CLIPSIBLINGS, "", -1);
  const win::DWORD centred = win::WS_CLIPSIBLINGS | win::SS_CENTER;
  if (paneFlags & ClockFlag) clockPane_ = AddPane<ClockPane>(kit::ZGRAV_RIGHT, 55, centred, 0, 666);
  if (paneFlags & NumFlag) {
    numPane_ = AddPane<KeyStatePane>(kit::ZGRAV_RIGHT, 35, centred, -1);
    numPane_->SetKey(win::VK_NUMLOCK, "NUM", "");
  }
  if (paneFlags & ScrollFlag) {
    scrollPane_ = AddPane<KeyStatePane>(kit::ZGRAV_RIGHT, 40, centred, -1);
    scrollPane_->SetKey(win::VK_SCROLL, "SCRL", "");
  }
  if (paneFlags & CapsFlag) {
    capsPane_ = AddPane<KeyStatePane>(kit::ZGRAV_RIGHT, 35, centred, -1);
    capsPane_->SetKey(win::VK_CAPITAL, "CAPS", "");
  }
  SetDeleteWithWindow(true);
  // Registered last, when the panes the tick refreshes are in place.
  RegisterBarTick(this, static_cast<BarTickHandler>(&StatusControlBar::OnStatusTick));
}

StatusControlBar::~StatusControlBar() {
  // The tick is stopped before the panes it uses are freed.
  UnregisterBarTick(this, static_cast<BarTickHandler>(&StatusControlBar::OnStatusTick));
  groups_.clear();
  panes_.clear();
}

void StatusControlBar::ShowMessageText(const std::string& text) {
  if (messagePane_) messagePane_->SetText(text.c_str());
}

void StatusControlBar::ShowHelpText(const std::string& text) {
  if (messagePane_) messagePane_->SetText(text.c_str());
}

void StatusControlBar::RestoreHelpText() {
  // Help text overwrites the pane but not the stored message, so that message can be put back
  // here.
  if (messagePane_) messagePane_->SetText(Message().c_str());
}

void StatusControlBar::OnStatusTick() {
  if (numPane_) numPane_->Refresh();
  if (capsPane_) capsPane_->Refresh();
  if (scrollPane_) scrollPane_->Refresh();
  if ((tickCounter_ & 1) && clockPane_) clockPane_->Refresh();
  // Once running, the counter enters as 1, 2, 3, 4, 5 and then 1 again: messages are checked every
  // fifth tick, the clock on 1, 3 and 5.
  if (tickCounter_ >= 5) {
    tickCounter_ = 0;
    ExpireMessage();
  }
  ++tickCounter_;
}
