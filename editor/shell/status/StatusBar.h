#pragma once
// The message part of a status bar: the shown text, whether it is transient, and its expiry.

#include <cstdint>
#include <functional>
#include <string>

class StatusBar {
 public:
  // Milliseconds since the program started.
  using Clock = std::function<std::uint32_t()>;
  static constexpr int holdSeconds = 8;

  explicit StatusBar(Clock clock = {});
  StatusBar(const StatusBar&) = delete;
  StatusBar& operator=(const StatusBar&) = delete;
  virtual ~StatusBar() = default;

  // Shows the text (the pane is only touched when the text changed) and restarts its
  // hold time; callers pass 0 for the exclamation beep, sounds going through AlertBeep.
  void SetMessage(const char* text, int transient, int exclamationBeep);
  // Once a message is more than holdSeconds whole seconds old it no longer counts as
  // shown, and a transient one is cleared. The bar's tick calls this once a second.
  void ExpireMessage();

  const std::string& Message() const { return message_; }
  int MessageShown() const { return messageShown_; }
  int IsTransient() const { return transient_; }

 protected:
  // Puts the text into the message pane.
  virtual void ShowMessageText(const std::string& text) = 0;

 private:
  Clock clock_;
  std::string message_;
  int transient_ = 0;
  int messageShown_ = 0;
  std::uint32_t messageTime_ = 0;
};

// The run-time clock: milliseconds since the program started (wraps after 49 days).
std::uint32_t ProgramMilliseconds();
