#pragma once
// The status bar's clock: " hh:mm AM" or, with the 24-hour flag, "hh:mm:ss".

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "editor/shell/bars/BarPane.h"
#include "platform/kit/Timer.h"

class ClockPane : public BarPane {
 public:
  // Local time now; tests set their own.
  using TimeSource = std::function<std::tm()>;

  ClockPane(ControlBar* bar, const kit::zSizer& sizer, win::DWORD style, int ownTimer, int id);

  void Refresh();
  int clock24Hour = 0;
  void SetTimeSource(TimeSource source) { time_ = std::move(source); }
  // The text for that time.
  static std::string Format(const std::tm& time, int clock24Hour);

 private:
  std::string lastText_;
  std::unique_ptr<kit::Timer> timer_;
  TimeSource time_;
};
