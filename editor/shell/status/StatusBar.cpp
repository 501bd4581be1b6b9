#include "editor/shell/status/StatusBar.h"

#include <chrono>

#include "platform/win/backend/BackendCalls.h"

std::uint32_t ProgramMilliseconds() {
  static const auto start = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  return std::uint32_t(elapsed.count());
}

StatusBar::StatusBar(Clock clock) : clock_(clock ? std::move(clock) : Clock(ProgramMilliseconds)) {}

void StatusBar::SetMessage(const char* text, int transient, int exclamationBeep) {
  const char* shown = text ? text : "";
  if (message_ != shown) {
    message_ = shown;
    ShowMessageText(message_);
  }
  messageShown_ = 1;
  transient_ = transient;
  messageTime_ = clock_();
  if (exclamationBeep) win::MessageBeep(win::MB_ICONEXCLAMATION);
}

void StatusBar::ExpireMessage() {
  // Unsigned difference: right across the clock's wrap.
  std::uint32_t elapsedSeconds = (clock_() - messageTime_) / 1000;
  if (elapsedSeconds <= std::uint32_t(holdSeconds) || !messageShown_) return;
  messageShown_ = 0;
  if (transient_) {
    transient_ = 0;
    message_.clear();
    ShowMessageText(message_);
  }
}
