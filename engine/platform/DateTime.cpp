/*
 * Converts Unix seconds to calendar fields in the local time zone and reads the system clock.
 */
#include "engine/platform/DateTime.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime DateTime::Local(int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  DateTime d;
  d.unixSeconds = unixSeconds;
  // On failure the calendar fields keep their defaults.
  if (!localtime_r(&t, &tm)) return d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  return d;
}

DateTime DateTime::SystemNow() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // floor rounds down before 1970 too, which keeps the fraction in [0, 1).
  auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  DateTime d = Local(seconds.count());
  d.secondFraction = std::chrono::duration<double>(now - seconds).count();
  return d;
}

}  // namespace engine
