#pragma once

#include <string_view>

#include "datafiles/exercise.h"

namespace kovelta {

/// The units in which every load, distance, body weight and height is stored and shown.
enum class unit_system { metric, imperial };

constexpr std::string_view mass_unit(unit_system units) {
  return units == unit_system::metric ? "kg" : "lbs";
}

constexpr std::string_view distance_unit(unit_system units) {
  return units == unit_system::metric ? "km" : "mi";
}

constexpr std::string_view height_unit(unit_system units) {
  return units == unit_system::metric ? "cm" : "in";
}

/// The unit of the first value of a set.
constexpr std::string_view first_value_unit(exercise_type type, unit_system units) {
  if (type == exercise_type::time_sets) return "sec";
  return type == exercise_type::time ? distance_unit(units) : mass_unit(units);
}

}  // namespace kovelta
