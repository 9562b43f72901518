/*
 * Writes durations as three parts joined by colons and reads such text back, going through a total
 * in seconds both ways.
 */
#include "common/durations.h"

#include <algorithm>
#include <cstdint>

#include "common/numbers.h"
#include "common/text.h"

namespace kovelta {

std::string durationtext(std::chrono::duration<double> duration, duration_form form) {
  // Rounds before splitting, so 59.6 seconds become "0:1:0" and not "0:0:60".
  const auto total = static_cast<std::int64_t>(round_half_up(std::max(duration.count(), 0.0)));
  const auto part = [form](std::int64_t value) {
    return concat({form == duration_form::padded && value < 10 ? "0" : "", std::to_string(value)});
  };
  return concat({part(total / 3600), ":", part(total / 60 % 60), ":", part(total % 60)});
}

std::optional<std::chrono::seconds> parse_duration(std::string_view text) {
  constexpr double largest_part = 1e8;  // Keeps the sum of any history's durations within 64 bits.
  const auto parts = split(text, ':');
  if (parts.size() != 3) return std::nullopt;
  double total = 0;
  for (const std::string_view part : parts) {
    const auto value = parse_number(part);
    if (!value || *value < 0 || *value > largest_part) return std::nullopt;
    // "1:2:5" runs through 1, 62 and 3725. Parts above 59 are taken as they are, so "0:90:0" gives
    // 5400 seconds, and a fraction left in the total is dropped at the end.
    total = total * 60 + *value;
  }
  return std::chrono::seconds(static_cast<std::int64_t>(total));
}

}  // namespace kovelta
