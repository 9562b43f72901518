#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovelta {

/// At most 14 significant digits and no point for a whole value (75, 62.5, 0.3), in every locale.
std::string number_text(double value);

/// Reads decimal text, with or without white space around it, in every locale. Gives nothing for
/// any other text and for a magnitude of 10^14 or more, so a result always fits a 64-bit integer.
/// A field of a data file reads as a number when this reads it, for every reader and rewrite alike.
std::optional<double> parse_number(std::string_view text);

/// A number with the text that it was read from, which may be "075" or "82.50".
struct written_number {
  double value = 0;
  std::string text;
};
std::optional<written_number> parse_written_number(std::string_view text);

/// The nearest whole number; halves go up.
double round_half_up(double value);

/// The nearest tenth; halves go up.
double roundtotenth(double value);

}  // namespace kovelta
