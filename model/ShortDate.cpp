/*
 * Turns calendar days into the saved text and back, and measures how many days have passed since a
 * stored one. Parsing splits at the dashes, checks each part's length and digits, then checks that
 * the day exists. Day differences go through a running day number, so month and year ends need no
 * special care.
 */
#include "model/ShortDate.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace Quillmere {

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads digits [from, to) of the text; false when they are not minDigits to maxDigits digits.
bool ReadNumber(const std::string& text, size_t from, size_t to, size_t minDigits, size_t maxDigits, int& out) {
  if (to < from || to - from < minDigits || to - from > maxDigits) return false;
  // The digit check is needed because from_chars would accept a leading minus and stop quietly at
  // the first other character.
  for (size_t i = from; i < to; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return std::from_chars(text.data() + from, text.data() + to, out).ec == std::errc();
}

}  // namespace

std::string ShortDate::Format(const engine::Date& date) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buf;
}

std::optional<engine::Date> ShortDate::Parse(const std::string& text) {
  size_t first = text.find('-');
  size_t second = first == std::string::npos ? std::string::npos : text.find('-', first + 1);
  if (second == std::string::npos) return std::nullopt;
  engine::Date d;
  // A third dash ends up in the day part and fails the digit check there.
  if (!ReadNumber(text, 0, first, 4, 4, d.year) || !ReadNumber(text, first + 1, second, 1, 2, d.month) ||
      !ReadNumber(text, second + 1, text.size(), 1, 2, d.day))
    return std::nullopt;
  // The month range is tested first because DaysInMonth uses the month as an array index.
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month)) return std::nullopt;
  return d;
}

engine::Date ShortDate::ParseOrToday(const std::string& text) {
  std::optional<engine::Date> d = Parse(text);
  return d ? *d : Today();
}

engine::DateTime ShortDate::Now() {
  engine::Engine* e = engine::Engine::Current();
  // Without a running engine the system clock is used.
  return e ? e->platform().Now() : engine::DateTime::SystemNow();
}

engine::Date ShortDate::Today() { return Now().date(); }

std::string ShortDate::TodayString() { return Format(Today()); }

int ShortDate::WholeDaysSince(const std::string& text) {
  engine::DateTime now = Now();
  // A day stored as yesterday, read at 06:00, gives 86400 + 21600 = 108000 seconds, so 1.
  // Tomorrow's date gives -64800, which is cut to 0.
  int64_t seconds = (DayNumber(now.date()) - DayNumber(ParseOrToday(text))) * 86400 + now.hour * 3600 +
                    now.minute * 60 + now.second;
  return static_cast<int>(seconds / 86400);
}

int64_t ShortDate::DayNumber(const engine::Date& date) {
  // Days from the civil calendar (proleptic Gregorian), counted from 1970-01-01.
  int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  // Rounds down for negative years as well: year -1 gives era -1, which keeps yoe within 0 to 399.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  // Counts months from March as 0 to February as 11, so a leap day falls at the end of the shifted
  // year.
  int64_t mp = (date.month + 9) % 12;
  int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

}  // namespace Quillmere
