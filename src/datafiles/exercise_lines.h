#pragma once

#include "datafiles/exercise.h"
#include "datafiles/lines.h"

// Exercises as lines of text, none of which has its line end.

namespace kovelta {

/// The fields that describe an exercise. The values of its sets follow them.
inline constexpr std::size_t description_fields = 12;

/// Whatever follows the description is not looked at.
std::optional<catalogueline> parse_catalogueline(std::string_view line);

std::optional<routineline> parse_routineline(std::string_view line);

/// Adds the sets among the fields of an exercise's line to `sets`; false, and none, if one is
/// broken.
bool parse_sets(line_fields fields, std::vector<setpair>& sets);

std::string line_text(const routineline& exercise);

/// An exercise's line with other sets; its description stays as it is written.
std::string with_sets(std::string_view line, std::span<const setpair> sets);

/// The line exactly as it is, followed by `count` sets of zeros.
std::string with_empty_sets(std::string_view line, std::size_t count);

}  // namespace kovelta
