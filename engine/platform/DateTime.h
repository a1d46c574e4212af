#pragma once
#include <cstdint>

namespace engine {

// A calendar day.
struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;
  bool operator==(const Date&) const = default;
};

// A moment as the device's clock tells it: local calendar fields plus the seconds
// since 1970-01-01 00:00 UTC.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t unixSeconds = 0;
  // The part of the second after unixSeconds, from 0 to below 1.
  double secondFraction = 0;

  Date date() const { return {year, month, day}; }
  // The moment in the machine's local time zone.
  static DateTime Local(int64_t unixSeconds);
  // The system clock now, in local time.
  static DateTime SystemNow();
};

}  // namespace engine
