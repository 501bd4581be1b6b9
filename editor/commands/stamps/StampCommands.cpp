/*
 * Types a stamp into the document at the cursor: the date or time, or the name, size or time of
 * the file. Each command is an instance of Stamp with a function that builds the text, and Stamp
 * does the checks and the typing. Clock texts read a replaceable clock source, so a fixed time can
 * be put in; file stamps read the document instead.
 */
#include "editor/commands/stamps/StampCommands.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "editor/commands/handlers/HandlerSupport.h"
#include "editor/view/keymaps/CommandIds.h"

namespace {

StampClock SystemClock() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  StampClock clock;
  localtime_r(&seconds, &clock.local);
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  // Milliseconds cut down to hundredths: 457 gives 45.
  clock.hundredths = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10 % 100);
  return clock;
}

// Never null, because SetStampClockSource puts SystemClock back when it is given null.
StampClockSource clockSource = &SystemClock;

// The first value is a long long, so each format must begin with a %lld conversion and use int
// ones after it. Surplus arguments are ignored.
std::string Format(const char* format, long long a, int b = 0, int c = 0, int d = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
  return buffer;
}

std::string DayText() { return Format("%lld", clockSource().local.tm_mday); }
// The month in tm counts from 0 and the year from 1900, hence the additions.
std::string MonthText() { return Format("%lld", clockSource().local.tm_mon + 1); }
std::string YearText() { return Format("%lld", clockSource().local.tm_year + 1900LL); }
std::string TimeText() {
  // Read once, so that all four fields belong to the same moment.
  const StampClock clock = clockSource();
  return Format("%2lld:%02d:%02d.%02d", clock.local.tm_hour, clock.local.tm_min, clock.local.tm_sec,
                clock.hundredths);
}
std::string DateTimeText() { return CtimeText(clockSource().local); }

// Types the text of a stamp at the cursor: 1 without a pane (nothing happens), 0 without a
// document or on a read-only one.
template <std::string (*text)(const TextDocument&)>
int Stamp(CommandContext& context) {
  context.CheckPane();
  if (context.pane == nullptr) return 1;
  TextDocument* document = handlers::WritableDocument(context);
  if (document == nullptr) return 0;
  // Built in full before typing starts, so the typed characters cannot change it.
  const std::string typed = text(*document);
  const bool insert = handlers::InsertModeOn();
  for (char c : typed) {
    // Asked again for each character: typing past the end makes the line a real one.
    TextLine& line = document->CurrentLineForEdit();
    if (insert)
      line.TypeChar(c, 1);
    else
      line.OverwriteChar(c, 1);
  }
  return 1;
}

// Drops the document argument, giving the clock texts the signature that Stamp expects.
template <std::string (*clockText)()>
std::string FromClock(const TextDocument&) {
  return clockText();
}
std::string FileNameText(const TextDocument& document) { return document.FileName(1); }
std::string FileSizeText(const TextDocument& document) {
  return Format("%lld", static_cast<long long>(document.StoredFileSize()));
}
std::string FileTimeText(const TextDocument& document) {
  const std::time_t time = document.StoredFileTime();
  std::tm local{};
  localtime_r(&time, &local);
  return CtimeText(local);
}

}  // namespace

void SetStampClockSource(StampClockSource source) { clockSource = source ? source : &SystemClock; }

std::string CtimeText(const std::tm& local) {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* day = local.tm_wday >= 0 && local.tm_wday < 7 ? days[local.tm_wday] : "???";
  const char* month = local.tm_mon >= 0 && local.tm_mon < 12 ? months[local.tm_mon] : "???";
  char buffer[64];
  // The day is padded to three places, so day 3 gives "Mar  3". There is no line break at the end.
  std::snprintf(buffer, sizeof buffer, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", day, month, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
  return buffer;
}

std::span<const CommandHandlerBinding> StampCommands() {
  static const std::array<CommandHandlerBinding, 8> handlers = {{
      {cmd::StampDay, Stamp<FromClock<DayText>>},
      {cmd::StampMonth, Stamp<FromClock<MonthText>>},
      {cmd::StampYear, Stamp<FromClock<YearText>>},
      {cmd::StampTime, Stamp<FromClock<TimeText>>},
      {cmd::StampDateTime, Stamp<FromClock<DateTimeText>>},
      {cmd::StampFileName, Stamp<FileNameText>},
      {cmd::StampFileSize, Stamp<FileSizeText>},
      {cmd::StampFileDateTime, Stamp<FileTimeText>},
  }};
  return handlers;
}
