#pragma once
#include <optional>
#include <string>

#include "engine/platform/DateTime.h"

namespace Quillmere {

// The one short-date text of the saved records ("2024-03-05") and its one parser, with
// today and the present moment taken from the engine's injectable clock. Every record
// that stores or compares a date goes through here.
class ShortDate {
 public:
  static std::string Format(const engine::Date& date);
  // A calendar day written as "yyyy-M-d" (month and day with one or two digits); null for
  // anything else, including days that do not exist.
  static std::optional<engine::Date> Parse(const std::string& text);
  // The parsed day; a text that does not parse counts as today.
  static engine::Date ParseOrToday(const std::string& text);

  static engine::DateTime Now();
  static engine::Date Today();
  static std::string TodayString();

  // Whole days (cut toward zero) from the midnight that begins the stored day to now.
  static int WholeDaysSince(const std::string& text);
  // Days from 1970-01-01 to the day (negative before it).
  static int64_t DayNumber(const engine::Date& date);
};

}  // namespace Quillmere
