// The system date and the time of day with hundredths of a second.
#pragma once

namespace dos {

struct DosDate {
  int year;
  int month;  // 1-12
  int day;    // 1-31
};

struct DosTime {
  int hour;
  int minute;
  int second;
  int hundredths;
};

// Local date and time, as the DOS clock gives them.
DosDate Today();
DosTime TimeOfDay();

}  // namespace dos
