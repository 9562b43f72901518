#pragma once

#include "common/dates.h"
#include "datafiles/lines.h"

// The lines of a history, none of which has its line end.

namespace kovelta {

enum class history_line {
  training,
  daterecord,
  time,
  calories,
  skiprecord,
  weightrecord,
  exercise,
  broken
};

/// What a time line holds for a training that ran without a clock.
inline constexpr std::string_view untimed_word = "none";

/// A line long enough to hold a set is an exercise, whatever its name. Others go by their first
/// word.
history_line kind_of(line_fields fields);

/// A training or skip line as the routine cycle reads it, which takes the first word without its
/// white space; `broken` for any other line.
history_line cycle_kind_of(line_fields fields);

/// A line of one of the six kinds that begin with a word of their own.
std::string history_text(history_line kind, std::string_view rest);

/// Of a calories or weight line.
std::optional<double> number_in(line_fields fields);

/// Of a date line; nothing far outside the keyed days. Noon of each of those is taken in any time
/// zone.
std::optional<moment> epoch_in(line_fields fields);

/// How a history names a routine: "routine one" to "routine seven".
std::string routinelabel(int number);

/// Of a training or skip line; 0 when it names none.
int routine_in(line_fields fields);

}  // namespace kovelta
