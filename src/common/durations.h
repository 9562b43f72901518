#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kovelta {

enum class duration_form {
  padded,  ///< "01:02:05", for clocks and averages
  plain,   ///< "1:2:5", for histories and day totals
};

/// Hours, minutes and seconds joined by ":". Takes the nearest second, and zero for less than zero.
std::string durationtext(std::chrono::duration<double> duration, duration_form form);

/// Reads either form.
std::optional<std::chrono::seconds> parse_duration(std::string_view text);

}  // namespace kovelta
