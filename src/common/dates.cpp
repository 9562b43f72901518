/*
 * Converts between instants, calendar days and the texts that name days. Going from an instant to
 * a day or back uses the C library's local time, and so depends on the device's time zone. The
 * remaining functions work on whole days or months, which keeps hours and clock changes out of
 * their results.
 */
#include "common/dates.h"

#include <array>
#include <ctime>

#include "common/text.h"

namespace kovelta {
namespace {

constexpr int tm_base_year = 1900;

using month_words = std::array<std::string_view, 12>;

std::string_view word_for(std::chrono::month month, const month_words& words) {
  // Month 0 would index before the first word and 13 past the last, so an invalid month takes the
  // last word.
  return month.ok() ? words[static_cast<unsigned>(month) - 1] : words.back();
}

std::string day_text(date day) {
  return std::to_string(static_cast<unsigned>(day.day()));
}

std::string year_text(date day) {
  return std::to_string(static_cast<int>(day.year()));
}

}  // namespace

date local_date(moment instant) {
  const std::time_t seconds = instant.time_since_epoch().count();
  std::tm fields{};
  localtime_r(&seconds, &fields);
  // The C fields count years from 1900 and months from 0: 126 and 2 stand for March 2026.
  return std::chrono::year(fields.tm_year + tm_base_year) / (fields.tm_mon + 1) / fields.tm_mday;
}

moment local_noon(date day) {
  std::tm fields{};
  fields.tm_year = static_cast<int>(day.year()) - tm_base_year;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(day.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(day.day()));
  // Noon leaves room on both sides, so a clock change of an hour cannot move the moment to another
  // day.
  fields.tm_hour = 12;
  fields.tm_isdst = -1;  // As the time zone has it on that day.
  return moment(std::chrono::seconds(std::mktime(&fields)));
}

date add_days(date day, int count) {
  // Counting in sys_days carries across the ends of months and years, and a negative count goes
  // back: 1 March 2026 less 1 is 28 February.
  return std::chrono::sys_days(day) + std::chrono::days(count);
}

int daydifference(moment logged, date today) {
  // The instant becomes a local day before subtracting, so 23:59 yesterday is 1 day ago even at
  // 00:01.
  const auto span = std::chrono::sys_days(today) - std::chrono::sys_days(local_date(logged));
  return static_cast<int>(span.count());
}

std::string_view monthname(std::chrono::month month) {
  static constexpr month_words names{"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
  return word_for(month, names);
}

int daysinmonth(std::chrono::year_month month) {
  return static_cast<int>(static_cast<unsigned>((month / std::chrono::last).day()));
}

// Histories are searched by comparing this text, so any change of form, such as a leading zero,
// would stop stored days from matching.
std::string datekey(date day) {
  const std::string month = std::to_string(static_cast<unsigned>(day.month()));
  return concat({day_text(day), ".", month, ".", year_text(day)});
}

std::string datestamp(date day) {
  static constexpr month_words words{"Jan.", "Feb.", "March", "April", "May",  "June",
                                     "July", "Aug.", "Sept.", "Oct.",  "Nov.", "Dec."};
  return concat({day_text(day), " ", word_for(day.month(), words), " ", year_text(day)});
}

}  // namespace kovelta
