#pragma once

#include <string>
#include <string_view>

#include "common/dates.h"

// The contents of data files, spelt out without the app's own writers.

namespace kovelta::sample {

using namespace std::chrono_literals;

/// Two hours east of Greenwich, in 2026 with summer time from 29 March to 25 October. It is spelt
/// out, so that it needs no zone database.
inline constexpr const char* time_zone = "EET-2EEST,M3.5.0/3,M10.5.0/4";
void enter_time_zone();

/// When the tests run: Wednesday 18 March 2026, 10:00 in that zone.
inline constexpr date today = 2026y / 3 / 18;
inline constexpr moment now = std::chrono::sys_days(today) + 8h;

inline constexpr const char* profile = "Male\nmetric\n80\n180\nMart\n30\nmart@example.org\n1";
inline constexpr const char* imperial_profile = "Female\nimperial\n132\n65\nAnn\n40\nE-mail\n1";

std::string header(std::string_view name);

// Exercise lines with their line ends. `sets` is what follows the pictures, as in "60|10|65|8".
std::string exercise(std::string_view name, int id, std::string_view type, std::string_view group,
                     std::string_view subgroup, std::string_view sets);
std::string bench(std::string_view sets = "60|10|65|8");  ///< "Barbell bench press": loads.
std::string plank(std::string_view sets = "30|0|45|0");   ///< "Plank": seconds.
std::string running(std::string_view sets = "5|30");      ///< "Running": a distance.

/// A training finished at noon. Its exercise lines follow it.
std::string training(date day, std::string_view label = "routine one",
                     std::string_view time = "0:40:0", int calories = 200);

}  // namespace kovelta::sample
