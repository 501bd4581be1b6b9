/*
 * Formats the current time and updates the pane only when the text differs from the last one
 * shown. Without its own timer, the pane changes only when someone calls Refresh.
 */
#include "editor/shell/bars/ClockPane.h"

#include <cstdio>

namespace {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

ClockPane::ClockPane(ControlBar* bar, const kit::zSizer& sizer, win::DWORD style, int ownTimer,
                     int id)
    : BarPane(bar, sizer, style, "", id), time_(LocalNow) {
  if (ownTimer) timer_ = std::make_unique<kit::Timer>(this, &ClockPane::Refresh, 450);
}

std::string ClockPane::Format(const std::tm& t, int clock24Hour) {
  char text[32];
  if (clock24Hour) {
    std::snprintf(text, sizeof text, "%2.2d:%2.2d:%2.2d", t.tm_hour, t.tm_min, t.tm_sec);
  } else {
    const char* half = t.tm_hour >= 12 ? "PM" : "AM";
    // Midnight and noon both show as 12: hour 0 gives 12 AM, 12 gives 12 PM, and 15 gives 03 PM.
    int hour = t.tm_hour == 0 ? 12 : t.tm_hour > 12 ? t.tm_hour - 12 : t.tm_hour;
    std::snprintf(text, sizeof text, " %2.2d:%2.2d %2s", hour, t.tm_min, half);
  }
  return text;
}

void ClockPane::Refresh() {
  std::string text = Format(time_(), clock24Hour);
  if (text == lastText_) return;
  lastText_ = text;
  SetText(text.c_str());
}
