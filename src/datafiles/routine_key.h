#pragma once

#include <string>

namespace kovelta {

inline constexpr int max_plans = 5;
inline constexpr int max_routines = 7;

/// One routine of one plan. Both are counted from 1.
struct routine_key {
  int plan = 1;
  int number = 1;

  friend constexpr bool operator==(routine_key, routine_key) = default;
};

/// "Routine one" to "Routine seven".
std::string routine_title(int number);

}  // namespace kovelta
