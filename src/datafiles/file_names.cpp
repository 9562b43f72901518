/*
 * Builds the names of the numbered plan files; plan 2 has "plan2.txt" and "plan2log.txt", and its
 * routine 3 has "plan2day3.txt".
 */
#include "datafiles/file_names.h"

#include "common/text.h"

namespace kovelta {

std::string header_file(int plan) {
  return concat({"plan", std::to_string(plan), ".txt"});
}

std::string routinefile(routine_key routine) {
  return concat(
      {"plan", std::to_string(routine.plan), "day", std::to_string(routine.number), ".txt"});
}

std::string planlogfile(int plan) {
  return concat({"plan", std::to_string(plan), "log.txt"});
}

// Compares with each name that can be built, so plan numbers outside 1 to max_plans, or other
// spellings, do not match.
bool is_data_file(std::string_view name) {
  for (int plan = 1; plan <= max_plans; ++plan) {
    if (name == header_file(plan) || name == planlogfile(plan)) return true;
    for (int number = 1; number <= max_routines; ++number) {
      if (name == routinefile({plan, number})) return true;
    }
  }
  return name == profile_file || name == done_file || name == custom_file;
}

}  // namespace kovelta
