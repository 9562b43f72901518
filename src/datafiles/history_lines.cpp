/*
 * Tells the lines of a history apart by kind, reads their fields, and begins new lines with the
 * right word. A caller splits a line into fields and asks kind_of() or cycle_kind_of() what it is.
 * Only then do number_in(), epoch_in() and routine_in() make sense, as they go by a field's
 * position and do not check the first word.
 */
#include "datafiles/history_lines.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "common/text.h"
#include "datafiles/exercise_lines.h"
#include "datafiles/routine_key.h"

namespace kovelta {
namespace {

// The order must match the first six values of history_line, since a word's position is cast to
// its kind and back: "time" at index 2 is history_line::time.
constexpr std::array<std::string_view, 6> kind_words{"training", "date",         "time",
                                                     "calories", "skiptraining", "weight"};

}  // namespace

history_line kind_of(line_fields fields) {
  if (fields.size() > description_fields) return history_line::exercise;
  if (fields.empty()) return history_line::broken;
  const auto* const word = std::ranges::find(kind_words, fields.front());
  return word == kind_words.end() ? history_line::broken
                                  : static_cast<history_line>(word - kind_words.begin());
}

history_line cycle_kind_of(line_fields fields) {
  if (fields.empty() || fields.size() > description_fields) return history_line::broken;
  const std::string word = without_spaces(fields.front());
  for (const history_line kind : {history_line::training, history_line::skiprecord}) {
    if (word == kind_words.at(static_cast<std::size_t>(kind))) return kind;
  }
  return history_line::broken;
}

std::string history_text(history_line kind, std::string_view rest) {
  // Throws std::out_of_range for `exercise` and `broken`, which have no word.
  return concat({kind_words.at(static_cast<std::size_t>(kind)), "|", rest});
}

std::optional<double> number_in(line_fields fields) {
  return fields.size() < 2 ? std::nullopt : parse_number(fields[1]);
}

std::optional<moment> epoch_in(line_fields fields) {
  // A day to spare at each end, since a zone's noon can fall on another day in Greenwich.
  constexpr std::chrono::days spare(1);
  constexpr auto earliest = std::chrono::sys_days(first_keyed_day) - spare;
  constexpr auto end = std::chrono::sys_days(last_keyed_day) + std::chrono::days(1) + spare;
  const auto seconds = [](std::chrono::sys_days day) {
    return static_cast<double>(std::chrono::sys_seconds(day).time_since_epoch().count());
  };
  const auto epoch = fields.size() < 3 ? std::nullopt : parse_number(fields[2]);
  // The range is checked before the cast, because a double too large for the integer type has no
  // defined conversion.
  if (!epoch || *epoch < seconds(earliest) || *epoch >= seconds(end)) return std::nullopt;
  return moment(std::chrono::seconds(static_cast<std::int64_t>(*epoch)));
}

std::string routinelabel(int number) {
  return lower_case(routine_title(number));
}

int routine_in(line_fields fields) {
  if (fields.size() < 2) return 0;
  static const auto labels = [] {
    std::array<std::string, max_routines> all;
    for (int number = 1; number <= max_routines; ++number) {
      all[number - 1] = without_spaces(routinelabel(number));
    }
    return all;
  }();
  // White space is ignored but case counts: "routinetwo" is found at index 1 and gives 2, while
  // "Routine two" gives 0.
  const auto* const label = std::ranges::find(labels, without_spaces(fields[1]));
  return label == labels.end() ? 0 : static_cast<int>(label - labels.begin()) + 1;
}

}  // namespace kovelta
