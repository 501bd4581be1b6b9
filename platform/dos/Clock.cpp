#include "platform/dos/Clock.h"

#include <ctime>

namespace dos {

namespace {

std::tm LocalNow(long* nanoseconds) {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  if (nanoseconds) *nanoseconds = now.tv_nsec;
  return local;
}

}  // namespace

DosDate Today() {
  std::tm local = LocalNow(nullptr);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DosTime TimeOfDay() {
  long nanoseconds = 0;
  std::tm local = LocalNow(&nanoseconds);
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(nanoseconds / 10000000)};
}

}  // namespace dos
