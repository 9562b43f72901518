/*
 * Checks the small conversions between values and text: numbers, dates, durations and UTF-8. The
 * cases sit at the edges, where rounding, a change of the clock, a carry or a broken character
 * would spoil a plain solution.
 */
#include <gmock/gmock.h>

#include "common/dates.h"
#include "common/durations.h"
#include "common/numbers.h"
#include "common/utf8.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;

TEST(numbers, are_written_plainly_and_read_back) {
  // The sum of three 0.1 and the product 75 * 2.2 are not exact in binary, yet no trace of that
  // may be written. Minus zero loses its sign.
  const std::pair<double, std::string> cases[] = {
      {75, "75"},  {62.25, "62.25"},           {0.1 + 0.1 + 0.1, "0.3"}, {75 * 2.2, "165"},
      {-0.0, "0"}, {1773820800, "1773820800"}, {-2.5, "-2.5"},           {0.00001, "1e-05"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(number_text(value), text);
    EXPECT_NEAR(parse_number(text).value(), value, 1e-12);
  }
  EXPECT_EQ(parse_number(" 075.\r"), 75);
}

TEST(numbers, are_not_read_from_anything_else) {
  // Text must be a number to its end, and finite: "1e999" is too large for a double.
  for (const char* text : {"", ".", "-", "1,5", "1.2.3", "12kg", "nan", "inf", "1e", "1e999"}) {
    EXPECT_EQ(parse_number(text), std::nullopt) << text;
  }
}

TEST(numbers, a_half_goes_up_also_when_division_has_left_it_short) {
  const double before = 40 * 100 / 75.0;
  // The exact change is 6.25 percent, which the divisions can leave a trifle below the half.
  EXPECT_EQ(roundtotenth((42.5 * 100 / 75 - before) / before * 100), 6.3);
  EXPECT_EQ(roundtotenth(6.2499), 6.2);
}

TEST(dates, days_are_calendar_days_across_summer_time) {
  // It is 23:59, and with the hour lost that night only 23 hours and a minute remain until the
  // 30th begins. The dates are still two days apart.
  const moment before_short_night = local_noon(2026y / 3 / 28) + 11h + 59min;
  EXPECT_EQ(daydifference(before_short_night, 2026y / 3 / 30), 2);
  // Thirteen hours before noon is midnight, as this day has an hour more. A second earlier is the
  // day before.
  const moment start_of_long_day = local_noon(2026y / 10 / 25) - 13h;
  EXPECT_EQ(daydifference(start_of_long_day, 2026y / 10 / 26), 1);
  EXPECT_EQ(daydifference(start_of_long_day - 1s, 2026y / 10 / 26), 2);
}

TEST(dates, are_written_without_leading_zeros) {
  EXPECT_EQ(datekey(2026y / 3 / 5), "5.3.2026");
  EXPECT_EQ(datestamp(2026y / 5 / 1), "1 May 2026");
  EXPECT_EQ(datestamp(2026y / 9 / 30), "30 Sept. 2026");
}

TEST(durations, carry_into_minutes_and_hours) {
  using seconds = std::chrono::duration<double>;
  // Rounds up to 3600 seconds, which must carry through the minutes into the hours.
  EXPECT_EQ(durationtext(seconds(3599.5), duration_form::padded), "01:00:00");
  EXPECT_EQ(durationtext(100h + 59s, duration_form::padded), "100:00:59");
  EXPECT_EQ(durationtext(-5s, duration_form::padded), "00:00:00");
  EXPECT_EQ(durationtext(1h + 2min + 5s, duration_form::plain), "1:2:5");
  EXPECT_EQ(parse_duration("1:2:5"), 1h + 2min + 5s);
  EXPECT_EQ(parse_duration("none"), std::nullopt);
}

TEST(utf8, counts_characters_and_knows_stray_bytes) {
  // The limit is five characters, although these take two, one, one, three and four bytes.
  EXPECT_EQ(first_characters("õun€💪!", 5), "õun€💪");
  EXPECT_TRUE(is_clean_text("A long enough line with õ and a return\r"));
  for (const char* stray : {"\xff", "\xc3", "\xc0\x80", "\xed\xa0\x80", "\x01", "\x7f"}) {
    EXPECT_FALSE(is_clean_text(std::string("eight ok") + stray + "and more"));
    // The line break and the stray bytes go, but the letter right after them stays.
    EXPECT_EQ(printable_line(std::string("a\n") + stray + "õ"), "aõ");
  }
}

}  // namespace
}  // namespace kovelta
